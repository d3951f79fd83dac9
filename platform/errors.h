#pragma once

#include <stdexcept>
#include <string>

/// The three ways out of a running procedure: RunError, Restart and ProgramEnd.
namespace platform {

enum class ErrorCode {
    IllegalArgument = 5,
    Overflow = 6,
    OutOfMemory = 7,
    IndexOutOfRange = 9,
    FileNotOpen = 52,
    FileNotFound = 53,
    DeviceFailure = 57,
    FileExists = 58,
    ReadPastEnd = 62,
    BadFileName = 64,
    PermissionDenied = 70,
    DriveNotReady = 71,
    PathNotFound = 76,
};

/// A numbered run-time error. what() is its cause in words, with the file's name if it has one.
class RunError : public std::runtime_error {
public:
    RunError(ErrorCode code, const std::string& cause, int place = __builtin_LINE())
        : std::runtime_error(cause), code_(code), place_(place) {}

    ErrorCode code() const { return code_; }
    /// The source line that raised the error.
    int place() const { return place_; }

    bool passes_error_point = false;  ///< see clear_error_point

private:
    ErrorCode code_;
    int place_;
};

/// Esc: abandons everything up to the program's restart point.
struct Restart {};

/// A normal end or the break key; run_program catches it.
struct ProgramEnd {};

/// Runs `guarded`. A RunError inside it abandons it, and `handler` runs in its place.
template <typename Guarded, typename Handler>
auto set_error_point(Guarded&& guarded, Handler&& handler) {
    try {
        return guarded();
    } catch (RunError& error) {
        if (error.passes_error_point) {
            error.passes_error_point = false;
            throw;
        }
    }
    return handler();
}

/// Runs `unguarded` as if the innermost error point had not been set.
template <typename Unguarded>
auto clear_error_point(Unguarded&& unguarded) {
    try {
        return unguarded();
    } catch (RunError& error) {
        error.passes_error_point = true;
        throw;
    }
}

}  // namespace platform
