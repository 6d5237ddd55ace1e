/*
 * Asks for a file, reads or writes it as UTF-8 text and reports the outcome in a ListFileResult.
 * Both functions begin in the folder kept under `folderKey` and store the chosen file's folder
 * there only after success, so a cancelled or failed attempt leaves the remembered folder alone.
 * The caller tells the outcomes apart by `done` and `error`: a cancelled dialog has neither, a
 * failure has a sentence in `error`.
 */
#include "list_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include "start_folder.h"

namespace zorvane::workbench {

namespace {

constexpr char kContext[] = "zorvane::workbench::ListFiles";
constexpr char kListFiles[] =
    QT_TRANSLATE_NOOP("zorvane::workbench::ListFiles", "Text files (*.txt);;All files (*)");

}  // namespace

ListFileResult LoadListFile(QWidget* parent, QSettings& settings, const QString& folderKey,
                            const QString& title) {
    const QString path = QFileDialog::getOpenFileName(
        parent, title,
        StartFolder(settings.value(folderKey).toString(), QStandardPaths::DocumentsLocation),
        QCoreApplication::translate(kContext, kListFiles));
    // Cancelling the dialog gives an empty path; the default result carries no error, so the page
    // has nothing to report.
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {
            false,
            {},
            QCoreApplication::translate("zorvane::workbench::ListFiles", "%1 cannot be read: %2.")
                .arg(QFileInfo(path).fileName(), file.errorString())};
    }
    settings.setValue(folderKey, QFileInfo(path).absolutePath());
    return {true, QString::fromUtf8(file.readAll()), {}};
}

ListFileResult SaveListFile(QWidget* parent, QSettings& settings, const QString& folderKey,
                            const QString& title, const QString& suggestedName,
                            const QString& text) {
    const QString folder =
        StartFolder(settings.value(folderKey).toString(), QStandardPaths::DocumentsLocation);
    const QString path =
        QFileDialog::getSaveFileName(parent, title, QFileInfo(folder, suggestedName).filePath(),
                                     QCoreApplication::translate(kContext, kListFiles));
    if (path.isEmpty()) {
        return {};
    }
    QSaveFile file(path);
    // The steps run in this order and the first failure skips the rest. Until commit() succeeds
    // the text is only in a temporary file, so the chosen file keeps its old content.
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Text) &&
                       file.write(text.toUtf8()) >= 0 && file.commit();
    if (!saved) {
        return {false,
                {},
                QCoreApplication::translate("zorvane::workbench::ListFiles",
                                            "%1 cannot be written: %2.")
                    .arg(QFileInfo(path).fileName(), file.errorString())};
    }
    settings.setValue(folderKey, QFileInfo(path).absolutePath());
    // The text comes back as it was given, not read again from the file.
    return {true, text, {}};
}

}  // namespace zorvane::workbench
