#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "band_code.h"

namespace zorvane {

// --bands, --tolerance and --tcr as the commands that print or draw a value's bands take them.
struct BandCodeOptions {
    std::optional<std::string> bands;
    std::optional<std::string> tolerance;
    std::optional<int> tcr;
};

// Adds the three options to `command`; their values land in `options`.
void AddBandCodeOptions(CLI::App& command, BandCodeOptions& options);

// The request the options make of EncodeResistor. Throws UsageError for a tolerance that is no
// positive percentage and for 6 bands without a coefficient.
[[nodiscard]] BandCodeRequest BandCodeRequestOf(const BandCodeOptions& options);

}  // namespace zorvane
