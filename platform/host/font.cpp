#include "platform/host/font.h"

namespace platform::host {

const Glyph& glyph_of(std::uint8_t character) {
    // Terminus Font by Dimitar Toshkov Zhekov (SIL Open Font License 1.1), embedded by the build.
    static constexpr Glyph glyphs[256] = {
#include "glyphs.inc"
    };
    return glyphs[character];
}

}  // namespace platform::host
