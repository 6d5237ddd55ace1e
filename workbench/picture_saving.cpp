#include "picture_saving.h"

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

struct PictureType {
    QString filter;
    QString suffix;
};

const std::array<PictureType, 3> kTypes = {{
    {QStringLiteral("SVG picture (*.svg)"), QStringLiteral(".svg")},
    {QStringLiteral("PDF document (*.pdf)"), QStringLiteral(".pdf")},
    {QStringLiteral("PNG picture (*.png)"), QStringLiteral(".png")},
}};

// The ending of the type chosen in the dialog; SVG when the dialog names none of ours.
[[nodiscard]] QString SuffixOf(const QString& filter) {
    for (const PictureType& type : kTypes) {
        if (type.filter == filter) {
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
        filters << type.filter;
    }
    QString chosenFilter = kTypes.front().filter;
    QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Save Picture"),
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
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    return {true, {}};
}

}  // namespace zorvane::workbench
