/*
 * Starts a command as a child process with its standard error in a pipe, and lets a test poll its
 * status, signal it and read what it reported. Waiting is done by polling through eventually(),
 * and the destructor leaves no process behind.
 */
#include "tests/process/child.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace test_support {

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto limit = steady_clock::now() + seconds(60);
    while (!condition()) {
        // Checked only after the condition has failed, so a condition that holds late still
        // counts.
        if (steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

Child::Child(const std::vector<std::string>& command, const std::function<void()>& prepare) {
    // Both ends close on exec, but the copy that dup2 puts on standard error stays open.
    if (::pipe2(errors_, O_CLOEXEC) != 0 || (id_ = ::fork()) < 0)
        throw std::runtime_error("cannot start " + command[0]);
    if (id_ != 0) return;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(errors_[1], STDERR_FILENO);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // Runs after the display variables are removed, so it can set its own.
    if (prepare) prepare();
    // The extra element stays null and ends the list, as execvp requires.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        arguments[i] = const_cast<char*>(command[i].c_str());
    ::execvp(arguments[0], arguments.data());
    ::_exit(127);
}

Child::~Child() {
    if (!status()) {
        signal(SIGKILL);
        wait();
    }
    ::close(errors_[0]);
    ::close(errors_[1]);
}

void Child::signal(int number) const {
    // Once the child has been reaped its id may belong to another process.
    if (!status_) ::kill(id_, number);
}

std::optional<int> Child::status() {
    int raw = 0;
    // waitpid reports an end only once, so the result is kept. Exit code 1 gives 1; death by
    // signal 6 gives -6.
    if (!status_ && ::waitpid(id_, &raw, WNOHANG) == id_)
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    return status_;
}

std::optional<int> Child::wait() {
    eventually([this] { return status().has_value(); });
    return status_;
}

std::string Child::errors() const {
    // Reading empties the pipe, so earlier text is kept and the whole is returned.
    return errors_read_ += read_available(errors_[0]);
}

bool Child::has_socket() const {
    namespace fs = std::filesystem;
    const auto target = [](const fs::path& link) {
        // A descriptor may close after it was listed; it then reads as an empty target instead of
        // throwing.
        std::error_code closed_meanwhile;
        return fs::read_symlink(link, closed_meanwhile).string();
    };
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(id_) + "/fd")) {
        const fs::path& link = entry.path();
        // A socket that this process holds under the same number was inherited, not opened by the
        // command.
        const bool inherited = target(link) == target("/proc/self/fd" / link.filename());
        if (target(link).starts_with("socket:") && !inherited) return true;
    }
    return false;
}

std::string program_path(const std::string& name) {
    return (name.ends_with("probe") ? PLANNER_PROBE_DIRECTORY "/" : PLANNER_PROGRAM_DIRECTORY "/") +
           name;
}

std::string read_available(int descriptor) {
    std::string all;
    std::array<char, 4096> bytes{};
    pollfd request{.fd = descriptor, .events = POLLIN};
    // Polling before each read keeps it from blocking; an end of file or an error also ends the
    // loop.
    for (ssize_t count = 0; ::poll(&request, 1, 0) > 0 &&
                            (count = ::read(descriptor, bytes.data(), bytes.size())) > 0;)
        all.append(bytes.data(), count);
    return all;
}

}  // namespace test_support
