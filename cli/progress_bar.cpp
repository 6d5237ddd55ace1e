/*
 * Redraws a fixed-width bar on one line after each step and ends that line on destruction.
 */
#include "progress_bar.h"

#include <string>

namespace zorvane {

namespace {

constexpr std::size_t kBarWidth = 40;

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, std::size_t total, bool enabled)
    : mOut(out), mTotal(total), mEnabled(enabled) {
    if (mEnabled) {
        Draw();
    }
}

ProgressBar::~ProgressBar() {
    if (mEnabled) {
        mOut << '\n' << std::flush;
    }
}

void ProgressBar::Advance() {
    ++mDone;
    if (mEnabled) {
        Draw();
    }
}

void ProgressBar::ShowLastStep(std::string_view step) {
    if (mEnabled) {
        Draw(step);
    }
}

void ProgressBar::Draw(std::string_view step) const {
    // An empty batch shows a full bar, which also avoids dividing by zero. Otherwise the division
    // rounds down: 3 of 7 gives 120 / 7, so 17 marks and 23 blanks.
    const std::size_t filled = mTotal == 0 ? kBarWidth : mDone * kBarWidth / mTotal;
    mOut << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, ' ') << "] "
         << mDone << '/' << mTotal;
    if (!step.empty()) {
        mOut << ' ' << step;
    }
    mOut << std::flush;
}

}  // namespace zorvane
