// Encoding and decoding the 299 by 67 picture in each file form against a memcpy of its pixel
// bytes (its rows uncompressed at its depth).

#include <cstring>
#include <stdexcept>
#include <string>

#include "bench_paths.h"
#include "bench_suites.h"
#include "bmp_forms.h"
#include "bmp_reader.h"
#include "bmp_writer.h"
#include "drawing_logic.h"
#include "paired_timing.h"

namespace zorvane::bench {

namespace {

constexpr int kPairs = 500;

// The 4K7 picture, drawn once: its colours are those the program draws.
[[nodiscard]] const Bitmap& DrawnPicture() {
    static const Bitmap picture = [] {
        // The lambda returns the picture by value, so it outlives `drawing`, which is destroyed
        // when the lambda ends. If drawing throws, the static stays uninitialised and the next
        // call tries again.
        DrawingLogic drawing(FreshScratchFolder("codec"));
        drawing.Logic().DrawResistor("4K7");
        return drawing.Logic().Canvas().Picture();
    }();
    return picture;
}

[[nodiscard]] FormSample CheckedSample(FileForm form) {
    FormSample sample = MakeFormSample(DrawnPicture(), form);
    // Compares sample by sample before anything is timed, so a codec that is quick but wrong
    // yields no figures. For the RLE forms this also checks the patched headers.
    if (DecodeBmp(sample.file).Samples() != sample.picture.Samples()) {
        throw std::runtime_error(std::string(FormName(form)) + " does not read back as written");
    }
    return sample;
}

enum class Direction { Encode, Decode };

void CodecAgainstCopy(benchmark::State& state, FileForm form, Direction direction) {
    try {
        const FormSample sample = CheckedSample(form);
        // Filling both buffers here touches their memory before the timing starts.
        const std::vector<std::uint8_t> from(sample.pixelBytes, 0x5A);
        std::vector<std::uint8_t> to(sample.pixelBytes);
        const auto copy = [&] {
            std::memcpy(to.data(), from.data(), from.size());
            // Stands in for a reader of `to`, which nothing else reads, so that the copy is not
            // optimised away.
            benchmark::ClobberMemory();
        };
        // The result is a temporary, so each timed call includes allocating and freeing it, while
        // the memcpy side reuses one buffer.
        const auto code = [&] {
            if (direction == Direction::Encode) {
                benchmark::DoNotOptimize(EncodeBmp(sample.picture));
            } else {
                benchmark::DoNotOptimize(DecodeBmp(sample.file));
            }
        };
        RunPaired(state, code, copy, {});
        state.counters["file_bytes"] = static_cast<double>(sample.file.size());
        state.counters["pixel_bytes"] = static_cast<double>(sample.pixelBytes);
    } catch (const std::exception& error) {
        // An exception ends only this benchmark with its message; the others still run.
        state.SkipWithError(error.what());
    }
}

}  // namespace

void RegisterCodecBenchmarks() {
    for (const FileForm form : kFileForms) {
        const std::string name(FormName(form));
        // An RLE sample holds the same picture as the plain form of its depth, so encoding it
        // would only repeat that benchmark. Seven forms are encoded and all nine decoded, 16
        // benchmarks in total.
        if (IsWrittenForm(form)) {
            benchmark::RegisterBenchmark(("encode/" + name + "_vs_memcpy").c_str(),
                                         CodecAgainstCopy, form, Direction::Encode)
                ->UseManualTime()
                ->Iterations(kPairs)
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark(("decode/" + name + "_vs_memcpy").c_str(), CodecAgainstCopy,
                                     form, Direction::Decode)
            ->UseManualTime()
            ->Iterations(kPairs)
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace zorvane::bench
