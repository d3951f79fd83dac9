#include "platform/host/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <string_view>
#include <vector>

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

std::atomic<bool> holds_terminal = false;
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
        // In the background this stops the program until it is brought forward, or a break comes.
        if (::tcsetattr(terminal.input, TCSANOW, &raw) != 0 && errno == EINTR) return;
    }
    holds_terminal = true;
    send(entering);
}

bool in_background() {
    const pid_t foreground = ::tcgetpgrp(terminal.input);
    return foreground > 0 && foreground != ::getpgrp();
}

void release_terminal() {
    if (!holds_terminal) return;
    send(leaving);
    // In the background the settings are the shell's, and to touch them would stop the program.
    if (terminal.has_settings && !in_background()) {
        ::tcflush(terminal.input,
                  TCIFLUSH);  // keys meant for this program must not reach the shell
        ::tcsetattr(terminal.input, TCSANOW, &terminal.settings);
    }
    holds_terminal = false;
}

/// The crashes, and every other signal that would end the process as things stand.
std::vector<int> fatal_signals() {
    std::vector<int> signals = {SIGALRM,   SIGUSR1, SIGUSR2, SIGXCPU, SIGTRAP,  SIGSYS,
                                SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        signals.push_back(signal);
    std::erase_if(signals, [](int signal) {
        struct sigaction action {};
        return ::sigaction(signal, nullptr, &action) != 0 || action.sa_handler != SIG_DFL;
    });
    signals.insert(signals.end(), {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT});
    return signals;
}

void on_fatal_signal(int signal) {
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
    : fatal_signals_(fatal_signals(), on_fatal_signal, static_cast<int>(SA_RESETHAND | SA_ONSTACK)),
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

void TerminalMode::stop_if_asked() {
    if (!stop_requested.exchange(false)) return;
    release_terminal();
    const SignalScope really_stop({SIGTSTP}, SIG_DFL);
    std::raise(SIGTSTP);
}

bool TerminalMode::resume_if_disturbed() {
    const bool resuming = continued.exchange(false) || !holds_terminal;
    if (resuming) take_terminal();
    return resized.exchange(false) || resuming;
}

}  // namespace platform::host
