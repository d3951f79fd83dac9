#include "platform/host/sdl/window_host.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/host/live_host.h"
#include "platform/host/pixel_picture.h"
#include "platform/host/sdl/speaker.h"
#include "platform/host/sdl/window_keys.h"

namespace platform::host {
namespace {

constexpr Seconds blink_period{0.8};
constexpr std::chrono::milliseconds poll_interval{8};  ///< half a frame
constexpr unsigned seconds_to_end_in_order = 2;

/// The picture's pixels are taller than wide: it fills a 4:3 display.
constexpr int height_for(int width) {
    return width * 3 / 4;
}

/// Starts SDL and stops it again.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_Init(SDL_INIT_VIDEO);
        // X11 takes the pixels as they are, which spares loading a 3D driver.
        if (driver() == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    static std::string_view driver() {
        const char* const name = SDL_GetCurrentVideoDriver();
        return name != nullptr ? name : "";
    }
};

SDL_Window* create_window() {
    // SDL also succeeds with drivers that nobody can see.
    if (Video::driver() != "x11" && Video::driver() != "wayland") return nullptr;
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    int width = 2 * screen_width;
    while (width > screen_width && (width > desktop.w || height_for(width) > desktop.h * 19 / 20))
        width -= screen_width / 2;
    SDL_Window* const window =
        SDL_CreateWindow("Mobile Network Planner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         width, height_for(width), SDL_WINDOW_RESIZABLE);
    if (window != nullptr) SDL_SetWindowMinimumSize(window, screen_width, height_for(screen_width));
    return window;
}

/// The display libraries wait through any signal for a display that does not answer, so that
/// nobody comes to look at the break flag.
void leave_at_once(int /*signal*/) {
    std::_Exit(0);
}

class WindowHost final : public LiveHost {
public:
    WindowHost() {
        const SignalScope nothing_to_save_yet = on_break_signals(leave_at_once);
        video_.emplace();
        window_.reset(create_window());
    }

    bool is_open() const { return window_ != nullptr; }

    void show(const Frame& frame) override {
        frame_ = frame;
        blink_start_ = now();
        redraw();
    }

    void sound(double hertz, Seconds length) override { speaker_.play(hertz, length); }

private:
    /// A display can also fall silent later, so the orderly end is given only so long.
    static void break_or_leave(int /*signal*/) {
        request_break();
        std::signal(SIGALRM, leave_at_once);
        ::alarm(seconds_to_end_in_order);
    }

    /// Polls, because SDL's own waits send the window a wake-up message over a second connection.
    /// A busy X server may come to it after the window has gone, and that error kills the program.
    void handle_events(std::chrono::milliseconds patience) override {
        bool idle = true;
        for (SDL_Event event; SDL_PollEvent(&event) != 0; idle = false)
            handle(event);
        if (!enlarger_ || (is_lit() != drawn_lit_ && has_blinking(frame_))) redraw();
        if (idle) std::this_thread::sleep_for(std::min(patience, poll_interval));
    }

    void handle(const SDL_Event& event) {
        if (is_break(event)) request_break();
        for (const Key key : keys_of(event))
            add_key(key);
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            enlarger_.reset();
    }

    bool is_lit() const { return std::fmod((now() - blink_start_) / blink_period, 1) < 0.5; }

    void redraw() {
        SDL_Surface* const surface = SDL_GetWindowSurface(window_.get());
        if (surface == nullptr) return;
        const bool afresh = !enlarger_;
        if (afresh) {
            const int width = std::max(std::min(surface->w, surface->h * 4 / 3), 4);
            enlarger_.emplace(width, height_for(width));
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        }
        drawn_lit_ = is_lit();
        const SDL_Rect changed =
            copy_to(surface, enlarger_->update(to_pixel_picture(frame_, drawn_lit_)));
        if (afresh)
            SDL_UpdateWindowSurface(window_.get());
        else if (changed.h > 0)
            SDL_UpdateWindowSurfaceRects(window_.get(), &changed, 1);
    }

    /// Centres the picture in the window, and gives the part of the window that changed.
    SDL_Rect copy_to(SDL_Surface* surface, Enlarger::Rows rows) {
        const int width = enlarger_->width();
        SDL_Surface* const picture = SDL_CreateRGBSurfaceWithFormatFrom(
            enlarger_->pixels().data(), width, enlarger_->height(), 32,
            width * static_cast<int>(sizeof(Rgb)), SDL_PIXELFORMAT_RGB888);
        const SDL_Rect from{0, rows.first, width, rows.count};
        SDL_Rect to{(surface->w - width) / 2, (surface->h - enlarger_->height()) / 2 + rows.first,
                    0, 0};
        SDL_BlitSurface(picture, &from, surface, &to);
        SDL_FreeSurface(picture);
        return to;
    }

    // First, since closing the window waits for the display too.
    SignalScope breaks_with_deadline_ = on_break_signals(break_or_leave);
    std::optional<Video> video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    Speaker speaker_;
    Frame frame_;
    std::optional<Enlarger> enlarger_;  ///< dropped when the whole window must be drawn again
    Seconds blink_start_{};
    bool drawn_lit_ = true;
};

bool is_set(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::unique_ptr<Host> open_window_host() {
    // Without these SDL would take over the Linux console, or complain on the terminal.
    if (!is_set("DISPLAY") && !is_set("WAYLAND_DISPLAY")) return nullptr;
    auto host = std::make_unique<WindowHost>();
    if (!host->is_open()) return nullptr;
    return host;
}

}  // namespace platform::host
