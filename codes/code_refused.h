#pragma once

#include <stdexcept>
#include <string>

namespace zorvane {

// What a refusal is about.
enum class RefusalKind {
    Input,    // the value, the colours or the marking cannot be read or shown
    Request,  // what is asked of the bands (a band count, a tolerance, a coefficient) names no
              // colour or does not go with the rest of the request
};

// A value or a code that the resistor codes cannot show or read. what() is one sentence for the
// user, saying what was wrong and, where there is one, what would do instead.
class CodeRefused : public std::runtime_error {
  public:
    explicit CodeRefused(const std::string& message, RefusalKind kind = RefusalKind::Input)
        : std::runtime_error(message), mKind(kind) {}

    [[nodiscard]] RefusalKind Kind() const { return mKind; }

  private:
    RefusalKind mKind;
};

}  // namespace zorvane
