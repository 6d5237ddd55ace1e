#pragma once

#include <QWidget>
#include <optional>

#include "resistor_art.h"

namespace zorvane::workbench {

// The resistor's vector art, scaled to the widget at its natural proportions and drawn afresh
// at every size and screen scale. Empty until it is given art.
class ArtView : public QWidget {
    Q_OBJECT

  public:
    explicit ArtView(QWidget* parent = nullptr);

    void SetArt(const art::ResistorArt& art);
    void Clear();
    [[nodiscard]] bool HasArt() const { return mArt.has_value(); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Where the art stands in the widget: as large as fits at its natural proportions, centred.
    [[nodiscard]] QRectF ArtArea() const;

    std::optional<art::ResistorArt> mArt;
};

}  // namespace zorvane::workbench
