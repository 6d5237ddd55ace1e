#pragma once

#include <QString>
#include <QStringList>

namespace zorvane {

// The languages the windows are translated into ("de", "es", "fr"), as built into the program.
[[nodiscard]] QStringList TranslatedLanguages();

// Installs the translation of the desktop's language, chosen from QLocale::system().uiLanguages()
// (so LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order), and Qt's own for its dialogs. Nothing
// is installed for English or a language without a translation. Call it before making windows.
void InstallDesktopLanguage();

// Installs one language ("de"), replacing the one installed before; an empty name goes back to
// English. False, with English installed, for a language without a translation.
bool InstallLanguage(const QString& language);

}  // namespace zorvane
