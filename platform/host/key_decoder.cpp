#include "platform/host/key_decoder.h"

#include <algorithm>

#include "platform/host/charset.h"

namespace platform::host {
namespace {

using namespace keys;

/// A sequence arrives in one piece, so an Esc that nothing follows this soon is the key itself.
constexpr Seconds escape_patience{0.05};
/// A sequence that has visibly begun is given longer, for slow links.
constexpr Seconds sequence_patience{0.5};
constexpr std::size_t longest_sequence = 256;
constexpr char ctrl_c = 3;
constexpr char esc = 27;

struct Dialects {
    Key key;
    std::string_view sequences[4];  ///< what follows the Esc
};

// Esc and a digit is Alt with that digit, for terminals that keep function keys for themselves.
constexpr Dialects dialects[] = {
    {up, {"[A", "OA"}},
    {down, {"[B", "OB"}},
    {right, {"[C", "OC"}},
    {left, {"[D", "OD"}},
    {home, {"[H", "OH", "[1~", "[7~"}},
    {end, {"[F", "OF", "[4~", "[8~"}},
    {insert, {"[2~"}},
    {del, {"[3~"}},
    {page_up, {"[5~"}},
    {page_down, {"[6~"}},
    {enter, {"OM"}},
    {shift_tab, {"[Z", "\t"}},
    {ctrl_right, {"[1;5C", "[5C", "Oc"}},
    {ctrl_left, {"[1;5D", "[5D", "Od"}},
    {ctrl_home, {"[1;5H", "[1;5~", "[7^"}},
    {ctrl_end, {"[1;5F", "[4;5~", "[8^"}},
    {ctrl_backspace, {"\x7F", "\b"}},
    {function_key(1), {"1", "[11~", "[[A", "OP"}},
    {function_key(2), {"2", "[12~", "[[B", "OQ"}},
    {function_key(3), {"3", "[13~", "[[C", "OR"}},
    {function_key(4), {"4", "[14~", "[[D", "OS"}},
    {function_key(5), {"5", "[15~", "[[E"}},
    {function_key(6), {"6", "[17~"}},
    {function_key(7), {"7", "[18~"}},
    {function_key(8), {"8", "[19~"}},
    {function_key(9), {"9", "[20~"}},
    {function_key(10), {"0", "[21~"}},
};

std::optional<Key> key_of(std::string_view sequence) {
    for (const Dialects& entry : dialects)
        if (std::ranges::count(entry.sequences, sequence) > 0) return entry.key;
    return std::nullopt;
}

/// The length of what follows an Esc; 0 while it is incomplete.
std::size_t sequence_length(std::string_view bytes) {
    const bool has_parameters = bytes[0] == '[' || bytes[0] == 'O';
    const bool is_string = std::string_view("]P^_").find(bytes[0]) != std::string_view::npos;
    if (!has_parameters && !is_string) return first_utf8_character(bytes).length;

    for (std::size_t i = bytes.starts_with("[[") ? 2 : 1; i < bytes.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        if (is_string && byte == '\a') return i + 1;
        // A control code cuts it short; the Esc-backslash that ends a string is swallowed next.
        if (byte < ' ') return i;
        // rxvt ends its shifted keys with a dollar sign.
        if (has_parameters && (byte >= '@' || byte == '$')) return i + 1;
    }
    return 0;
}

DecodedKey swallow_when_stalled(std::string_view bytes, Seconds quiet) {
    return {quiet >= sequence_patience || bytes.size() >= longest_sequence ? bytes.size() : 0};
}

DecodedKey decode_escape(std::string_view bytes, Seconds quiet) {
    // rxvt sends Alt with a sequence as one more Esc in front.
    const std::size_t escapes = std::min(bytes.find_first_not_of(esc), bytes.size());
    if (escapes == bytes.size() && escapes <= 2)
        return quiet >= escape_patience ? DecodedKey{1, escape} : DecodedKey{};
    if (escapes > 2) return {1, escape};

    const std::string_view rest = bytes.substr(escapes);
    if (rest[0] == ctrl_c) return {escapes};
    const std::size_t length = sequence_length(rest);
    if (length == 0) return swallow_when_stalled(bytes, quiet);
    return {escapes + length, escapes == 1 ? key_of(rest.substr(0, length)) : std::nullopt};
}

}  // namespace

DecodedKey decode_key(std::string_view bytes, Seconds quiet) {
    if (bytes.empty()) return {};
    switch (bytes[0]) {
        case esc: return decode_escape(bytes, quiet);
        case 0: return {1};
        case ctrl_c: return {.length = 1, .is_break = true};
        case '\n': return {1, enter};
        case 127: return {1, backspace};
        default: break;
    }
    const auto [length, unicode] = first_utf8_character(bytes);
    if (length == 0) return swallow_when_stalled(bytes, quiet);
    if (unicode < ' ') return {1, Key{static_cast<std::uint8_t>(unicode)}};
    if (const auto code = typed_character(unicode)) return {length, Key{*code}};
    return {length};
}

}  // namespace platform::host
