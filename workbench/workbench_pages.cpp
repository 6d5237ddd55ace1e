#include "workbench_pages.h"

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

template <typename Page>
WorkbenchPage* Make(QSettings& settings, const QString& group) {
    return new Page(settings, group);
}

}  // namespace

QString PageEntry::Title() const {
    QString title = menuText;
    title.remove(QLatin1Char('&'));
    if (title.endsWith(QStringLiteral("..."))) {
        title.chop(3);
    }
    return title;
}

std::span<const PageEntry> WorkbenchPages() {
    static const std::vector<PageEntry> pages = {
        {QStringLiteral("code"), QStringLiteral("Colour &Code..."), &CodePage::Icon,
         &Make<CodePage>},
        {QStringLiteral("smd"), QStringLiteral("&SMD Marking..."), &SmdPage::Icon, &Make<SmdPage>},
        {QStringLiteral("nearest"), QStringLiteral("&Nearest Value..."), &NearestPage::Icon,
         &Make<NearestPage>},
        {QStringLiteral("combinations"), QStringLiteral("Com&binations..."),
         &CombinationsPage::Icon, &Make<CombinationsPage>},
        {QStringLiteral("divider"), QStringLiteral("&Divider..."), &DividerPage::Icon,
         &Make<DividerPage>},
        {QStringLiteral("labels"), QStringLiteral("Drawer &Labels..."), &LabelsPage::Icon,
         &Make<LabelsPage>},
        {QStringLiteral("photo"), QStringLiteral("&Read a Photo..."), &PhotoPage::Icon,
         &Make<PhotoPage>},
    };
    return pages;
}

}  // namespace zorvane::workbench
