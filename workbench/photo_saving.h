#pragma once

#include <QImage>
#include <QString>

#include "picture_saving.h"

class QSettings;
class QWidget;

namespace zorvane::workbench {

// Asks for a file name with the save dialog, starting in the folder of the last photo saved
// (else the user's Pictures folder), and writes `photo` there as JPEG or PNG by the name's
// ending; a name without one gets the ending of the type chosen in the dialog. The file appears
// whole or not at all. Cancelling writes nothing and is no error.
[[nodiscard]] SavedPicture SavePhoto(QWidget* parent, QSettings& settings, const QImage& photo,
                                     const QString& baseName);

// Writes `photo` to `path` as JPEG or PNG by its ending, whole or not at all.
[[nodiscard]] SavedPicture WritePhoto(const QImage& photo, const QString& path);

}  // namespace zorvane::workbench
