/*
 * Starts an Xvfb server of its own, runs a program against it and works the window from outside
 * through xdotool and Xlib. The server leaves two files in the current directory: the display
 * number it picked and the memory of its screen, from which pixels are read. Both are found by
 * relative name, so the current directory must not change while the object is in use. Input is
 * only sent here; a caller that wants to see its effect has to poll for it.
 */
#ifdef PLANNER_HAS_WINDOW

#include "tests/process/window_run.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "tests/support/sandbox.h"

namespace test_support {
namespace {

constexpr int width = 640;
constexpr int height = 480;
const std::string title = "Mobile Network Planner";

}  // namespace

WindowRun::WindowRun(const std::string& program) {
    // The file must exist before the server starts, because the child opens it without O_CREAT.
    write_file("display", "");
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-fbdir", ".", "-nocursor",
                                             "-noreset", "-screen", "0", "640x480x24"},
                    [] { ::dup2(::open("display", O_WRONLY), STDOUT_FILENO); });
    // The newline follows the number, so waiting for it keeps a half-written number from being
    // read.
    if (!eventually([] { return read_file("display").ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start: " + server_->errors());
    display_ = ':' + std::to_string(std::stoi(read_file("display")));

    process_.emplace(std::vector{program_path(program)}, [this] { use_display(); });
    xdotool({"search", "--sync", "--onlyvisible", "--name", title, "windowfocus", "--sync"});
}

WindowRun::~WindowRun() {
    process_.reset();
    // A test may have stopped the server with SIGSTOP, and a stopped process acts on SIGTERM only
    // once it is continued; without this the wait below could hang.
    server_->signal(SIGCONT);
    server_->signal(SIGTERM);
    server_->wait();
}

void WindowRun::press(const std::vector<std::string>& keys) const {
    for (const std::string& key : keys)
        xdotool({"key", key});
}

void WindowRun::resize(int new_width, int new_height) const {
    xdotool({"search", "--name", title, "windowsize", std::to_string(new_width),
             std::to_string(new_height)});
}

void WindowRun::close() const {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(display_.c_str()),
                                                                     XCloseDisplay);
    if (!display) throw std::runtime_error("cannot reach " + display_);
    XEvent event{.xclient = {.type = ClientMessage, .format = 32}};
    XClientMessageEvent& request = event.xclient;
    int revert_to = 0;
    // The constructor gave the program's window the focus, so the focused window is the one to
    // ask.
    XGetInputFocus(display.get(), &request.window, &revert_to);
    request.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    request.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // With an empty event mask the event goes to the client that created the window. Closing the
    // display then flushes it out.
    XSendEvent(display.get(), request.window, False, NoEventMask, &event);
}

std::uint32_t WindowRun::colour_at(int x, int y) const {
    // The server keeps its screen in this file, whose last bytes are the pixels.
    std::ifstream screen("Xvfb_screen0", std::ios::binary);
    std::uint32_t pixel = 0;
    // The offset counts back from the end, so the length of the header does not matter: (0, 0)
    // lies 1228800 bytes before the end and (639, 479) lies 4.
    screen.seekg(((y - height) * width + x) * static_cast<int>(sizeof pixel), std::ios::end);
    screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return pixel & 0xFFFFFF;
}

void WindowRun::use_display() const {
    ::setenv("DISPLAY", display_.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The display libraries keep memory to the end of the process.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
}

void WindowRun::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Child tool(arguments, [this] { use_display(); });
    if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
}

}  // namespace test_support

#endif
