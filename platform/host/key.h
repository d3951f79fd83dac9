#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// One key press: a character, or the scan code of an extended key.
struct Key {
    std::uint8_t code = 0;
    bool extended = false;

    /// The key text: the character alone, or character 0 and the scan code.
    std::string text() const {
        const char character = static_cast<char>(code);
        return extended ? std::string{'\0', character} : std::string{character};
    }

    bool operator==(const Key&) const = default;
};

namespace keys {

inline constexpr Key backspace{8};
inline constexpr Key tab{9};
inline constexpr Key enter{13};
inline constexpr Key ctrl_t{20};
inline constexpr Key ctrl_y{25};
inline constexpr Key escape{27};
inline constexpr Key ctrl_backspace{127};

inline constexpr Key shift_tab{15, true};
inline constexpr Key home{71, true};
inline constexpr Key up{72, true};
inline constexpr Key page_up{73, true};
inline constexpr Key left{75, true};
inline constexpr Key right{77, true};
inline constexpr Key end{79, true};
inline constexpr Key down{80, true};
inline constexpr Key page_down{81, true};
inline constexpr Key insert{82, true};
inline constexpr Key del{83, true};
inline constexpr Key ctrl_left{115, true};
inline constexpr Key ctrl_right{116, true};
inline constexpr Key ctrl_end{117, true};
inline constexpr Key ctrl_home{119, true};

/// F1 to F10.
constexpr Key function_key(int number) {
    return {static_cast<std::uint8_t>(58 + number), true};
}

}  // namespace keys
}  // namespace platform
