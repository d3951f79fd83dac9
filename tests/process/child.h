#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

/// Tries the condition until it holds. The limit only keeps a broken test from hanging.
bool eventually(const std::function<bool()>& condition);

/// A process in the current directory, with no display unless it is given one. It is killed if it
/// outlives this.
class Child {
public:
    /// `prepare` runs in the new process, before the command takes it over.
    explicit Child(const std::vector<std::string>& command,
                   const std::function<void()>& prepare = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void signal(int number) const;
    /// The exit code, or minus the signal that killed it; none while it runs.
    std::optional<int> status();
    /// The same once it has ended; none if it does not.
    std::optional<int> wait();
    /// What it has written to standard error.
    std::string errors() const;
    /// Whether the command has opened a socket, as it does to reach a display.
    bool has_socket() const;

private:
    int errors_[2]{};
    mutable std::string errors_read_;
    pid_t id_;
    std::optional<int> status_;
};

/// The path of one of the suite's programs, or of "probe" or "late_probe".
std::string program_path(const std::string& name);

/// Everything that can be read from a descriptor without waiting.
std::string read_available(int descriptor);

}  // namespace test_support
