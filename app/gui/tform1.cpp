/*
 * Builds the main window and passes its events to the logic. The constructor makes the widgets,
 * wires them, sizes and places the window, and only then runs the logic's creation handler. Run
 * sends a handler through Dispatch and then mirrors the new state into the widgets. Side windows
 * open through callbacks handed in after construction.
 */
#include "tform1.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <utility>

#include "placement.h"
#include "qt_user_prompts.h"
#include "resistor_icon.h"

namespace zorvane {

namespace {

constexpr int kClientHeight = 288;
constexpr int kFrameWidth = 8;  // the window sizes count a 4-pixel border on each side
constexpr int kFormHeight = 334;

}  // namespace

// mOwnPrompts is declared before mLogic, so the prompts exist when the logic takes its reference
// and outlive it at destruction. The callback that mirrors runs only when a dialog opens, by which
// time the widgets must exist.
TForm1::TForm1(MainWindowSetup setup, UserPrompts* prompts)
    : mOwnPrompts(prompts == nullptr ? std::make_unique<QtUserPrompts>(this, [this] { Mirror(); })
                                     : nullptr),
      mLogic(std::move(setup), prompts == nullptr ? *mOwnPrompts : *prompts) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zorvane V5.01"));
    setWindowIcon(AppIcon());
    // The order matters: the colour panel sits on the widget BuildControls makes, and the last two
    // steps use pointers that the first three set.
    BuildControls();
    BuildColourPanel();
    BuildMenu();
    SetTabOrder();
    Connect();
    // The menu bar's height is added to the 288 pixels of the client area, so the menu must be
    // built first.
    resize(kFormWidth - kFrameWidth, kClientHeight + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const WindowPosition place =
            ScreenCentredPlacement(area.width(), area.height(), kFormWidth, kFormHeight);
        move(area.left() + place.left, area.top() + place.top);
    }
    Run([this] { mLogic.FormCreate(); });
    mButton1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::SetSideWindowOpeners(std::function<void()> about, std::function<void()> table,
                                  std::function<void()> parallel) {
    mOpenAbout = std::move(about);
    mOpenTable = std::move(table);
    mOpenParallel = std::move(parallel);
}

void TForm1::SetToolOpeners(std::vector<ToolMenuItem> tools) {
    // Inserting each item before the separator keeps the given order: A, then B, give A, B,
    // separator.
    for (ToolMenuItem& tool : tools) {
        auto* action = new QAction(tool.text, mTools1);
        connect(action, &QAction::triggered, this, std::move(tool.open));
        mTools1->insertAction(mToolsSeparator, action);
    }
}

void TForm1::Run(const std::function<void()>& handler) {
    mLogic.Dispatch(handler);
    Mirror();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event each time the window reappears; the flag lets only the first one run
    // the activation.
    if (!mShown) {
        mShown = true;
        // The first activation runs once the window is up, so its boxes have a window to sit on.
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
}

void TForm1::FormActivate() {
    Run([this] { mLogic.FormActivate(); });
}

void TForm1::About1Click() {
    // While no opener has been set, choosing the command does nothing.
    if (mOpenAbout) {
        mOpenAbout();
    }
}

void TForm1::ShowTable1Click() {
    if (mOpenTable) {
        mOpenTable();
    }
}

void TForm1::ResistorsinParrallel1Click() {
    if (mOpenParallel) {
        mOpenParallel();
    }
}

void TForm1::Extra1Click() {
    ResistorsinParrallel1Click();
}

void TForm1::BuildMenu() {
    mAbout1 = menuBar()->addAction(tr("&About"));
    mAbout1->setObjectName(QStringLiteral("About1"));
    QMenu* options = menuBar()->addMenu(tr("Options"));
    options->setObjectName(QStringLiteral("Options1"));
    mCreateImage1 = options->addAction(tr("Create Image"));
    mCreateImage1->setObjectName(QStringLiteral("CreateImage1"));
    mEnterUnknown1 = options->addAction(tr("Decode Unknown"));
    mEnterUnknown1->setObjectName(QStringLiteral("EnterUnknown1"));
    mShowTable1 = options->addAction(tr("Show Table"));
    mShowTable1->setObjectName(QStringLiteral("ShowTable1"));
    mTools1 = menuBar()->addMenu(tr("&Tools"));
    mTools1->setObjectName(QStringLiteral("Tools1"));
    mToolsSeparator = mTools1->addSeparator();
    mResistorsinParrallel1 = mTools1->addAction(tr("Resistors in &Parallel..."));
    mResistorsinParrallel1->setObjectName(QStringLiteral("ResistorsinParrallel1"));
}

}  // namespace zorvane
