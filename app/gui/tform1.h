#pragma once

// The main window. It is a shell: every widget event goes to MainWindowLogic through its
// Dispatch(), and Mirror() copies the logic's state back into the widgets afterwards. The
// logic, not this class, decides every text, picture, visibility and width.

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "main_window_logic.h"

class QAction;
class QFrame;
class QMenu;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zorvane {

class ClickableLabel;
class ColourButton;
class QtUserPrompts;

// One item of the Tools menu: its text, with "&" before the access letter, and what it opens.
struct ToolMenuItem {
    QString text;
    std::function<void()> open;
};

class TForm1 final : public QMainWindow {
    Q_OBJECT

  public:
    // With no prompts given the window uses the real dialogs.
    explicit TForm1(MainWindowSetup setup, UserPrompts* prompts = nullptr);
    ~TForm1() override;

    [[nodiscard]] MainWindowLogic& Logic() { return mLogic; }
    void Mirror();

    // The side windows are made after the main window; the entry point hands in how to open them.
    void SetSideWindowOpeners(std::function<void()> about, std::function<void()> table,
                              std::function<void()> parallel);

    // The tools are made after the main window, and only on first use; their items go to the
    // Tools menu, in the order given, above the parallel-resistor item.
    void SetToolOpeners(std::vector<ToolMenuItem> tools);

    void About1Click();
    void ShowTable1Click();
    void ResistorsinParrallel1Click();
    void Extra1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void BuildColourPanel();
    void BuildMenu();
    void SetTabOrder();
    void Connect();
    void Run(const std::function<void()>& handler);
    void FormActivate();

    std::unique_ptr<QtUserPrompts> mOwnPrompts;
    MainWindowLogic mLogic;
    std::function<void()> mOpenAbout;
    std::function<void()> mOpenTable;
    std::function<void()> mOpenParallel;
    bool mShown = false;
    std::uint64_t mShownPictureVersion = 0;

    QWidget* mGradient = nullptr;
    QLabel* mLabel1 = nullptr;
    QLabel* mImage2 = nullptr;
    QFrame* mPanel1 = nullptr;
    ClickableLabel* mImage1 = nullptr;
    QPushButton* mButton1 = nullptr;
    ClickableLabel* mPanel2 = nullptr;
    QPushButton* mBitBtn1 = nullptr;
    QPushButton* mSaveBtn = nullptr;
    QPushButton* mBatchBtn = nullptr;
    QFrame* mPanel3 = nullptr;
    QRadioButton* mSetTol5 = nullptr;
    QRadioButton* mSetTol10 = nullptr;
    QFrame* mPanel4 = nullptr;
    QRadioButton* mBand3 = nullptr;
    QRadioButton* mBand4 = nullptr;
    QLabel* mPanel5 = nullptr;
    QRadioButton* mRadioButton1 = nullptr;
    QRadioButton* mRadioButton2 = nullptr;

    QFrame* mColourPanel = nullptr;
    QLabel* mPrompt = nullptr;
    QLabel* mLabel15 = nullptr;
    QPushButton* mButton2 = nullptr;
    QPushButton* mBitBtn2 = nullptr;
    std::array<ColourButton*, kColourCount> mColourButtons{};

    QAction* mAbout1 = nullptr;
    QAction* mCreateImage1 = nullptr;
    QAction* mEnterUnknown1 = nullptr;
    QAction* mShowTable1 = nullptr;
    QMenu* mTools1 = nullptr;
    QAction* mToolsSeparator = nullptr;
    QAction* mResistorsinParrallel1 = nullptr;
};

}  // namespace zorvane
