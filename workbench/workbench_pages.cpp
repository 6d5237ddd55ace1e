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

std::span<const PageEntry> WorkbenchPages() {
    static const std::vector<PageEntry> pages = {
        {QStringLiteral("code"), QStringLiteral("Resistor &Code..."), QStringLiteral("Colour Code"),
         &CodePage::Icon, &Make<CodePage>},
        {QStringLiteral("smd"), QStringLiteral("&SMD Marking..."), QStringLiteral("SMD Marking"),
         &SmdPage::Icon, &Make<SmdPage>},
        {QStringLiteral("nearest"), QStringLiteral("&Nearest Standard Value..."),
         QStringLiteral("Nearest Value"), &NearestPage::Icon, &Make<NearestPage>},
        {QStringLiteral("combinations"), QStringLiteral("Com&binations..."),
         QStringLiteral("Combinations"), &CombinationsPage::Icon, &Make<CombinationsPage>},
        {QStringLiteral("divider"), QStringLiteral("&Divider..."), QStringLiteral("Divider"),
         &DividerPage::Icon, &Make<DividerPage>},
        {QStringLiteral("labels"), QStringLiteral("Drawer &Labels..."),
         QStringLiteral("Drawer Labels"), &LabelsPage::Icon, &Make<LabelsPage>},
        {QStringLiteral("photo"), QStringLiteral("&Read a Photo..."),
         QStringLiteral("Read a Photo"), &PhotoPage::Icon, &Make<PhotoPage>},
    };
    return pages;
}

}  // namespace zorvane::workbench
