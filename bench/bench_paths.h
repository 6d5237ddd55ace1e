#pragma once

#include <filesystem>
#include <optional>

namespace zorvane::bench {

// The folder holding the six template pictures the build drew.
[[nodiscard]] std::filesystem::path TemplateFolder();

// An empty folder `name` under the scratch folder: the build tree's, or $ZORVANE_BENCH_SCRATCH
// when set. Files are timed there, so it must lie on the file system being measured.
[[nodiscard]] std::filesystem::path FreshScratchFolder(const std::filesystem::path& name);

// The development photos, read in place beside the checkout.
[[nodiscard]] std::filesystem::path PhotosFolder();

// The programs the process benchmarks start; nothing when the build left them out.
[[nodiscard]] std::optional<std::filesystem::path> CliProgram();
[[nodiscard]] std::optional<std::filesystem::path> StartupProbeProgram();
[[nodiscard]] std::filesystem::path StopProbeProgram();
[[nodiscard]] std::filesystem::path PhotoProbeProgram();
[[nodiscard]] std::optional<std::filesystem::path> MinimalWindowProgram();
[[nodiscard]] std::optional<std::filesystem::path> StallProbeProgram();

}  // namespace zorvane::bench
