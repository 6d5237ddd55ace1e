/*
 * Upper-cases the text in place through the validator's reference, without touching the cursor
 * position.
 */
#include "upper_case_validator.h"

namespace zorvane {

UpperCaseValidator::UpperCaseValidator(QObject* parent) : QValidator(parent) {}

QValidator::State UpperCaseValidator::validate(QString& input, int& /*pos*/) const {
    input = input.toUpper();
    return Acceptable;
}

}  // namespace zorvane
