#pragma once

#include <array>

#include "smd_code.h"
#include "workbench_page.h"

class QLabel;
class QLineEdit;

namespace zorvane::workbench {

// Surface-mount markings both ways, live: a marking gives its value and form (both readings of
// one that reads two ways); a value gives its three markings, "–" where a form cannot show it.
class SmdPage : public WorkbenchPage {
    Q_OBJECT

  public:
    SmdPage(QSettings& settings, const QString& group);

    [[nodiscard]] static QIcon Icon();

  private:
    void MarkingChanged();
    void ValueChanged();

    QLineEdit* mMarking = nullptr;
    QLabel* mReading = nullptr;
    QLabel* mAlternativeCaption = nullptr;
    QLabel* mAlternative = nullptr;
    QLineEdit* mValue = nullptr;
    std::array<QLabel*, 3> mMarkings{};
    QLabel* mValueMessage = nullptr;
};

}  // namespace zorvane::workbench
