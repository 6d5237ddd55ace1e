#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace zorvane::workbench {

// A camera as the system names it, with the picture sizes it gives, largest first.
struct CameraDevice {
    QString id;
    QString name;
    QList<QSize> sizes;
};

// What a running camera tells, on the GUI thread: each new picture, and the one sentence that
// says why it stopped giving them (unplugged, taken by another program).
struct CameraCallbacks {
    std::function<void(const QImage&)> frame;
    std::function<void(const QString&)> failed;
};

// A camera giving pictures for as long as this lives.
class CameraFeed {
  public:
    virtual ~CameraFeed() = default;
};

// Where the Photo page finds its cameras: the system's, or a script in tests and benchmarks.
class Cameras {
  public:
    virtual ~Cameras() = default;
    [[nodiscard]] virtual QList<CameraDevice> Devices() = 0;
    // `changed` is called on the GUI thread when a camera is plugged in or unplugged.
    virtual void WatchDevices(std::function<void()> changed) = 0;
    // Starts the camera at `size`, or at the size nearest it that it gives.
    [[nodiscard]] virtual std::unique_ptr<CameraFeed> Open(const CameraDevice& device, QSize size,
                                                           CameraCallbacks callbacks) = 0;
};

}  // namespace zorvane::workbench
