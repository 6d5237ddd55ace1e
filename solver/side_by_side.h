#pragma once

#include <exception>
#include <thread>

namespace zorvane {

// Runs `here` on this thread and `there` on a second one when the machine has a second core,
// else one after the other; returns when both are done, rethrowing what either threw.
template <typename Here, typename There>
void SideBySide(const Here& here, const There& there) {
    if (std::thread::hardware_concurrency() < 2) {
        here();
        there();
        return;
    }
    std::exception_ptr thrownThere;
    std::thread helper([&] {
        try {
            there();
        } catch (...) {
            thrownThere = std::current_exception();
        }
    });
    std::exception_ptr thrownHere;
    try {
        here();
    } catch (...) {
        thrownHere = std::current_exception();
    }
    helper.join();
    if (thrownHere) {
        std::rethrow_exception(thrownHere);
    }
    if (thrownThere) {
        std::rethrow_exception(thrownThere);
    }
}

}  // namespace zorvane
