#pragma once

#include <gtest/gtest.h>
#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/process/child.h"

namespace test_support {

/// A real program on a pseudo-terminal, with just enough of a terminal to read its screen.
class TerminalRun {
public:
    explicit TerminalRun(const std::string& program, int rows = 25,
                         const std::function<void()>& prepare = {});
    ~TerminalRun();
    TerminalRun(const TerminalRun&) = delete;
    TerminalRun& operator=(const TerminalRun&) = delete;

    /// Sends bytes as a terminal would.
    void type(std::string_view bytes);
    /// Also blanks the terminal, so that only a full repaint brings the picture back.
    void resize(int rows);

    /// Waits for the text to appear.
    testing::AssertionResult shows(std::string_view text);
    /// Waits for the program to end with that status, and to leave the terminal as it found it.
    testing::AssertionResult ends_with(int status);

    std::string row(int row);
    /// Every byte that the program has sent.
    const std::string& output();
    Child& process() { return *process_; }

private:
    void interpret();
    void obey(std::string_view parameters, char command);
    std::string screen();

    int master_ = -1;
    int slave_ = -1;
    termios settings_before_{};
    std::optional<Child> process_;
    std::string output_;
    std::size_t interpreted_ = 0;
    std::vector<std::u32string> rows_;
    std::size_t row_ = 0;
    std::size_t column_ = 0;
    bool on_alternate_screen_ = false;
    bool cursor_hidden_ = false;
};

}  // namespace test_support
