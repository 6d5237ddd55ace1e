// The main window's controls at their places, and the wiring of their events.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <vector>

#include "button_faces.h"
#include "clickable_label.h"
#include "close_glyph.h"
#include "colour_button.h"
#include "colour_buttons.h"
#include "gradient_widget.h"
#include "library_text.h"
#include "logo.h"
#include "tcolor.h"
#include "tform1.h"
#include "window_fonts.h"

namespace zorvane {

namespace {

// Names and places a new widget and returns it with its own type, so creation and placing fit in
// one expression. The position counts from the parent's corner: an item at 8, 7 in a panel at 16,
// 9 lands at 24, 16 of the client area.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Panels are opaque in the button-face colour and raised by a one-pixel bevel.
template <typename Frame>
Frame* RaisedPanel(Frame* panel, const char* name, int left, int top, int width, int height) {
    Place(panel, name, left, top, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    // The fill uses the Window colour; fixing it here keeps the panel the same whatever the
    // desktop's palette, and without the automatic fill the gradient would show through.
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    panel->setPalette(palette);
    return panel;
}

QLabel* TransparentLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                         int width, int height, const QFont& font) {
    auto* label = Place(new QLabel(text, parent), name, left, top, width, height);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QRadioButton* Radio(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int width, int height) {
    auto* radio = Place(new QRadioButton(text, parent), name, left, top, width, height);
    radio->setFont(ArialFont(12, FontStyle::Bold));
    // The captions were laid out beside a narrow check mark; a tight gap keeps them whole.
    radio->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    return radio;
}

// The body-colour buttons stand on a patch of their own colour, not on the gradient.
QRadioButton* ColouredRadio(QWidget* parent, const char* name, int left, int top, int size,
                            TColor colour) {
    auto* radio = Place(new QRadioButton(parent), name, left, top, size, size);
    radio->setAutoFillBackground(true);
    // The automatic fill paints with the background role, so the role must name the same palette
    // entry that gets the colour below.
    radio->setBackgroundRole(QPalette::Window);
    QPalette palette = radio->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    radio->setPalette(palette);
    return radio;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int width, int height) {
    auto* button = Place(new QPushButton(text, parent), name, left, top, width, height);
    button->setFont(ArialFont(13, FontStyle::Bold));
    return button;
}

constexpr TColor kNeutralRadioColour = 0xCCCC00;
constexpr TColor kBlueRadioColour = 0xCACA00;
constexpr int kCloseGlyphSize = 18;

// One colour button with its caption. The tag is the button's number in the logic and its index in
// mColourButtons; the positions count from the corner of the colour panel.
struct ColourButtonPlace {
    int tag;
    int left;
    int top;
    const char* buttonName;
    const char* labelName;
    const char* label;
    int labelLeft;
    int labelTop;
};

// The rows run down the left column and then the right, and SetTabOrder follows them, which is why
// tag 10 stands between 4 and 5. Each tag from 0 to 11 must appear exactly once: a skipped one
// would leave a null pointer in mColourButtons, which Mirror dereferences.
constexpr std::array<ColourButtonPlace, kColourCount> kColourButtonPlaces{{
    {0, 15, 21, "B0", "Label16", "Black", 43, 25},
    {1, 15, 49, "B1", "Label27", "Brown", 43, 53},
    {2, 15, 77, "B2", "Label17", "Red", 43, 81},
    {3, 15, 106, "B3", "Label18", "Orange", 43, 110},
    {4, 15, 134, "B4", "Label19", "Yellow", 43, 138},
    {10, 15, 163, "B10", "Label24", "Silver", 43, 167},
    {5, 88, 21, "B5", "Label20", "Green", 115, 26},
    {6, 88, 49, "B6", "Label21", "Blue", 115, 54},
    {7, 88, 77, "B7", "Label28", "Violet", 115, 82},
    {8, 88, 106, "B8", "Label22", "Grey", 115, 111},
    {9, 88, 134, "B9", "Label23", "White", 115, 139},
    {11, 88, 163, "B11", "Label25", "Gold", 115, 168},
}};

}  // namespace

// Creates the widgets with Qt parents, which delete them, so the members are plain pointers that
// own nothing. It must run before BuildColourPanel, which needs mGradient.
void TForm1::BuildControls() {
    auto* gradient = new GradientWidget(this);
    gradient->setObjectName(QStringLiteral("EsGradient1"));
    // As central widget the gradient starts below the menu bar, so the positions here leave the
    // bar's height out.
    setCentralWidget(gradient);
    mGradient = gradient;
    QWidget* client = gradient;
    setFont(ArialFont(11));

    mLabel1 = TransparentLabel(client, "Label1", tr("Body Colour"), 24, 80, 37, 30,
                               ArialFont(12, FontStyle::Bold));
    mLabel1->setAlignment(Qt::AlignCenter);
    mLabel1->setWordWrap(true);
    mImage2 = Place(new QLabel(client), "Image2", 176, 9, 103, 48);
    mImage2->setPixmap(QPixmap::fromImage(Logo()));
    mImage2->setAttribute(Qt::WA_TranslucentBackground);
    TransparentLabel(client, "Label2", tr("Current Value"), 43, 185, 88, 16,
                     ArialFont(13, FontStyle::Bold))
        ->setAlignment(Qt::AlignCenter);
    QLabel* blueLabel = TransparentLabel(client, "Label3", tr("Blue"), 27, 145, 25, 15,
                                         ArialFont(12, FontStyle::Bold));
    QLabel* neutralLabel = TransparentLabel(client, "Label4", tr("Neutral"), 27, 121, 41, 15,
                                            ArialFont(12, FontStyle::Bold));

    mPanel1 = Place(new QFrame(client), "Panel1", 72, 84, 313, 82);
    mPanel1->setAutoFillBackground(true);
    mPanel1->setPalette(QPalette(Qt::black, Qt::black));
    // The picture has no size until Mirror gives it the first image's. The offset of 7 leaves a
    // black edge of the panel at its top and left.
    mImage1 = Place(new ClickableLabel(mPanel1), "Image1", 7, 7, 0, 0);
    mImage1->setAccessibleName(tr("Resistor picture"));

    mButton1 = Button(client, "Button1", tr("New Value"), 229, 218, 108, 42);
    mPanel2 = RaisedPanel(new ClickableLabel(client), "Panel2", 137, 180, 185, 26);
    mPanel2->setAlignment(Qt::AlignCenter);
    // Left to itself QLabel guesses whether a text is markup; plain text shows the value's
    // characters as they are.
    mPanel2->setTextFormat(Qt::PlainText);
    mPanel2->setFont(SansSerifFont(11, FontStyle::Bold));
    mBitBtn1 = Button(client, "BitBtn1", tr("&Close"), 360, 219, 75, 41);
    mBitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    mSaveBtn = Button(client, "SaveBtn", tr("Save"), 106, 219, 103, 41);
    mBatchBtn = Button(client, "BatchBtn", tr("Batch"), 16, 219, 75, 41);

    // Radio buttons under one parent exclude each other. The tolerance pair and the band pair
    // therefore each have a panel, and the body pair stands directly on the client area; under a
    // common parent only one of the six could be checked.
    mPanel3 = RaisedPanel(new QFrame(client), "Panel3", 16, 9, 129, 49);
    mSetTol5 = Radio(mPanel3, "SetTol5", LibraryText(QStringLiteral("Tolerance 5%")), 8, 7, 97, 18);
    mSetTol10 =
        Radio(mPanel3, "SetTol10", LibraryText(QStringLiteral("Tolerence 10%")), 8, 27, 105, 18);
    mPanel4 = RaisedPanel(new QFrame(client), "Panel4", 304, 9, 129, 49);
    mBand3 = Radio(mPanel4, "Band3", tr("4 Band ( 3+Tol )"), 8, 7, 105, 18);
    mBand4 = Radio(mPanel4, "Band4", tr("5 Band ( 4+Tol )"), 8, 27, 113, 18);

    mPanel5 = RaisedPanel(new QLabel(client), "Panel5", 72, 64, 313, 17);
    mPanel5->setAlignment(Qt::AlignCenter);
    mPanel5->setTextFormat(Qt::PlainText);
    mPanel5->setFont(ArialFont(13, FontStyle::BoldItalic));

    mRadioButton1 = ColouredRadio(client, "RadioButton1", 9, 121, 15, kNeutralRadioColour);
    mRadioButton2 = ColouredRadio(client, "RadioButton2", 8, 144, 17, kBlueRadioColour);
    // The captionless body-colour buttons take their names from the labels beside them.
    neutralLabel->setBuddy(mRadioButton1);
    blueLabel->setBuddy(mRadioButton2);
}

// Builds the decode panel on the gradient, to the right of the other controls. It spans 448 to 609
// across and 3 to 285 down, within the client height of 288. It starts hidden; Mirror shows it and
// sets the window's width as the logic's state says.
void TForm1::BuildColourPanel() {
    mColourPanel = Place(new QFrame(mGradient), "ColourPanel", 448, 3, 161, 282);
    mColourPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    mColourPanel->setAutoFillBackground(true);
    mColourPanel->setPalette(QPalette(QColor(0xF0, 0xCA, 0xA6), QColor(0xF0, 0xCA, 0xA6)));
    mColourPanel->hide();

    const QFont boldLabel = ArialFont(13, FontStyle::Bold);
    mPrompt = Place(new QLabel(mColourPanel), "Prompt", 1, 1, 159, 16);
    mPrompt->setAlignment(Qt::AlignCenter);
    mPrompt->setFont(boldLabel);
    mLabel15 = Place(new QLabel(mColourPanel), "Label15", 1, 265, 159, 16);
    mLabel15->setAlignment(Qt::AlignCenter);
    mLabel15->setFont(boldLabel);

    for (const auto& place : kColourButtonPlaces) {
        auto* button = new ColourButton(
            place.tag, kButtonColours[static_cast<std::size_t>(place.tag)], mColourPanel);
        Place(button, place.buttonName, place.left, place.top, 23, 23);
        if (place.tag == kSilver) {
            button->SetPicture(QPixmap::fromImage(SilverFace()));
        } else if (place.tag == kGold) {
            button->SetPicture(QPixmap::fromImage(GoldFace()));
        }
        // Stored by tag and not by row: Silver is the sixth row but goes to slot 10, where Mirror
        // finds it by the same number it gives the decoder.
        mColourButtons[static_cast<std::size_t>(place.tag)] = button;
        auto* label = new QLabel(LibraryText(QString::fromLatin1(place.label)), mColourPanel);
        label->setObjectName(QString::fromLatin1(place.labelName));
        label->setFont(ArialFont(11, FontStyle::Bold));
        label->move(place.labelLeft, place.labelTop);
        // The size depends on the font and the text, so this comes after both are set; a longer
        // caption gets the room it needs.
        label->adjustSize();
        // The link lets screen readers name the button after its colour.
        label->setBuddy(button);
    }

    mButton2 = Button(mColourPanel, "Button2", tr("CLEAR"), 34, 198, 89, 25);
    mBitBtn2 = Button(mColourPanel, "BitBtn2", tr("&CLOSE"), 34, 232, 89, 25);
    mBitBtn2->setIcon(CloseGlyph());
    mBitBtn2->setIconSize(QSize(kCloseGlyphSize, kCloseGlyphSize));
}

// Links the widgets in pairs, each to the next: ten controls, twelve colour buttons and the
// panel's two buttons make 24 widgets and 23 links. It needs the pointers from BuildControls and
// BuildColourPanel.
void TForm1::SetTabOrder() {
    std::vector<QWidget*> order = {mButton1,  mBitBtn1, mSaveBtn, mBatchBtn,     mSetTol5,
                                   mSetTol10, mBand3,   mBand4,   mRadioButton1, mRadioButton2};
    // The colour buttons column by column, as they stand, then CLEAR and CLOSE.
    for (const auto& place : kColourButtonPlaces) {
        order.push_back(mColourButtons[static_cast<std::size_t>(place.tag)]);
    }
    order.push_back(mButton2);
    order.push_back(mBitBtn2);
    // The pairs go from first to last, since each call places its second widget after its first.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// Ties each event to its handler. Events meant for the logic go through Run, so Mirror follows
// them; closing and the side windows do not. The build steps must have filled the pointers used
// here.
void TForm1::Connect() {
    // When the choice moves, both buttons of a pair report it. Going from SetTol5 to SetTol10, the
    // first sends false and the second true; only true runs the handler, so one choice is handled
    // once.
    auto onSelected = [this](QRadioButton* radio, std::function<void()> select) {
        connect(radio, &QRadioButton::toggled, this, [this, select](bool checked) {
            if (checked) {
                Run(select);
            }
        });
    };
    onSelected(mSetTol5, [this] { mLogic.SelectTolerance(ToleranceChoice::First); });
    onSelected(mSetTol10, [this] { mLogic.SelectTolerance(ToleranceChoice::Second); });
    onSelected(mBand3, [this] { mLogic.SelectBandCode(BandCode::FourBand); });
    onSelected(mBand4, [this] { mLogic.SelectBandCode(BandCode::FiveBand); });
    onSelected(mRadioButton1, [this] { mLogic.SelectBody(BodyColour::Neutral); });
    onSelected(mRadioButton2, [this] { mLogic.SelectBody(BodyColour::Blue); });

    auto newValue = [this] { Run([this] { mLogic.Button1Click(); }); };
    connect(mButton1, &QPushButton::clicked, this, newValue);
    connect(mImage1, &ClickableLabel::clicked, this, newValue);
    connect(mPanel2, &ClickableLabel::clicked, this, newValue);
    connect(mBitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(mSaveBtn, &QPushButton::clicked, this,
            [this] { Run([this] { mLogic.SaveBtnClick(); }); });
    connect(mBatchBtn, &QPushButton::clicked, this,
            [this] { Run([this] { mLogic.BatchBtnClick(); }); });
    connect(mButton2, &QPushButton::clicked, this,
            [this] { Run([this] { mLogic.Button2Click(); }); });
    connect(mBitBtn2, &QPushButton::clicked, this,
            [this] { Run([this] { mLogic.BitBtn2Click(); }); });
    for (ColourButton* button : mColourButtons) {
        // Each button's signal carries a tag and a colour, so one slot serves the whole array and
        // the logic learns from the arguments which button was pressed.
        connect(button, &ColourButton::clicked, this, [this](int tag, std::uint32_t colour) {
            Run([this, tag, colour] { mLogic.B0Click(tag, colour); });
        });
    }
    // These call the window openers directly, so no Mirror follows them.
    connect(mAbout1, &QAction::triggered, this, &TForm1::About1Click);
    connect(mShowTable1, &QAction::triggered, this, &TForm1::ShowTable1Click);
    connect(mResistorsinParrallel1, &QAction::triggered, this, &TForm1::ResistorsinParrallel1Click);
    connect(mCreateImage1, &QAction::triggered, this,
            [this] { Run([this] { mLogic.CreateImage1Click(); }); });
    connect(mEnterUnknown1, &QAction::triggered, this,
            [this] { Run([this] { mLogic.EnterUnknown1Click(); }); });
}

}  // namespace zorvane
