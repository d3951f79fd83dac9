#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/process/child.h"

namespace test_support {

/// A real program in its window on an X server of its own. The server's screen is 640 by 480, so
/// the window fills it.
class WindowRun {
public:
    explicit WindowRun(const std::string& program);
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    /// Key names as xdotool knows them, such as "Return" and "ctrl+Left".
    void press(const std::vector<std::string>& keys) const;
    void resize(int width, int height) const;
    /// Asks the window to close, as a window manager does for its close button.
    void close() const;

    /// The colour, 0xRRGGBB, of a point of the server's screen.
    std::uint32_t colour_at(int x, int y) const;
    Child& process() { return *process_; }
    Child& server() { return *server_; }
    /// For the `prepare` of another process that is to use this server.
    void use_display() const;

private:
    void xdotool(std::vector<std::string> arguments) const;

    std::optional<Child> server_;
    std::string display_;
    std::optional<Child> process_;
};

}  // namespace test_support
