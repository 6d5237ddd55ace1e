#pragma once

#include <QImage>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

#include "cameras.h"

namespace zorvane::workbench {

// Cameras played by a script, for the tests and benchmarks of a page without a real camera:
// the script decides which cameras there are, sends each picture, and unplugs them.
class ScriptedCameras : public Cameras {
  public:
    explicit ScriptedCameras(QList<CameraDevice> devices);
    ~ScriptedCameras() override;
    ScriptedCameras(const ScriptedCameras&) = delete;
    ScriptedCameras& operator=(const ScriptedCameras&) = delete;

    [[nodiscard]] QList<CameraDevice> Devices() override;
    void WatchDevices(std::function<void()> changed) override;
    [[nodiscard]] std::unique_ptr<CameraFeed> Open(const CameraDevice& device, QSize size,
                                                   CameraCallbacks callbacks) override;

    // The camera running now, and the size it was asked for; none when no feed lives.
    [[nodiscard]] const CameraDevice* Running() const;
    [[nodiscard]] QSize RunningSize() const;
    // Hands the running camera's next picture to the page; false when no camera runs.
    bool Send(const QImage& frame);
    // Takes the camera away, as a USB camera pulled out while it runs.
    void Unplug(const QString& id);
    // The running camera stops giving pictures for `sentence`'s reason, and stays listed.
    void Fail(const QString& sentence);

  private:
    class Feed;
    friend class Feed;

    QList<CameraDevice> mDevices;
    std::vector<std::function<void()>> mWatchers;
    Feed* mRunning = nullptr;
};

}  // namespace zorvane::workbench
