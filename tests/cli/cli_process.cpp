/*
 * Runs the command-line program as a real child process and collects its exit status and output.
 * RunCli makes a fresh capture folder and forks; RunChild redirects the output into files there
 * and replaces the child with the program. The parent waits for the child to end before it reads
 * the files and deletes the folder.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zorvane {

namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running side by side apart, and the counter does the same for
// runs within one process.
[[nodiscard]] fs::path CaptureFolder() {
    static std::atomic<int> counter{0};
    return fs::temp_directory_path() /
           ("zorvane-cli-capture-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

[[nodiscard]] std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs in the child and never returns. Status 126 means the set-up failed and 127 that the program
// could not be started; _exit skips the exit handlers and buffers inherited from the parent.
[[noreturn]] void RunChild(const std::vector<std::string>& args, const fs::path& workFolder,
                           const Environment& environment, const fs::path& capture) {
    const int out = ::open((capture / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open((capture / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0 ||
        ::chdir(workFolder.c_str()) != 0) {
        ::_exit(126);
    }
    ::unsetenv("ZORVANE_TEMPLATES");
    for (const auto& [name, value] : environment) {
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> argv;
    std::string program = ZORVANE_CLI;
    argv.push_back(program.data());
    // execv takes pointers to writable characters, so argv points into these copies, which must
    // stay alive and unchanged until the call.
    std::vector<std::string> copies = args;
    for (auto& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const fs::path& workFolder,
                 const Environment& environment) {
    const fs::path capture = CaptureFolder();
    fs::create_directories(capture);
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("cannot start zorvane-cli");
    }
    if (child == 0) {
        RunChild(args, workFolder, environment, capture);
    }
    int waitStatus = 0;
    // A signal can interrupt the wait before the child has ended, so it is tried again.
    while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
    }
    CliResult result;
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    result.out = ReadText(capture / "out");
    result.err = ReadText(capture / "err");
    fs::remove_all(capture);
    return result;
}

}  // namespace zorvane
