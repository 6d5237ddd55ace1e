/*
 * Gives the benchmarks the paths they work with. Each fixed path comes from a macro the build must
 * define as a string. The optional programs depend on an #ifdef, so a caller has to test the
 * result before starting one.
 */
#include "bench_paths.h"

#include <cstdlib>

namespace zorvane::bench {

std::filesystem::path TemplateFolder() {
    return ZORVANE_BENCH_TEMPLATE_DIR;
}

std::filesystem::path FreshScratchFolder(const std::filesystem::path& name) {
    // A variable set to the empty string counts as unset, so it falls back to the build's folder
    // instead of the current directory.
    const char* chosen = std::getenv("ZORVANE_BENCH_SCRATCH");
    const std::filesystem::path base =
        chosen != nullptr && *chosen != '\0' ? chosen : ZORVANE_BENCH_SCRATCH_DIR;
    // `name` has to be relative and not empty: joining an absolute path drops `base`, and the next
    // line deletes whatever results.
    const std::filesystem::path folder = base / name;
    // Removing a folder that does not exist is no error, so the first run takes the same path as
    // later ones.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path PhotosFolder() {
    return ZORVANE_BENCH_PHOTOS_DIR;
}

std::optional<std::filesystem::path> CliProgram() {
#ifdef ZORVANE_BENCH_CLI
    return ZORVANE_BENCH_CLI;
#else
    return std::nullopt;
#endif
}

std::filesystem::path StopProbeProgram() {
    return ZORVANE_BENCH_STOP_PROBE;
}

std::filesystem::path PhotoProbeProgram() {
    return ZORVANE_BENCH_PHOTO_PROBE;
}

std::optional<std::filesystem::path> StartupProbeProgram() {
#ifdef ZORVANE_BENCH_STARTUP_PROBE
    return ZORVANE_BENCH_STARTUP_PROBE;
#else
    return std::nullopt;
#endif
}

std::optional<std::filesystem::path> MinimalWindowProgram() {
#ifdef ZORVANE_BENCH_MINIMAL_WINDOW
    return ZORVANE_BENCH_MINIMAL_WINDOW;
#else
    return std::nullopt;
#endif
}

std::optional<std::filesystem::path> StallProbeProgram() {
#ifdef ZORVANE_BENCH_STALL_PROBE
    return ZORVANE_BENCH_STALL_PROBE;
#else
    return std::nullopt;
#endif
}

}  // namespace zorvane::bench
