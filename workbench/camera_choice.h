#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "cameras.h"

class QComboBox;

namespace zorvane::workbench {

// The camera to read from, or none, and the picture size to ask it for: two choices under their
// captions. Lists the cameras the system finds as they come and go; says "No camera found"
// when there is none.
class CameraChoice : public QWidget {
    Q_OBJECT

  public:
    explicit CameraChoice(QWidget* parent = nullptr);

    // Lists `cameras`' devices, keeping the choice when the chosen camera is still there.
    void List(const QList<CameraDevice>& devices);
    // Chooses the camera `id` at `size`, when it is listed; else none.
    void Choose(const QString& id, QSize size);
    // No camera: as when the user chooses Off.
    void ChooseNone();

    [[nodiscard]] std::optional<CameraDevice> Device() const;
    [[nodiscard]] QSize Size() const;

  signals:
    // The user, or a camera unplugged, changed the camera or its size.
    void chosen();

  private:
    void ListSizes();

    QComboBox* mCamera = nullptr;
    QComboBox* mSize = nullptr;
    QList<CameraDevice> mDevices;
};

// The size a camera is read at when the user has chosen none: 1280 x 720 when it gives it, else
// the largest not larger, else its smallest. Larger pictures only slow the reading down.
[[nodiscard]] QSize DefaultSize(const QList<QSize>& sizes);

}  // namespace zorvane::workbench
