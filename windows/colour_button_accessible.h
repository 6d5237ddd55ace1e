#pragma once

#include <QAccessibleWidget>

namespace zorvane {

class ColourButton;

// A colour button as assistive technology sees it: a push button, named by the label beside it
// ("Yellow"), whose press action clicks it at once, as a mouse click does.
class ColourButtonAccessible final : public QAccessibleWidget {
  public:
    explicit ColourButtonAccessible(ColourButton* button);

    // The accessibility factory for colour buttons; nullptr for every other object.
    [[nodiscard]] static QAccessibleInterface* Create(const QString& className, QObject* object);

    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    [[nodiscard]] ColourButton* Button() const;
};

}  // namespace zorvane
