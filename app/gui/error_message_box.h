#pragma once

#include <string>

class QWidget;

namespace zorvane {

// Shows a modal error box with one OK button and waits until it is closed. Its text is shown
// exactly as given: never read as markup (a typed value may hold "<b>"), every line feed kept.
// The box never grows wider than the screen's free area; a long run without blanks wraps.
void ShowErrorBox(QWidget* owner, const std::string& caption, const std::string& text);

}  // namespace zorvane
