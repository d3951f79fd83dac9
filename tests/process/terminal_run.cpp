/*
 * Runs a program on a pseudo-terminal and acts as the terminal at the other end. Output is read
 * without blocking, appended to a full record and interpreted into rows of characters, which the
 * waiting methods search again and again. This side keeps the program's end open too, so the
 * terminal settings can still be read after the program has gone.
 */
#include "tests/process/terminal_run.h"

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "platform/host/charset.h"

namespace test_support {
namespace {

using namespace platform::host;

constexpr int columns = 80;
const std::u32string blank_row(columns, ' ');

}  // namespace

TerminalRun::TerminalRun(const std::string& program, int rows,
                         const std::function<void()>& prepare) {
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error("no pseudo-terminal");
    ::fcntl(master_, F_SETFL, O_NONBLOCK);
    // The size is set before the program starts, so it finds the right one at once.
    resize(rows);
    ::tcgetattr(slave_, &settings_before_);
    // Only a session leader can take a controlling terminal, so setsid comes first; Ctrl+C and
    // Ctrl+Z depend on it. Standard error stays on the pipe.
    process_.emplace(std::vector{program_path(program)}, [&] {
        ::setsid();
        ::ioctl(slave_, TIOCSCTTY, 0);
        ::dup2(slave_, STDIN_FILENO);
        ::dup2(slave_, STDOUT_FILENO);
        ::close(master_);
        // Comes last, so it can replace the streams just set up.
        if (prepare) prepare();
    });
}

TerminalRun::~TerminalRun() {
    // Ends the program while its terminal still exists.
    process_.reset();
    ::close(master_);
    ::close(slave_);
}

void TerminalRun::type(std::string_view bytes) {
    // Reading on keeps a program that answers a long paste from blocking.
    ASSERT_TRUE(eventually([&] {
        output();
        process_->errors();
        // A full terminal takes some of the bytes or none; the rest is tried again on the next
        // round.
        bytes.remove_prefix(std::max<ssize_t>(::write(master_, bytes.data(), bytes.size()), 0));
        return bytes.empty();
    })) << bytes.size()
        << " bytes were not taken";
}

void TerminalRun::resize(int rows) {
    // Takes in what was painted for the old size before the rows are blanked.
    output();
    rows_.assign(rows, blank_row);
    const winsize size{static_cast<unsigned short>(rows), columns};
    ::ioctl(master_, TIOCSWINSZ, &size);
}

testing::AssertionResult TerminalRun::shows(std::string_view text) {
    // Rows are joined by line ends, so the text must lie within one row.
    if (eventually([&] { return screen().find(text) != std::string::npos; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << text << "\" did not appear\n"
                                       << screen() << process_->errors();
}

testing::AssertionResult TerminalRun::ends_with(int status) {
    // Reading on keeps a program that is still painting from blocking.
    const bool left_screen = eventually([&] {
        // The status is taken before the output: once the program has ended, the read that follows
        // gets all it wrote.
        const bool ended = process_->status().has_value();
        output();
        return ended && !on_alternate_screen_ && !cursor_hidden_;
    });
    if (process_->status() != status)
        return testing::AssertionFailure()
               << "the status is " << testing::PrintToString(process_->status()) << '\n'
               << screen() << process_->errors();
    termios settings{};
    ::tcgetattr(slave_, &settings);
    if (!left_screen || settings.c_lflag != settings_before_.c_lflag ||
        settings.c_iflag != settings_before_.c_iflag)
        return testing::AssertionFailure() << "the terminal was not restored";
    return testing::AssertionSuccess();
}

std::string TerminalRun::row(int row) {
    output();
    std::string text;
    for (const char32_t character : rows_.at(row - 1))
        append_utf8(text, character);
    // In a blank row nothing is found, and npos + 1 is 0, so the whole text is erased.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string TerminalRun::screen() {
    std::string text;
    for (int number = 1; number <= std::ssize(rows_); ++number)
        text += row(number) + '\n';
    return text;
}

const std::string& TerminalRun::output() {
    output_ += read_available(master_);
    interpret();
    return output_;
}

void TerminalRun::interpret() {
    while (interpreted_ < output_.size()) {
        const std::string_view rest = std::string_view(output_).substr(interpreted_);
        if (rest[0] == '\033') {
            // The search skips the escape and the bracket. If the final letter has not arrived,
            // the sequence waits for more output.
            const std::size_t end = rest.find_first_not_of("0123456789;? ", 2);
            if (end == std::string_view::npos) return;
            obey(rest.substr(2, end - 2), rest[end]);
            interpreted_ += end + 1;
            continue;
        }
        const auto [length, character] = first_utf8_character(rest);
        if (length == 0) return;
        // Control characters and whatever passes the right edge are consumed but not drawn; lines
        // do not wrap.
        if (character >= ' ' && row_ < rows_.size() && column_ < columns)
            rows_[row_][column_++] = character;
        interpreted_ += length;
    }
}

void TerminalRun::obey(std::string_view parameters, char command) {
    if (parameters == "?1049") on_alternate_screen_ = command == 'h';
    if (parameters == "?25") cursor_hidden_ = command == 'l';
    if (command == 'J') std::ranges::fill(rows_, blank_row);
    if (command == 'H' && !parameters.empty()) {
        // stoi stops at the semicolon: "3;5" gives row 2 and column 4, counted from 0.
        row_ = std::stoi(std::string(parameters)) - 1;
        column_ = std::stoi(std::string(parameters.substr(parameters.find(';') + 1))) - 1;
    }
}

}  // namespace test_support
