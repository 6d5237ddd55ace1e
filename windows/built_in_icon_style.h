#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <functional>
#include <map>

namespace zorvane {

// The application's style, unchanged but for how it reads two of Qt's own pictures that every
// start-up needs: the Close buttons' glyph and the menu bar's overflow arrow. Qt reads them from
// its resources with a reader left to guess the format, which loads every image plugin (and the
// SVG module with them) to ask each whether it reads PNG: a cost larger than drawing the window.
// Read as the PNG files they are, the same pictures come without a plugin. Any other style than
// Fusion, or a desktop icon theme that has its own close icon, answers as before.
class BuiltInIconStyle final : public QProxyStyle {
    Q_OBJECT

  public:
    // Takes ownership of `base`.
    explicit BuiltInIconStyle(QStyle* base);

    [[nodiscard]] QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const override;

  private:
    [[nodiscard]] QIcon BuiltInIcon(StandardPixmap standardIcon, const QStyleOption* option) const;
    // The icon read for `standardIcon` the first time it was asked for.
    [[nodiscard]] QIcon Remembered(StandardPixmap standardIcon,
                                   const std::function<QIcon()>& read) const;

    bool mFusion;
    // Read once: every window's Close button shows the same glyph.
    mutable std::map<StandardPixmap, QIcon> mRead;
};

}  // namespace zorvane
