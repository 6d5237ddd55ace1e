/*
 * Keeps the one table from which the pages are listed, named and made. Its order is the order in
 * which they appear, and an entry's key also names the page's settings group, so changing a key
 * loses the inputs stored under the old one.
 */
#include "workbench_pages.h"

#include <QCoreApplication>
#include <vector>

#include "code_page.h"
#include "combinations_page.h"
#include "divider_page.h"
#include "labels_page.h"
#include "nearest_page.h"
#include "photo_page.h"
#include "smd_page.h"

namespace zorvane::workbench {

namespace {

// Has to equal the context written out in the table's QT_TRANSLATE_NOOP entries, or the
// translations are not found.
constexpr char kContext[] = "zorvane::workbench::WorkbenchPages";

// Gives the differing page constructors one function type that the table can point to. The page
// has no parent yet, so the caller must take it over.
template <typename Page>
WorkbenchPage* Make(QSettings& settings, const QString& group) {
    return new Page(settings, group);
}

}  // namespace

QString PageEntry::MenuText() const {
    return QCoreApplication::translate(kContext, menuSource);
}

// "Drawer &Labels..." becomes "Drawer Labels". Working on the translated text keeps list and menu
// alike in every language.
QString PageEntry::Title() const {
    QString title = MenuText();
    title.remove(QLatin1Char('&'));
    if (title.endsWith(QStringLiteral("..."))) {
        title.chop(3);
    }
    return title;
}

std::span<const PageEntry> WorkbenchPages() {
    // Static, because the returned span only points into the vector.
    static const std::vector<PageEntry> pages = {
        {QStringLiteral("code"),
         QT_TRANSLATE_NOOP("zorvane::workbench::WorkbenchPages", "Colour &Code..."),
         &CodePage::Icon, &Make<CodePage>},
        {QStringLiteral("smd"),
         QT_TRANSLATE_NOOP("zorvane::workbench::WorkbenchPages", "&SMD Marking..."), &SmdPage::Icon,
         &Make<SmdPage>},
        {QStringLiteral("nearest"),
         QT_TRANSLATE_NOOP("zorvane::workbench::WorkbenchPages", "&Nearest Value..."),
         &NearestPage::Icon, &Make<NearestPage>},
        {QStringLiteral("combinations"),
         QT_TRANSLATE_NOOP("zorvane::workbench::WorkbenchPages", "Com&binations..."),
         &CombinationsPage::Icon, &Make<CombinationsPage>},
        {QStringLiteral("divider"),
         QT_TRANSLATE_NOOP("zorvane::workbench::WorkbenchPages", "&Divider..."), &DividerPage::Icon,
         &Make<DividerPage>},
        {QStringLiteral("labels"),
         QT_TRANSLATE_NOOP("zorvane::workbench::WorkbenchPages", "Drawer &Labels..."),
         &LabelsPage::Icon, &Make<LabelsPage>},
        {QStringLiteral("photo"),
         QT_TRANSLATE_NOOP("zorvane::workbench::WorkbenchPages", "&Read a Photo..."),
         &PhotoPage::Icon, &Make<PhotoPage>},
    };
    return pages;
}

}  // namespace zorvane::workbench
