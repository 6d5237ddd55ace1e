// A 12-megapixel JPEG loaded and read by zorvane_photo_probe (as `zorvane-cli photo FILE
// --top 1` does, without the command line's start-up) against libjpeg-turbo's `djpeg` decoding
// the same file in full, as whole processes taken in turn; and the peak memory of the read
// against 250 MB.
//
// The JPEG is made in the scratch folder from a development photo: scaled up to 4624 by 2601
// pixels (16:9, as the photos are) with a little sensor-like noise added, so that it compresses
// about as a camera's 12-megapixel photo does rather than as a smooth enlargement would.

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "bench_paths.h"
#include "bench_suites.h"
#include "child_process.h"
#include "paired_timing.h"

namespace zorvane::bench {

namespace {

constexpr double kTimeGoal = 2.0;
constexpr double kMemoryGoalKib = 250.0 * 1000 * 1000 / 1024;
constexpr int kPairs = 9;
constexpr int kWidth = 4624;
constexpr int kHeight = 2601;
constexpr double kNoiseSigma = 4;
constexpr int kQuality = 92;
constexpr const char* kSourcePhoto = "5B-100K-T1-1.jpg";

// A program found on PATH, as a shell would find it.
[[nodiscard]] std::optional<std::filesystem::path> OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

[[nodiscard]] std::filesystem::path TwelveMegapixelJpeg() {
    const std::filesystem::path source = PhotosFolder() / kSourcePhoto;
    const cv::Mat photo = cv::imread(source.string(), cv::IMREAD_COLOR);
    if (photo.empty()) {
        throw std::runtime_error("cannot read " + source.string());
    }
    cv::Mat large;
    cv::resize(photo, large, cv::Size(kWidth, kHeight), 0, 0, cv::INTER_CUBIC);
    cv::Mat noise(large.size(), CV_16SC3);
    cv::theRNG().state = 29;
    cv::randn(noise, 0, kNoiseSigma);
    cv::Mat noisy;
    large.convertTo(noisy, CV_16SC3);
    noisy += noise;
    noisy.convertTo(large, CV_8UC3);
    const std::filesystem::path file = FreshScratchFolder("photo") / "twelve-megapixels.jpg";
    if (!cv::imwrite(file.string(), large, {cv::IMWRITE_JPEG_QUALITY, kQuality})) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

void PhotoAgainstDjpeg(benchmark::State& state, const std::filesystem::path& probe,
                       const std::filesystem::path& djpeg) {
    try {
        const std::filesystem::path jpeg = TwelveMegapixelJpeg();
        const ChildCommand read{probe, {jpeg.string()}, {}, {}};
        const ChildCommand decode{djpeg, {"-outfile", "/dev/null", jpeg.string()}, {}, {}};
        std::vector<double> readPeakKib;
        PairedOptions options;
        options.goal = kTimeGoal;
        options.minSideSeconds = 0;
        RunPaired(
            state, [&] { readPeakKib.push_back(static_cast<double>(RunChild(read).peakKib)); },
            [&] { (void)RunChild(decode); }, options);
        AddRatioCounters(state, "rss", readPeakKib,
                         std::vector<double>(readPeakKib.size(), kMemoryGoalKib), 1.0);
        state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(jpeg));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void RegisterPhotoBenchmarks() {
    const auto djpeg = OnPath("djpeg");
    if (!djpeg) {
        benchmark::RegisterBenchmark("photo/12mp_jpeg_vs_djpeg", [](benchmark::State& state) {
            state.SkipWithError("djpeg not found: install libjpeg-turbo-progs");
        });
        return;
    }
    benchmark::RegisterBenchmark("photo/12mp_jpeg_vs_djpeg", PhotoAgainstDjpeg, PhotoProbeProgram(),
                                 *djpeg)
        ->UseManualTime()
        ->Iterations(kPairs)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace zorvane::bench
