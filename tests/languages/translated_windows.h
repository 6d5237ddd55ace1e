#pragma once

#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "about_box.h"
#include "colour_table_window.h"
#include "parallel_window.h"
#include "program_windows.h"
#include "scratch_setup.h"
#include "translations.h"
#include "workbench_page.h"
#include "workbench_window.h"

namespace zorvane {

// The languages the windows are checked in; English is the program without a translation.
inline const QStringList kLanguages = {QString(), QStringLiteral("de"), QStringLiteral("es"),
                                       QStringLiteral("fr")};

// The program's windows in one language, made afresh after the language is installed, with the
// settings in a folder of their own.
class TranslatedWindows {
  public:
    explicit TranslatedWindows(const QString& language) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettings.path());
        QSettings(QStringLiteral("zorvane"), QStringLiteral("Zorvane")).clear();
        mInstalled = InstallLanguage(language);
    }
    ~TranslatedWindows() { InstallLanguage(QString()); }
    TranslatedWindows(const TranslatedWindows&) = delete;
    TranslatedWindows& operator=(const TranslatedWindows&) = delete;

    [[nodiscard]] bool Installed() const { return mInstalled; }

    // The main window, shown and drawn.
    TForm1& Main() {
        if (!mProgram) {
            mProgram = std::make_unique<ProgramWindows>(mScratch.Setup());
            mProgram->Form1().show();
            [&] { QVERIFY(QTest::qWaitForWindowExposed(&mProgram->Form1())); }();
            QTest::qWait(50);
        }
        return mProgram->Form1();
    }

    // The Tools window on one page, shown at its first size, its answers given time to come.
    workbench::WorkbenchPage* Page(const QString& key) {
        mTools.reset();  // the window before writes what it keeps
        mTools = std::make_unique<workbench::WorkbenchWindow>();
        mTools->ShowPage(key);
        mTools->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(mTools.get())); }();
        QTest::qWait(300);
        return mTools->findChild<workbench::WorkbenchPage*>(key);
    }

    // A side window, shown.
    template <typename Window>
    QWidget* Side() {
        auto window = std::make_unique<Window>(nullptr);
        window->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(window.get())); }();
        mSide = std::move(window);
        return mSide.get();
    }

  private:
    QTemporaryDir mSettings;
    bool mInstalled = false;
    ScratchSetup mScratch;
    std::unique_ptr<ProgramWindows> mProgram;
    std::unique_ptr<workbench::WorkbenchWindow> mTools;
    std::unique_ptr<QWidget> mSide;
};

// Every window and page, by name, as a widget to look into.
struct WindowCase {
    const char* name;
    std::function<QWidget*(TranslatedWindows&)> open;
};

inline const std::vector<WindowCase>& WindowCases() {
    static const std::vector<WindowCase> cases = {
        {"main", [](TranslatedWindows& w) -> QWidget* { return &w.Main(); }},
        {"main decoding",
         [](TranslatedWindows& w) -> QWidget* {
             TForm1& main = w.Main();
             main.findChild<QAction*>(QStringLiteral("EnterUnknown1"))->trigger();
             QTest::qWait(50);
             return &main;
         }},
        {"about", [](TranslatedWindows& w) { return w.Side<AboutBox>(); }},
        {"colour table", [](TranslatedWindows& w) { return w.Side<ColourTableWindow>(); }},
        {"parallel", [](TranslatedWindows& w) { return w.Side<ParallelWindow>(); }},
        {"code", [](TranslatedWindows& w) -> QWidget* { return w.Page(QStringLiteral("code")); }},
        {"smd", [](TranslatedWindows& w) -> QWidget* { return w.Page(QStringLiteral("smd")); }},
        {"nearest",
         [](TranslatedWindows& w) -> QWidget* { return w.Page(QStringLiteral("nearest")); }},
        {"combinations",
         [](TranslatedWindows& w) -> QWidget* { return w.Page(QStringLiteral("combinations")); }},
        {"divider",
         [](TranslatedWindows& w) -> QWidget* { return w.Page(QStringLiteral("divider")); }},
        {"labels",
         [](TranslatedWindows& w) -> QWidget* { return w.Page(QStringLiteral("labels")); }},
        {"photo", [](TranslatedWindows& w) -> QWidget* { return w.Page(QStringLiteral("photo")); }},
    };
    return cases;
}

}  // namespace zorvane
