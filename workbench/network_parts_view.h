#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "e_series.h"
#include "network.h"

namespace zorvane::workbench {

// Each distinct value of a network with its bands: the value, a swatch per band and the bands'
// names, as "1K brown black red gold" reads beside its swatches.
class NetworkPartsView : public QWidget {
    Q_OBJECT

  public:
    explicit NetworkPartsView(QWidget* parent = nullptr);

    void Show(const Network& network, std::optional<ESeries> series);
    void Clear();

    // What the view shows, in words: "1K brown black red gold, 10K brown black orange gold".
    [[nodiscard]] QString Text() const { return mText; }

  private:
    QString mText;
};

}  // namespace zorvane::workbench
