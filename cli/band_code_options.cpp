/*
 * Declares the band options on a command and later turns what the parser stored into a request for
 * the encoder. AddBandCodeOptions binds the options to the caller's struct, which must therefore
 * outlive the parsing; BandCodeRequestOf is to be called after it. Options left out keep the
 * request's own defaults for bands and tolerance.
 */
#include "band_code_options.h"

#include "number_grammar.h"
#include "option_checks.h"
#include "outside_text.h"
#include "usage_error.h"

namespace zorvane {

namespace {

// "5", "0.05" or "5%", read with "." whatever the locale.
[[nodiscard]] double ReadPercent(std::string text) {
    // The sign is dropped before the number is read, so a refusal quotes the text without it: "0%"
    // is reported as "0".
    if (text.ends_with('%')) {
        text.pop_back();
    }
    const NumberRead read = ReadNumber(text);
    if (read.status != NumberRead::Status::Ok || read.value <= 0.0) {
        throw UsageError("--tolerance takes a percentage such as 5 or 0.25, not " + Quoted(text));
    }
    return read.value;
}

}  // namespace

void AddBandCodeOptions(CLI::App& command, BandCodeOptions& options) {
    KeepLastOccurrence(command.add_option("--bands", options.bands, "1, 3, 4, 5 or 6 bands")
                           ->type_name("1|3|4|5|6")
                           ->transform(OneOf({"1", "3", "4", "5", "6"})));
    KeepLastOccurrence(
        command.add_option("--tolerance", options.tolerance, "the tolerance in percent")
            ->type_name("PCT"));
    KeepLastOccurrence(command
                           .add_option("--tcr", options.tcr,
                                       "the temperature coefficient in ppm/K (makes 6 bands)")
                           ->type_name("PPM")
                           ->check(WholeNumber(1, 250)));
}

BandCodeRequest BandCodeRequestOf(const BandCodeOptions& options) {
    BandCodeRequest request;
    if (options.bands) {
        request.bands = std::stoi(*options.bands);
    }
    // The sixth band shows the coefficient, so there is nothing to paint it from without --tcr.
    if (request.bands == 6 && !options.tcr) {
        throw UsageError("--bands 6 needs --tcr, the temperature coefficient of the sixth band");
    }
    if (options.tolerance) {
        request.tolerancePercent = ReadPercent(*options.tolerance);
    }
    request.tcrPpm = options.tcr;
    return request;
}

}  // namespace zorvane
