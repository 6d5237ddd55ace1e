/*
 * Turns a picture and a path into a JPEG or PNG file and reports the outcome as a SavedPicture.
 * SavePhoto runs the dialog, completes the name and hands it to WritePhoto, which finds the format
 * from the suffix and writes through a QSaveFile. A result with neither `saved` nor `error` set
 * means the dialog was cancelled. The folder setting changes only after a successful write.
 */
#include "photo_saving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QSettings>
#include <array>

#include "start_folder.h"

namespace zorvane::workbench {

namespace {

const QString kFolderKey = QStringLiteral("tools/photoFolder");
// Fine enough that a band's colour survives; a 1280 x 720 frame stays near 200 kB.
constexpr int kJpegQuality = 92;

// Must equal the context in each QT_TRANSLATE_NOOP below, or the filters' translations are not
// found and the English text shows.
constexpr char kContext[] = "zorvane::workbench::PhotoSaving";

struct PhotoType {
    const char* filter;  // English; shown translated
    QString suffix;
    QByteArray format;
};

// The order counts: TypeOfPath picks entries by index, and the first one is the dialog's default.
const std::array<PhotoType, 2> kTypes = {{
    {QT_TRANSLATE_NOOP("zorvane::workbench::PhotoSaving", "JPEG photo (*.jpg *.jpeg)"),
     QStringLiteral(".jpg"), "jpeg"},
    {QT_TRANSLATE_NOOP("zorvane::workbench::PhotoSaving", "PNG picture (*.png)"),
     QStringLiteral(".png"), "png"},
}};

[[nodiscard]] const PhotoType* TypeOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        return &kTypes[0];
    }
    return suffix == QLatin1String("png") ? &kTypes[1] : nullptr;
}

}  // namespace

SavedPicture WritePhoto(const QImage& photo, const QString& path) {
    const PhotoType* type = TypeOfPath(path);
    const QString name = QFileInfo(path).fileName();
    if (type == nullptr) {
        return {false, QCoreApplication::translate("zorvane::workbench::PhotoSaving",
                                                   "The photo cannot be saved as “%1”: only "
                                                   "JPEG and PNG files are written.")
                           .arg(name)};
    }
    QSaveFile file(path);
    QImageWriter writer(&file, type->format);
    writer.setQuality(kJpegQuality);
    // Each step runs only if the one before it succeeded. Without commit() the QSaveFile drops its
    // temporary file, so a failed write leaves a file already at `path` as it was.
    if (!file.open(QIODevice::WriteOnly) || !writer.write(photo) || !file.commit()) {
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        // Both values go in with one arg call, so a “%2” inside a file name is not taken for the
        // place of the reason.
        return {false, QCoreApplication::translate("zorvane::workbench::PhotoSaving",
                                                   "The photo cannot be saved as “%1”: %2.")
                           .arg(name, reason)};
    }
    return {true, {}};
}

SavedPicture SavePhoto(QWidget* parent, QSettings& settings, const QImage& photo,
                       const QString& baseName) {
    QStringList filters;
    for (const PhotoType& type : kTypes) {
        filters << QCoreApplication::translate(kContext, type.filter);
    }
    QString chosenFilter = QCoreApplication::translate(kContext, kTypes.front().filter);
    QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("zorvane::workbench::PhotoSaving", "Save Photo"),
        QDir(StartFolder(settings.value(kFolderKey).toString(), QStandardPaths::PicturesLocation))
            .filePath(baseName + kTypes.front().suffix),
        filters.join(QStringLiteral(";;")), &chosenFilter);
    if (path.isEmpty()) {
        return {};
    }
    // Only a name with no suffix at all is completed: “part” becomes “part.jpg” or “part.png”,
    // while “part.bmp” stays as it is and WritePhoto refuses it.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += chosenFilter == QCoreApplication::translate(kContext, kTypes[1].filter)
                    ? kTypes[1].suffix
                    : kTypes[0].suffix;
    }
    SavedPicture saved = WritePhoto(photo, path);
    if (saved.saved) {
        settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    }
    return saved;
}

}  // namespace zorvane::workbench
