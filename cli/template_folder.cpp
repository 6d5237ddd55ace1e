#include "template_folder.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace zorvane {

namespace {

// Both come from the build: the installed folder relative to the installed executable's folder,
// and the folder the build draws the pictures into.
constexpr std::string_view kInstalledFolder = ZORVANE_INSTALLED_TEMPLATE_DIR;
constexpr std::string_view kBuildFolder = ZORVANE_BUILD_TEMPLATE_DIR;

}  // namespace

std::filesystem::path DefaultTemplateFolder() {
    if (const char* variable = std::getenv(kTemplatesVariable);
        variable != nullptr && *variable != '\0') {
        return variable;
    }
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto installed = executable.parent_path() / kInstalledFolder;
        if (std::filesystem::is_directory(installed, error)) {
            return installed.lexically_normal();
        }
    }
    return kBuildFolder;
}

}  // namespace zorvane
