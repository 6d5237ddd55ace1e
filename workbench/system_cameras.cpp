// The system's cameras through Qt Multimedia; built into the camera module alone.

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QCoreApplication>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <mutex>
#include <optional>

#include "camera_module.h"

namespace zorvane::workbench {

namespace {

// Widened before multiplying, so the product is not limited to the range of int.
[[nodiscard]] qint64 Area(QSize size) {
    return static_cast<qint64>(size.width()) * size.height();
}

// The format that gives `size`, or the size nearest it, at the highest frame rate.
[[nodiscard]] QCameraFormat FormatFor(const QCameraDevice& device, QSize size) {
    // Nearness is the difference in pixel count, not in width or shape. Asked for 1280x720, which
    // is 921600 pixels, a camera with 640x480 and 1280x960 misses by 614400 and 307200, so
    // 1280x960 wins. Equal misses go to the higher frame rate.
    const QList<QCameraFormat> formats = device.videoFormats();
    const auto better = [size](const QCameraFormat& a, const QCameraFormat& b) {
        const qint64 missA = std::abs(Area(a.resolution()) - Area(size));
        const qint64 missB = std::abs(Area(b.resolution()) - Area(size));
        if (missA != missB) {
            return missA < missB;
        }
        return a.maxFrameRate() > b.maxFrameRate();
    };
    const auto best = std::min_element(formats.begin(), formats.end(), better);
    // A camera that lists no formats gives a null format; the end iterator must not be read.
    return best == formats.end() ? QCameraFormat() : *best;
}

// A camera may list one size several times, for different pixel formats or frame rates; here it
// appears once, the largest first. The id becomes text by the same conversion that Open() uses to
// find the camera again.
[[nodiscard]] CameraDevice Described(const QCameraDevice& device) {
    QList<QSize> sizes;
    for (const QCameraFormat& format : device.videoFormats()) {
        if (!sizes.contains(format.resolution())) {
            sizes << format.resolution();
        }
    }
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return Area(a) > Area(b); });
    return {QString::fromUtf8(device.id()), device.description(), sizes};
}

// One camera's pictures. The backend hands frames over on a thread of its own and faster than
// a busy window may show them: one frame at a time goes to the GUI thread, and a frame arriving
// while another waits there replaces it.
class SystemFeed : public CameraFeed {
  public:
    // The connections are made before the camera starts, so that an early frame or error finds its
    // handler.
    SystemFeed(const QCameraDevice& device, QSize size, CameraCallbacks callbacks)
        : mCallbacks(std::move(callbacks)), mCamera(device), mName(device.description()) {
        mCamera.setCameraFormat(FormatFor(device, size));
        mSession.setCamera(&mCamera);
        mSession.setVideoSink(&mSink);
        // Direct, so Arrived() runs on the thread that hands the frame over. A queued connection
        // would put every frame in the GUI thread's queue, and none could be replaced while it
        // waits.
        QObject::connect(
            &mSink, &QVideoSink::videoFrameChanged, &mSink,
            [this](const QVideoFrame& frame) { Arrived(frame); }, Qt::DirectConnection);
        QObject::connect(&mCamera, &QCamera::errorOccurred, &mContext,
                         [this](QCamera::Error error, const QString& text) {
                             if (error != QCamera::NoError) {
                                 mCallbacks.failed(QCoreApplication::translate(
                                                       "zorvane::workbench::SystemCameras",
                                                       "The camera stopped: %1.")
                                                       .arg(text));
                             }
                         });
        // The signal also comes when some other camera is plugged in or out, so this camera's own
        // id is looked for before the feed is reported as lost.
        QObject::connect(
            &mDevices, &QMediaDevices::videoInputsChanged, &mContext, [this, id = device.id()] {
                const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
                const bool present =
                    std::any_of(inputs.begin(), inputs.end(),
                                [&](const QCameraDevice& input) { return input.id() == id; });
                if (!present) {
                    mCamera.stop();
                    mCallbacks.failed(
                        QCoreApplication::translate("zorvane::workbench::SystemCameras",
                                                    "The camera “%1” was unplugged.")
                            .arg(mName));
                }
            });
        mCamera.start();
    }

    // Stopped while the mutex and the waiting frame still exist, since Arrived() uses both.
    ~SystemFeed() override { mCamera.stop(); }
    SystemFeed(const SystemFeed&) = delete;
    SystemFeed& operator=(const SystemFeed&) = delete;

  private:
    void Arrived(const QVideoFrame& frame) {
        {
            const std::lock_guard lock(mMutex);
            // A frame still waiting means that a Show() is already queued for it. If three frames
            // arrive before the GUI thread is free, the first queues the call, the next two only
            // replace the frame, and Show() delivers the third.
            const bool posted = mWaiting.has_value();
            mWaiting = frame;
            if (posted) {
                return;
            }
        }
        // Queued outside the lock. Show() runs on the thread mContext belongs to, the one that
        // made the feed.
        QMetaObject::invokeMethod(
            &mContext, [this] { Show(); }, Qt::QueuedConnection);
    }

    void Show() {
        QVideoFrame frame;
        {
            const std::lock_guard lock(mMutex);
            if (!mWaiting) {
                return;
            }
            frame = *mWaiting;
            // Emptying the place is what lets the next frame queue a new Show(); without it no
            // later picture would reach the page.
            mWaiting.reset();
        }
        // The conversion can be slow and runs without the lock, so the thread that delivers frames
        // need not wait for it.
        const QImage image = frame.toImage();
        // A frame that cannot be converted gives a null image and is dropped without a message.
        if (!image.isNull()) {
            mCallbacks.frame(image);
        }
    }

    CameraCallbacks mCallbacks;
    // Queued calls to a feed that is gone go nowhere: they are bound to this.
    QObject mContext;
    // An object is needed to receive videoInputsChanged; the list of inputs itself comes from a
    // static function.
    QMediaDevices mDevices;
    QCamera mCamera;
    QVideoSink mSink;
    // Declared after the camera and the sink it points to, so it is destroyed before them.
    QMediaCaptureSession mSession;
    QString mName;
    std::mutex mMutex;
    std::optional<QVideoFrame> mWaiting;
};

class SystemCameras : public Cameras {
  public:
    QList<CameraDevice> Devices() override {
        QList<CameraDevice> devices;
        for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
            devices << Described(device);
        }
        return devices;
    }

    void WatchDevices(std::function<void()> changed) override {
        // Each call adds a watcher beside the earlier ones; they last as long as mDevices.
        QObject::connect(&mDevices, &QMediaDevices::videoInputsChanged, &mDevices,
                         std::move(changed));
    }

    std::unique_ptr<CameraFeed> Open(const CameraDevice& device, QSize size,
                                     CameraCallbacks callbacks) override {
        // Looked up among the cameras present now, as the description may be older than the last
        // unplugging. An id no longer there gives null.
        for (const QCameraDevice& input : QMediaDevices::videoInputs()) {
            if (QString::fromUtf8(input.id()) == device.id) {
                return std::make_unique<SystemFeed>(input, size, std::move(callbacks));
            }
        }
        return nullptr;
    }

  private:
    QMediaDevices mDevices;
};

}  // namespace

}  // namespace zorvane::workbench

// C linkage keeps the name unmangled and the visibility exports it, so it can be found by name in
// the built module. Nothing here keeps the pointer: the caller has to delete it.
extern "C" __attribute__((visibility("default"))) zorvane::workbench::Cameras* ZorvaneCameras() {
    return new zorvane::workbench::SystemCameras();
}
