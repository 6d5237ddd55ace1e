#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "label_content.h"
#include "label_sheet.h"

namespace zorvane::workbench {

// One page of a label sheet as it will print, scaled to fit: the paper, each label's outline and
// the labels painted by the painter that writes the PDF.
class LabelPreview : public QWidget {
    Q_OBJECT

  public:
    explicit LabelPreview(QWidget* parent = nullptr);

    void Show(const art::LabelSheet& sheet, std::vector<art::LabelContent> labels, int offset,
              int page);
    void Clear();

    // Where the paper lies in the widget and how many pixels stand for a millimetre.
    [[nodiscard]] QRectF PaperRect() const;
    [[nodiscard]] double PixelsPerMm() const;

    [[nodiscard]] QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<art::LabelSheet> mSheet;
    std::vector<art::LabelContent> mLabels;
    int mOffset = 0;
    int mPage = 0;
};

}  // namespace zorvane::workbench
