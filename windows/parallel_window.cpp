/*
 * Builds the window from fixed pixel positions and keeps RX up to date. A change in an entry box
 * reaches its slot through textChanged; the slot filters the text, then ShowResult reads all three
 * boxes and writes RX. textChanged also fires for changes made by code, so filtering a box and
 * clearing the boxes on opening run through the same slots.
 */
#include "parallel_window.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <array>
#include <string>

#include "gradient_widget.h"
#include "parallel_result.h"
#include "upper_case_validator.h"
#include "value_filter.h"
#include "window_fonts.h"

namespace zorvane {

namespace {

// Counts characters, and holds for R1, R2 and R3; the RX box is made without it.
constexpr int kEntryMaxLength = 20;

void AddBevel(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    // The longer side decides the direction: 152 by 3 becomes a horizontal line, 3 by 146 a
    // vertical one.
    bevel->setFrameShape(geometry.width() > geometry.height() ? QFrame::HLine : QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(geometry);
}

void AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
              int pixelSize) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(ArialFont(pixelSize, FontStyle::Bold));
}

QLabel* AddPanel(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The filled background hides the gradient and the ends of the wiring lines behind the panel.
    panel->setAutoFillBackground(true);
    return panel;
}

// The captions R1, R2 and R3 stand apart from their boxes, so the boxes carry them as their names
// for assistive technology.
QLineEdit* AddEntryBox(QWidget* panel, const QString& name, const QString& caption,
                       const QRect& geometry) {
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(name);
    edit->setAccessibleName(caption);
    edit->setGeometry(geometry);
    edit->setFont(ArialFont(13, FontStyle::Bold));
    edit->setMaxLength(kEntryMaxLength);
    // setValidator doesn't take ownership; the validator is deleted with the box because the box
    // is its parent.
    edit->setValidator(new UpperCaseValidator(edit));
    return edit;
}

// setText emits textChanged again, so the slot that called this is entered a second time before
// the first call returns. The nesting ends as soon as FilterValue leaves the text unchanged.
void FilterEntryBox(QLineEdit* edit) {
    const QString text = edit->text();
    const QString filtered = QString::fromStdString(FilterValue(text.toStdString()));
    // Writing only a changed text keeps the text cursor where the user had it.
    if (filtered != text) {
        edit->setText(filtered);
    }
}

}  // namespace

ParallelWindow::ParallelWindow(QWidget* mainWindow) : SideWindow(mainWindow) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("RESISTORS IN PARALLEL"));
    setFont(ArialFont(11));
    SetOuterSize(623, 334);

    // Created in stacking order: the gradient lies beneath everything, the boxes cover the ends
    // of the wiring lines.
    new GradientWidget(this);
    // The lines run on under panels made later: Bevel2 starts at x = 208 while Panel1 reaches to
    // 48 + 169 = 217, and Bevel1 ends at 363, past Panel4's left edge at 356. Moving a panel means
    // checking these overlaps.
    AddBevel(this, QStringLiteral("Bevel1"), {211, 152, 152, 3});
    AddBevel(this, QStringLiteral("Bevel2"), {208, 83, 68, 3});
    AddBevel(this, QStringLiteral("Bevel4"), {272, 83, 3, 146});
    AddBevel(this, QStringLiteral("Bevel3"), {208, 227, 68, 3});

    AddLabel(this, QStringLiteral("Label1"), tr("RX = 1 / (1/R1 + 1/R2 + 1/R3 etc.)"),
             {288, 91, 323, 24}, 21);
    AddLabel(this, QStringLiteral("Label2"), tr("FOR MULTIPLE RESISTORS"), {357, 67, 175, 16}, 13);
    AddLabel(this, QStringLiteral("Label3"), tr("RX = (R1 x R2) / (R1 + R2)"), {317, 32, 255, 24},
             21);
    AddLabel(this, QStringLiteral("Label4"), tr("FOR TWO RESISTORS ONLY"), {354, 8, 180, 16}, 13);
    AddLabel(this, QStringLiteral("Label5"), QStringLiteral("R1"), {13, 72, 27, 24}, 21);
    AddLabel(this, QStringLiteral("Label6"), QStringLiteral("R2"), {13, 144, 27, 24}, 21);
    AddLabel(this, QStringLiteral("Label7"), QStringLiteral("R3"), {13, 216, 27, 24}, 21);
    AddLabel(this, QStringLiteral("Label8"), QStringLiteral("RX"), {541, 144, 29, 24}, 21);

    QLabel* panel1 = AddPanel(this, QStringLiteral("Panel1"), {48, 56, 169, 57});
    // Positions count from the panel's corner: the box sits at (60, 72) in the window, level with
    // the R1 label at y = 72.
    mEdit2 = AddEntryBox(panel1, QStringLiteral("Edit2"), QStringLiteral("R1"), {12, 16, 141, 24});

    QLabel* panel4 = AddPanel(this, QStringLiteral("Panel4"), {356, 132, 177, 49});
    panel4->setText(QStringLiteral("Panel1"));
    // The result box has no validator and no connected slot, so writing RX sets off no further
    // calculation. The user can type in it, but the next change of an entry overwrites that.
    mEdit1 = new QLineEdit(panel4);
    mEdit1->setObjectName(QStringLiteral("Edit1"));
    mEdit1->setGeometry(28, 14, 121, 22);
    mEdit1->setAccessibleName(QStringLiteral("RX"));

    QLabel* panel2 = AddPanel(this, QStringLiteral("Panel2"), {48, 128, 169, 57});
    mEdit3 = AddEntryBox(panel2, QStringLiteral("Edit3"), QStringLiteral("R2"), {12, 16, 141, 24});

    QLabel* panel3 = AddPanel(this, QStringLiteral("Panel3"), {48, 200, 169, 57});
    mEdit4 = AddEntryBox(panel3, QStringLiteral("Edit4"), QStringLiteral("R3"), {12, 17, 141, 24});

    QPushButton* close = AddCloseButton({264, 264, 75, 33}, font());

    // Each call puts its second widget right after its first, so the chain is built from front to
    // back: R1, RX, R2, R3, Close.
    setTabOrder(mEdit2, mEdit1);
    setTabOrder(mEdit1, mEdit3);
    setTabOrder(mEdit3, mEdit4);
    setTabOrder(mEdit4, close);

    connect(mEdit2, &QLineEdit::textChanged, this, &ParallelWindow::Edit2Change);
    connect(mEdit3, &QLineEdit::textChanged, this, &ParallelWindow::Edit3Change);
    connect(mEdit4, &QLineEdit::textChanged, this, &ParallelWindow::Edit4Change);
}

void ParallelWindow::showEvent(QShowEvent* event) {
    SideWindow::showEvent(event);
    // Each opening, not a window that comes back from being minimised.
    if (!event->spontaneous()) {
        FormActivate();
    }
}

void ParallelWindow::FormActivate() {
    // Needed although clearing the entries recalculates RX: entries that are already empty emit no
    // textChanged, and text typed into RX would stay. While the entries are cleared one by one RX
    // may show a passing result; after the last it is empty, since no entry reads.
    mEdit1->clear();
    mEdit2->clear();
    mEdit3->clear();
    mEdit4->clear();
}

void ParallelWindow::Edit2Change() {
    // Filtering comes first so that ShowResult reads the filtered text.
    FilterEntryBox(mEdit2);
    ShowResult();
}

void ParallelWindow::Edit3Change() {
    FilterEntryBox(mEdit3);
    ShowResult();
}

void ParallelWindow::Edit4Change() {
    FilterEntryBox(mEdit4);
    ShowResult();
}

// Reads all three boxes afresh on every call, so it doesn't matter which one changed. With 1000
// ohms in two boxes and the third empty, RX stands for 500 ohms; with nothing readable the box is
// emptied.
void ParallelWindow::ShowResult() {
    const std::array<std::string, 3> entries = {
        mEdit2->text().toStdString(), mEdit3->text().toStdString(), mEdit4->text().toStdString()};
    mEdit1->setText(QString::fromStdString(ParallelResultText(entries)));
}

}  // namespace zorvane
