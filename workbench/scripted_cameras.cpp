/*
 * Acts as a set of cameras held in memory, whose pictures and failures come from calls to Send,
 * Unplug and Fail. Open hands the caller a Feed that registers itself as mRunning, and the other
 * calls reach the caller's callbacks through that pointer. Callbacks run directly inside the call
 * that causes them, so their effects are there when it returns. With no feed alive, Send returns
 * false and Fail does nothing.
 */
#include "scripted_cameras.h"

#include <algorithm>

namespace zorvane::workbench {

class ScriptedCameras::Feed : public CameraFeed {
  public:
    Feed(ScriptedCameras& cameras, CameraDevice device, QSize size, CameraCallbacks callbacks)
        : mCameras(cameras),
          mDevice(std::move(device)),
          mSize(size),
          mCallbacks(std::move(callbacks)) {
        mCameras.mRunning = this;
    }
    ~Feed() override {
        // A feed opened later has taken the place in mRunning; the check keeps the end of an older
        // feed from cutting it off.
        if (mCameras.mRunning == this) {
            mCameras.mRunning = nullptr;
        }
    }
    Feed(const Feed&) = delete;
    Feed& operator=(const Feed&) = delete;

    ScriptedCameras& mCameras;
    CameraDevice mDevice;
    QSize mSize;
    CameraCallbacks mCallbacks;
};

ScriptedCameras::ScriptedCameras(QList<CameraDevice> devices) : mDevices(std::move(devices)) {}

ScriptedCameras::~ScriptedCameras() {
    if (mRunning != nullptr) {
        mRunning->mCameras.mRunning = nullptr;
    }
}

QList<CameraDevice> ScriptedCameras::Devices() {
    return mDevices;
}

void ScriptedCameras::WatchDevices(std::function<void()> changed) {
    mWatchers.push_back(std::move(changed));
}

std::unique_ptr<CameraFeed> ScriptedCameras::Open(const CameraDevice& device, QSize size,
                                                  CameraCallbacks callbacks) {
    // Only the id is compared; the feed keeps the caller's own copy of the device, name included.
    const bool present =
        std::any_of(mDevices.begin(), mDevices.end(),
                    [&](const CameraDevice& known) { return known.id == device.id; });
    if (!present) {
        return nullptr;
    }
    return std::make_unique<Feed>(*this, device, size, std::move(callbacks));
}

const CameraDevice* ScriptedCameras::Running() const {
    // Points into the feed, so the result is good only while that feed lives.
    return mRunning == nullptr ? nullptr : &mRunning->mDevice;
}

QSize ScriptedCameras::RunningSize() const {
    return mRunning == nullptr ? QSize() : mRunning->mSize;
}

bool ScriptedCameras::Send(const QImage& frame) {
    if (mRunning == nullptr) {
        return false;
    }
    mRunning->mCallbacks.frame(frame);
    return true;
}

void ScriptedCameras::Unplug(const QString& id) {
    // The device leaves the list before anyone is told, so a callback that asks Devices no longer
    // finds it. The feed's own copy still supplies the name for the sentence below.
    mDevices.erase(std::remove_if(mDevices.begin(), mDevices.end(),
                                  [&](const CameraDevice& device) { return device.id == id; }),
                   mDevices.end());
    if (mRunning != nullptr && mRunning->mDevice.id == id) {
        Fail(
            QStringLiteral("The camera \u201c%1\u201d was unplugged.").arg(mRunning->mDevice.name));
    }
    for (const auto& changed : mWatchers) {
        changed();
    }
}

// mRunning is left set: the feed counts as running until its owner destroys it.
void ScriptedCameras::Fail(const QString& sentence) {
    if (mRunning != nullptr) {
        mRunning->mCallbacks.failed(sentence);
    }
}

}  // namespace zorvane::workbench
