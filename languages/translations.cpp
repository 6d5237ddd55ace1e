/*
 * Finds the translations among the program's resources and installs one of them in the running
 * application, with Qt's own beside it where there is one. InstallDesktopLanguage matches the
 * desktop's languages against TranslatedLanguages and passes the choice to InstallLanguage, which
 * takes out the former pair before it loads the next. That pair is shared state without a lock, so
 * calls must not overlap.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "language_choice.h"

namespace zorvane {

namespace {

// Where the build puts the program's translations among its resources.
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("zorvane_");

// QCoreApplication does not own an installed translator, so these pointers keep both alive while
// they are in use; null means not installed.
struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

void RemoveInstalled() {
    Installed& installed = Current();
    for (std::unique_ptr<QTranslator>* translator : {&installed.program, &installed.qt}) {
        if (*translator) {
            // Taken out before it is destroyed, so the application is not left with a pointer to a
            // dead translator.
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}

std::vector<std::string> StdStrings(const QStringList& names) {
    std::vector<std::string> strings;
    for (const QString& name : names) {
        strings.push_back(name.toStdString());
    }
    return strings;
}

}  // namespace

QStringList TranslatedLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // "zorvane_de.qm" loses its prefix of 8 characters and the 3 of ".qm", which leaves "de".
        languages << file.mid(kPrefix.size()).chopped(3);
    }
    return languages;
}

void InstallDesktopLanguage() {
    const auto language = ChosenLanguage(StdStrings(QLocale::system().uiLanguages()),
                                         StdStrings(TranslatedLanguages()));
    if (language) {
        InstallLanguage(QString::fromStdString(*language));
    }
}

bool InstallLanguage(const QString& language) {
    RemoveInstalled();
    if (language.isEmpty()) {
        return true;
    }
    auto program = std::make_unique<QTranslator>();
    if (!program->load(kPrefix + language, kFolder)) {
        return false;
    }
    Installed& installed = Current();
    installed.program = std::move(program);
    QCoreApplication::installTranslator(installed.program.get());
    // Qt's dialogs speak the language too where the system has Qt's translations; without them
    // they stay English, which is no reason to refuse the program's own.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installed.qt = std::move(qt);
        QCoreApplication::installTranslator(installed.qt.get());
    }
    return true;
}

}  // namespace zorvane
