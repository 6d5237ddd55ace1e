#pragma once

#include <QGuiApplication>
#include <memory>

namespace zorvane {

// Qt lays out painted text only inside an application object. This makes one without a window
// system (the program runs in terminals and scripts), unless one is already there.
[[nodiscard]] std::unique_ptr<QGuiApplication> StartTextPainting();

}  // namespace zorvane
