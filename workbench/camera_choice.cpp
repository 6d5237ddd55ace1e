/*
 * Fills two linked combo boxes: the camera box carries device ids as item data, and the size box
 * is refilled from the chosen device's sizes. The boxes themselves hold the choice; Device and
 * Size read it back from them, with mDevices turning an id into a device. Changes made by code
 * stay silent, except when a refreshed list has lost the chosen camera.
 */
#include "camera_choice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

namespace zorvane::workbench {

namespace {

constexpr QSize kPreferredSize(1280, 720);

[[nodiscard]] qint64 Area(QSize size) {
    // Widening the width first makes the product 64-bit.
    return static_cast<qint64>(size.width()) * size.height();
}

[[nodiscard]] QString SizeText(QSize size) {
    return QStringLiteral("%1 \u00d7 %2").arg(size.width()).arg(size.height());
}

}  // namespace

QSize DefaultSize(const QList<QSize>& sizes) {
    // The empty list must leave here: the argument of value_or below is evaluated even when best
    // is set, and it dereferences min_element's result.
    if (sizes.isEmpty() || sizes.contains(kPreferredSize)) {
        return kPreferredSize;
    }
    std::optional<QSize> best;
    for (const QSize size : sizes) {
        // Sizes compare by area. From 1920 x 1080, 1024 x 768 and 640 x 480 this picks 1024 x 768,
        // as 786432 is within 921600 and above 307200.
        if (Area(size) <= Area(kPreferredSize) && (!best || Area(size) > Area(*best))) {
            best = size;
        }
    }
    return best.value_or(*std::min_element(sizes.begin(), sizes.end(),
                                           [](QSize a, QSize b) { return Area(a) < Area(b); }));
}

CameraChoice::CameraChoice(QWidget* parent) : QWidget(parent) {
    mCamera = new QComboBox(this);
    mCamera->setObjectName(QStringLiteral("camera"));
    mCamera->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mSize = new QComboBox(this);
    mSize->setObjectName(QStringLiteral("cameraSize"));
    auto* cameraCaption = new QLabel(tr("C&amera"), this);
    cameraCaption->setBuddy(mCamera);
    auto* sizeCaption = new QLabel(tr("Si&ze"), this);
    sizeCaption->setBuddy(mSize);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cameraCaption);
    layout->addWidget(mCamera);
    layout->addWidget(sizeCaption);
    layout->addWidget(mSize);
    layout->addStretch();
    List({});

    // The activated signal comes only from the user's own choice, so List and Choose can move the
    // index without emitting chosen.
    connect(mCamera, &QComboBox::activated, this, [this] {
        ListSizes();
        emit chosen();
    });
    connect(mSize, &QComboBox::activated, this, &CameraChoice::chosen);
}

void CameraChoice::List(const QList<CameraDevice>& devices) {
    // The old choice must be read before the device list and the boxes are replaced, since both
    // hold it.
    const std::optional<CameraDevice> before = Device();
    const QSize size = Size();
    mDevices = devices;
    {
        const QSignalBlocker blocker(mCamera);
        mCamera->clear();
        if (devices.isEmpty()) {
            mCamera->addItem(tr("No camera found"));
        } else {
            mCamera->addItem(tr("Off"));
            for (const CameraDevice& device : devices) {
                mCamera->addItem(device.name, device.id);
            }
        }
        mCamera->setEnabled(!devices.isEmpty());
    }
    if (before) {
        Choose(before->id, size);
        // Choose fell back to the first item because the camera is gone, and listeners must hear
        // of it.
        if (!Device()) {
            emit chosen();
        }
    } else {
        ListSizes();
    }
}

void CameraChoice::Choose(const QString& id, QSize size) {
    const int index = id.isEmpty() ? -1 : mCamera->findData(id);
    // An empty or unlisted id gives -1, which becomes item 0, the entry without a camera.
    mCamera->setCurrentIndex(std::max(index, 0));
    ListSizes();
    const int sizeIndex = mSize->findData(size);
    if (sizeIndex >= 0) {
        mSize->setCurrentIndex(sizeIndex);
    }
}

void CameraChoice::ChooseNone() {
    mCamera->setCurrentIndex(0);
    ListSizes();
}

std::optional<CameraDevice> CameraChoice::Device() const {
    // "Off" and "No camera found" carry no data, so their id is empty and no device results.
    const QString id = mCamera->currentData().toString();
    const auto found = std::find_if(mDevices.begin(), mDevices.end(),
                                    [&](const CameraDevice& device) { return device.id == id; });
    if (id.isEmpty() || found == mDevices.end()) {
        return std::nullopt;
    }
    return *found;
}

QSize CameraChoice::Size() const {
    return mSize->currentData().toSize();
}

void CameraChoice::ListSizes() {
    const QSignalBlocker blocker(mSize);
    mSize->clear();
    const std::optional<CameraDevice> device = Device();
    if (device) {
        for (const QSize size : device->sizes) {
            mSize->addItem(SizeText(size), size);
        }
        const int preferred = mSize->findData(DefaultSize(device->sizes));
        mSize->setCurrentIndex(std::max(preferred, 0));
    }
    mSize->setEnabled(mSize->count() > 1);
}

}  // namespace zorvane::workbench
