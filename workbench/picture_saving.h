#pragma once

#include <QString>

class QSettings;
class QWidget;

namespace zorvane::art {
class ResistorArt;
}

namespace zorvane::workbench {

struct SavedPicture {
    bool saved = false;
    QString error;  // one sentence when the file could not be written
};

// Asks for a file name with the save dialog, starting in the folder of the last picture saved
// (else the user's Pictures folder), and writes the art there as SVG, PDF or PNG by the name's
// ending; a name without one gets the ending of the type chosen in the dialog. Cancelling writes
// nothing and is no error.
[[nodiscard]] SavedPicture SavePicture(QWidget* parent, QSettings& settings,
                                       const art::ResistorArt& art, const QString& baseName);

}  // namespace zorvane::workbench
