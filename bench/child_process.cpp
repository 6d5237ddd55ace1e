/*
 * Starts a program, collects its standard output and measures its time and peak memory. RunChild
 * builds the argument and environment lists, connects the child to a pipe, reads until the pipe
 * ends, and then reaps the child. Reading, reaping and checking the status must stay in that
 * order. Failures at any of these stages other than reading are thrown as std::runtime_error.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace zorvane::bench {

namespace {

// Inherited entries whose name is in `variables` are dropped before the new ones are added, so the
// child never sees both an old and a new value for one name.
[[nodiscard]] std::vector<std::string> EnvironmentWith(
    const std::map<std::string, std::string>& variables) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (!variables.contains(text.substr(0, text.find('=')))) {
            entries.push_back(text);
        }
    }
    for (const auto& [name, value] : variables) {
        entries.push_back(name + "=" + value);
    }
    return entries;
}

// The pointers borrow the strings' own storage: `texts` must outlive them and stay unchanged. The
// closing null marks the end of the list for posix_spawn.
[[nodiscard]] std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

[[nodiscard]] std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of the output, once every write end is closed. A read error also ends
        // the loop and returns what has arrived so far.
        if (n <= 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// posix_spawn's file actions, released however the start ends.
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&mActions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&mActions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &mActions; }

  private:
    posix_spawn_file_actions_t mActions{};
};

}  // namespace

ChildRun RunChild(const ChildCommand& command) {
    std::vector<std::string> argumentTexts{command.program.string()};
    argumentTexts.insert(argumentTexts.end(), command.arguments.begin(), command.arguments.end());
    std::vector<std::string> environmentTexts = EnvironmentWith(command.variables);
    const std::vector<char*> argv = Pointers(argumentTexts);
    const std::vector<char*> envp = Pointers(environmentTexts);

    int output[2];
    // Close-on-exec keeps both original pipe ends out of the started program. The duplicate made
    // on standard output does not carry the flag, so that one stays open.
    if (::pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    FileActions actions;
    posix_spawn_file_actions_adddup2(actions.Get(), output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (!command.workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(actions.Get(), command.workingFolder.c_str());
    }

    // The clock starts after the lists and the pipe are ready, so their preparation is not
    // counted.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, command.program.c_str(), actions.Get(), nullptr,
                                  argv.data(), envp.data());
    ::close(output[1]);
    // Read to the end before reaping, so that a talkative child never blocks on a full pipe.
    const std::string text = ReadAll(output[0]);
    ::close(output[0]);
    // posix_spawn returns its error number instead of setting errno. Checking it only here means
    // both pipe ends are already closed when this throws; after a failed start no writer is left,
    // so the read ended at once.
    if (error != 0) {
        throw std::runtime_error("cannot start " + command.program.string() + ": " +
                                 std::strerror(error));
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, whereas the total for all children would keep the
    // largest peak of earlier runs. A signal may interrupt the wait, which is then repeated.
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("lost " + command.program.string());
        }
    }
    const auto end = std::chrono::steady_clock::now();
    // A child ended by a signal has no exit status, so WIFEXITED is tested first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(command.program.filename().string() + " failed");
    }
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss,
            std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count(),
            text};
}

}  // namespace zorvane::bench
