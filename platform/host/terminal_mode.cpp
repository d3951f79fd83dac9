#include "platform/host/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <string_view>

namespace platform::host {
namespace {

// The alternate screen, no cursor and no wrapping, so that the last cell does not scroll.
constexpr std::string_view entering = "\x1B[?1049h\x1B[?25l\x1B[?7l";
// Clears first, for the terminals that have no alternate screen.
constexpr std::string_view leaving = "\x1B[0m\x1B[2J\x1B[H\x1B[0 q\x1B[?7h\x1B[?25h\x1B[?1049l";

/// Where a signal handler can reach it.
struct {
    int input = -1;
    int output = -1;
    bool has_settings = false;
    termios settings{};
} terminal;

std::atomic<bool> stop_requested = false;
std::atomic<bool> continued = false;
std::atomic<bool> resized = false;

void send(std::string_view bytes) {
    // Nothing can be done for a terminal that has gone.
    [[maybe_unused]] const ssize_t sent = ::write(terminal.output, bytes.data(), bytes.size());
}

void take_terminal() {
    if (terminal.has_settings) {
        termios raw = terminal.settings;
        raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
        raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
        // Ctrl-C and Ctrl-Z stay signals, but must not cut a control sequence of ours in half.
        raw.c_lflag |= ISIG | NOFLSH;
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(terminal.input, TCSANOW, &raw);
    }
    send(entering);
}

void release_terminal() {
    send(leaving);
    if (!terminal.has_settings) return;
    ::tcflush(terminal.input, TCIFLUSH);  // keys meant for this program must not reach the shell
    ::tcsetattr(terminal.input, TCSANOW, &terminal.settings);
}

void on_crash(int signal) {
    release_terminal();
    std::raise(signal);
}

void on_job_signal(int signal) {
    (signal == SIGTSTP ? stop_requested : signal == SIGCONT ? continued : resized) = true;
}

/// The crash may be that the stack has run out.
void give_handlers_a_stack() {
    static std::array<char, 65536> space;
    stack_t stack{};
    if (::sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) == 0) return;
    stack = {.ss_sp = space.data(), .ss_flags = 0, .ss_size = space.size()};
    ::sigaltstack(&stack, nullptr);
}

}  // namespace

TerminalMode::TerminalMode(int input, int output)
    : crash_signals_({SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT}, on_crash,
                     static_cast<int>(SA_RESETHAND | SA_ONSTACK)),
      job_signals_({SIGTSTP, SIGCONT, SIGWINCH}, on_job_signal, SA_RESTART) {
    give_handlers_a_stack();
    terminal.input = input;
    terminal.output = output;
    terminal.has_settings = ::tcgetattr(input, &terminal.settings) == 0;
    take_terminal();
}

TerminalMode::~TerminalMode() {
    release_terminal();
}

bool TerminalMode::settle_signals() {
    const bool stopping = stop_requested.exchange(false);
    if (stopping) {
        release_terminal();
        const SignalScope really_stop({SIGTSTP}, SIG_DFL);
        std::raise(SIGTSTP);
    }
    const bool resuming = continued.exchange(false) || stopping;
    if (resuming) take_terminal();
    return resized.exchange(false) || resuming;
}

}  // namespace platform::host
