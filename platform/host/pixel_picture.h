#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/host/frame.h"

namespace platform::host {

/// 0x00RRGGBB
using Rgb = std::uint32_t;

/// The 640 by 350 picture of a frame. The cursor and blinking characters show only when `lit`.
std::vector<Rgb> to_pixel_picture(const Frame& frame, bool lit);

/// Whether the picture depends on `lit`.
bool has_blinking(const Frame& frame);

/// Keeps an enlarged copy of the picture. A pixel that straddles two of the picture's is mixed
/// from them by area and all others are exact, so strokes stay crisp and of even weight.
class Enlarger {
public:
    Enlarger(int width, int height);

    struct Rows {
        int first;
        int count;
    };
    /// Redoes only the rows that have changed, and says which they are.
    Rows update(const std::vector<Rgb>& picture);

    int width() const { return static_cast<int>(columns_.size()); }
    int height() const { return static_cast<int>(rows_.size()); }
    std::span<Rgb> pixels() { return enlarged_; }

private:
    struct Source {
        int first;
        int second;
        std::uint32_t second_share;  ///< of 256
    };
    static std::vector<Source> sources(int from_size, int to_size);

    std::vector<Source> columns_;
    std::vector<Source> rows_;
    std::vector<Rgb> picture_;
    std::vector<Rgb> widened_;
    std::vector<Rgb> enlarged_;
};

}  // namespace platform::host
