/*
 * Asks where a drawing should go and passes the path to art::WriteArt, with the format that
 * art::ArtFormatOf finds in the name. A name it finds none in first gets the suffix of the chosen
 * type. A std::runtime_error from the writing becomes the result's error text, while a cancelled
 * dialog gives a result with no error.
 */
#include "picture_saving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <array>
#include <stdexcept>

#include "art_files.h"
#include "start_folder.h"

namespace zorvane::workbench {

namespace {

const QString kFolderKey = QStringLiteral("tools/pictureFolder");

constexpr char kContext[] = "zorvane::workbench::PictureSaving";

struct PictureType {
    const char* filter;  // English; shown translated
    QString suffix;
};

// A new entry needs a suffix that ArtFormatOf recognises, because SavePicture dereferences its
// answer once the suffix is on. The first entry is the dialog's default.
const std::array<PictureType, 3> kTypes = {{
    {QT_TRANSLATE_NOOP("zorvane::workbench::PictureSaving", "SVG picture (*.svg)"),
     QStringLiteral(".svg")},
    {QT_TRANSLATE_NOOP("zorvane::workbench::PictureSaving", "PDF document (*.pdf)"),
     QStringLiteral(".pdf")},
    {QT_TRANSLATE_NOOP("zorvane::workbench::PictureSaving", "PNG picture (*.png)"),
     QStringLiteral(".png")},
}};

// The ending of the type chosen in the dialog; SVG when the dialog names none of ours.
[[nodiscard]] QString SuffixOf(const QString& filter) {
    // The dialog hands back the filter as it was shown, so the comparison is made on the
    // translated text, not on the table's English.
    for (const PictureType& type : kTypes) {
        if (QCoreApplication::translate(kContext, type.filter) == filter) {
            return type.suffix;
        }
    }
    return kTypes.front().suffix;
}

}  // namespace

SavedPicture SavePicture(QWidget* parent, QSettings& settings, const art::ResistorArt& art,
                         const QString& baseName) {
    QStringList filters;
    for (const PictureType& type : kTypes) {
        filters << QCoreApplication::translate(kContext, type.filter);
    }
    QString chosenFilter = filters.front();
    QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("zorvane::workbench::PictureSaving", "Save Picture"),
        QDir(StartFolder(settings.value(kFolderKey).toString(), QStandardPaths::PicturesLocation))
            .filePath(baseName + kTypes.front().suffix),
        filters.join(QStringLiteral(";;")), &chosenFilter);
    if (path.isEmpty()) {
        return {};
    }
    if (!art::ArtFormatOf(path)) {
        path += SuffixOf(chosenFilter);
    }
    try {
        art::WriteArt(path, *art::ArtFormatOf(path), art, art::kDefaultArtWidth);
    } catch (const std::runtime_error& error) {
        return {false, QString::fromStdString(error.what())};
    }
    // Reached only when WriteArt did not throw, so a failed save leaves the next dialog starting
    // in the former folder.
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    return {true, {}};
}

}  // namespace zorvane::workbench
