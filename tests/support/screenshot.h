#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.h"
#include "platform/host/frame.h"

namespace test_support {

/// A frame as a test reads it. Rows and columns count from 1, and texts are UTF-8.
class Screenshot {
public:
    explicit Screenshot(platform::host::Frame frame) : frame_(std::move(frame)) {}

    /// For EXPECT_TRUE: the text stands at this place, or anywhere. A failure prints the screen.
    testing::AssertionResult shows(int row, int column, std::string_view text) const;
    testing::AssertionResult shows(std::string_view text) const;

    std::string text_at(int row, int column, int length) const;
    /// Without its trailing blanks.
    std::string row(int row) const;
    /// The rows of a rectangle of cells, to compare with a picture written out in the test.
    std::vector<std::string> area(int top, int left, int bottom, int right) const;

    int attribute_at(int row, int column) const;
    platform::Colour colour_at(int row, int column) const;
    platform::Colour pixel(int x, int y) const;

    bool is_graphics() const { return frame_.page.is_graphics(); }
    const platform::host::Frame& frame() const { return frame_; }

private:
    platform::host::Frame frame_;
};

std::ostream& operator<<(std::ostream& out, const Screenshot& screen);

}  // namespace test_support
