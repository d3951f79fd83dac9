#pragma once

#include <optional>
#include <string_view>

#include "platform/host/host.h"

namespace platform::host {

struct DecodedKey {
    std::size_t length = 0;    ///< the bytes used up; 0 when more must be waited for
    std::optional<Key> key{};  ///< none for a sequence that means nothing here
    bool is_break = false;
};

/// The first key in what a terminal has sent, when nothing more has come for the time `quiet`.
/// Knows the xterm, tmux, rxvt and Linux-console forms.
DecodedKey decode_key(std::string_view bytes, Seconds quiet);

}  // namespace platform::host
