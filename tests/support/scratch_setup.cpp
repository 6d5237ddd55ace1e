/*
 * Gives a test its own folder tree on disk and removes it afterwards. The constructor builds the
 * tree and copies the pictures in, Setup points the program's settings at it, and the destructor
 * deletes it.
 */
#include "scratch_setup.h"

#include <unistd.h>
#include <atomic>

#include "image_folder.h"

namespace zorvane {

namespace {

std::filesystem::path UniqueFolder() {
    // The process id separates test programs running side by side, the counter separates objects
    // within one.
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("zorvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

}  // namespace

ScratchSetup::ScratchSetup() : mRoot(UniqueFolder()) {
    // Process ids are reused, so a crashed run may have left this folder behind.
    std::filesystem::remove_all(mRoot);
    std::filesystem::create_directories(Templates());
    std::filesystem::create_directories(mRoot / "bin");
    std::filesystem::create_directories(mRoot / "home");
    for (const auto& entry : std::filesystem::directory_iterator(ZORVANE_TEST_TEMPLATE_DIR)) {
        std::filesystem::copy_file(entry.path(), Templates() / entry.path().filename());
    }
}

ScratchSetup::~ScratchSetup() {
    // With an error code, remove_all reports failures without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(mRoot, ignored);
}

MainWindowSetup ScratchSetup::Setup() const {
    MainWindowSetup setup;
    setup.templateFolder = Templates();
    setup.executablePath = (mRoot / "bin" / "Zorvane").string();
    setup.defaultImageDir = DefaultImageDir((mRoot / "home").string(), '/');
    setup.separator = '/';
    return setup;
}

void ScratchSetup::RemoveTemplate(const std::string& name) const {
    std::filesystem::remove(Templates() / name);
}

}  // namespace zorvane
