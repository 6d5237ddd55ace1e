/*
 * Builds one list row and one scrolling page for each entry of WorkbenchPages() and keeps the two
 * in step: a change of row turns the stack and stores the page's key. Menu, photo page and
 * restored state go through the list by way of ShowPage(). The pages share the window's settings
 * object, which governs the order of destruction.
 */
#include "workbench_window.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>

#include "code_page.h"
#include "photo_page.h"
#include "resistor_icon.h"
#include "workbench_page.h"
#include "workbench_pages.h"

namespace zorvane::workbench {

namespace {

const QString kGeometryKey = QStringLiteral("tools/geometry");
const QString kPageKey = QStringLiteral("tools/page");
constexpr int kIconSize = 32;
constexpr QSize kFirstSize(780, 560);

// The page inside a frameless area that scrolls when the window is smaller than the page.
[[nodiscard]] QScrollArea* Scrolling(QWidget* page, const QString& key) {
    auto* area = new QScrollArea;
    area->setObjectName(key + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    // The page grows with the area; scroll bars come when the area is smaller than the page's
    // minimum size.
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

}  // namespace

WorkbenchWindow::WorkbenchWindow(QWidget* mainWindow)
    : QMainWindow(mainWindow), mSettings(QStringLiteral("zorvane"), QStringLiteral("Zorvane")) {
    setObjectName(QStringLiteral("Tools"));
    setWindowTitle(tr("Zorvane Tools"));
    setWindowIcon(AppIcon());

    auto* body = new QWidget(this);
    mList = new QListWidget(body);
    mList->setObjectName(QStringLiteral("PageList"));
    mList->setAccessibleName(tr("Pages"));
    mList->setIconSize(QSize(kIconSize, kIconSize));
    mList->setSpacing(2);
    mPages = new QStackedWidget(body);
    for (const PageEntry& entry : WorkbenchPages()) {
        auto* item = new QListWidgetItem(entry.icon(), entry.Title(), mList);
        item->setData(Qt::UserRole, entry.key);
        WorkbenchPage* page = entry.make(mSettings, entry.key);
        // The object name is the key, which lets the photo connection below pass it to ShowPage().
        page->setObjectName(entry.key);
        mPages->addWidget(Scrolling(page, entry.key));
    }
    // As wide as the widest title with its icon, plus the frame on both sides and 8 pixels to
    // spare.
    mList->setFixedWidth(mList->sizeHintForColumn(0) + 2 * mList->frameWidth() + 8);

    // A reading taken from a photo is corrected on the Colour Code page.
    auto* code = mPages->findChild<CodePage*>();
    // Both pages are found by their type, so both must be in WorkbenchPages().
    connect(mPages->findChild<PhotoPage*>(), &PhotoPage::openInCode, code,
            [this, code](const std::vector<IecColour>& bands) {
                ShowPage(code->objectName());
                code->ShowBands(bands);
            });

    auto* layout = new QHBoxLayout(body);
    layout->addWidget(mList);
    layout->addWidget(mPages, 1);
    setCentralWidget(body);

    connect(mList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Rows and pages are added in the same loop, so the row number is also the page's index.
        mPages->setCurrentIndex(row);
        mSettings.setValue(kPageKey, CurrentPage());
    });
    // Read before row 0 is chosen, because choosing it stores the first page's key. With "smd"
    // stored, row 0 writes "code" and ShowPage() then writes "smd" again. An empty or unknown key
    // leaves the first page.
    const QString lastPage = mSettings.value(kPageKey).toString();
    mList->setCurrentRow(0);
    ShowPage(lastPage);

    // Fails when nothing was stored yet, as at the first start.
    if (!restoreGeometry(mSettings.value(kGeometryKey).toByteArray())) {
        resize(FirstSize());
    }
}

WorkbenchWindow::~WorkbenchWindow() {
    // The pages write their waiting inputs to mSettings when they are destroyed. Left to the base
    // class they would go after that member; deleted here, they still find it.
    delete mPages;
}

QSize WorkbenchWindow::FirstSize() const {
    // Not shown yet, the window is on its main window's screen, or on the primary one.
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) {
        return kFirstSize;
    }
    // Room for the frame the window manager adds.
    const QSize room = shownOn->availableGeometry().size() - QSize(16, 48);
    // On a screen with 1024x600 available the room is 1008x552, so the window opens at 780x552.
    return kFirstSize.boundedTo(room);
}

// Choosing the row does the rest through currentRowChanged. An unknown key leaves the page as it
// is.
void WorkbenchWindow::ShowPage(const QString& key) {
    for (int row = 0; row < mList->count(); ++row) {
        if (mList->item(row)->data(Qt::UserRole).toString() == key) {
            mList->setCurrentRow(row);
            return;
        }
    }
}

QString WorkbenchWindow::CurrentPage() const {
    const QListWidgetItem* item = mList->currentItem();
    return item == nullptr ? QString() : item->data(Qt::UserRole).toString();
}

void WorkbenchWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    StorePlace();
}

void WorkbenchWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    StorePlace();
}

void WorkbenchWindow::StorePlace() {
    // Only a window the user sees has a place worth keeping.
    if (isVisible()) {
        // The moves and resizes of a window still being built do not reach the settings this way.
        mSettings.setValue(kGeometryKey, saveGeometry());
    }
}

}  // namespace zorvane::workbench
