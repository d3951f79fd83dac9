#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/directory.h"
#include "platform/files.h"
#include "platform/host/host.h"
#include "platform/screen.h"

namespace platform {

struct PrinterState {
    std::optional<OutputFile> file{};  ///< opened by the first line that is printed
    std::string line{};                ///< not yet sent
    bool has_printed = false;
};

struct RandomState {
    std::uint32_t seed = 0xFFFFFFFF;
    double last = 0;
};

struct DirectorySearch {
    struct Match {
        FindRecord record;
        RealFile file;
    };
    std::vector<Match> matches{};
    std::size_t next = 0;
};

/// The state of one program run, and the suite's only global state: while a Machine exists, the
/// free functions of platform/ work on it. Programs never touch it themselves.
class Machine {
public:
    explicit Machine(host::Host& outside);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    const Screen& screen() const { return screen_; }
    /// The screen, for a change that the host must be shown.
    Screen& edit_screen() {
        screen_changed_ = true;
        return screen_;
    }

    /// Brings the display up to date now; every wait begins with this.
    void present();
    /// Serves the host, at most 60 times a second, and ends the program on the break key.
    void check_break();

    host::Host& host;
    std::optional<Key> peeked_key;
    PrinterState printer;
    RandomState random;
    std::optional<DirectorySearch> search;
    FindRecord find_record{};
    RealFile found_file;

private:
    Screen screen_;
    bool screen_changed_ = true;
    host::Seconds next_service_{};
};

Machine& machine();

}  // namespace platform
