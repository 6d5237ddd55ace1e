#pragma once

#include <QValidator>

namespace zorvane {

// Turns every letter typed, pasted or set into an entry box into upper case before the box's
// change handler sees the text; it refuses nothing.
class UpperCaseValidator : public QValidator {
    Q_OBJECT

  public:
    explicit UpperCaseValidator(QObject* parent = nullptr);

    [[nodiscard]] State validate(QString& input, int& pos) const override;
};

}  // namespace zorvane
