/*
 * Turns the cells of a stored frame into text and colours that a test can compare. Text goes
 * through text_at, which takes rows and columns from 1 and reads the page from 0; the searches,
 * the rows and the printed screen are built on it. Pixels count from 0.
 */
#include "tests/support/screenshot.h"

#include <iomanip>

#include "platform/host/charset.h"

namespace test_support {

using namespace platform;

testing::AssertionResult Screenshot::shows(int row, int column, std::string_view text) const {
    // The rest of the row is read, so a text that would run past the right edge does not match.
    if (text_at(row, column, host::screen_columns + 1 - column).starts_with(text))
        return testing::AssertionSuccess() << *this;
    return testing::AssertionFailure()
           << '"' << text << "\" is not at row " << row << ", column " << column << *this;
}

testing::AssertionResult Screenshot::shows(std::string_view text) const {
    // Rows are searched one at a time, so a text broken over two rows is not found.
    for (int row = 1; row <= host::screen_rows; ++row)
        if (text_at(row, 1, host::screen_columns).find(text) != std::string::npos)
            return testing::AssertionSuccess() << *this;
    return testing::AssertionFailure() << '"' << text << "\" is not on the screen" << *this;
}

std::string Screenshot::text_at(int row, int column, int length) const {
    std::string text;
    // The length counts cells, not bytes: a character outside ASCII takes several bytes in the
    // result.
    for (int i = 0; i < length; ++i)
        host::append_utf8(text,
                          host::unicode_of(frame_.page.cell(row - 1, column - 1 + i).character));
    return text;
}

std::string Screenshot::row(int row) const {
    std::string text = text_at(row, 1, host::screen_columns);
    // In a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole text is erased.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::vector<std::string> Screenshot::area(int top, int left, int bottom, int right) const {
    std::vector<std::string> rows;
    for (int row = top; row <= bottom; ++row)
        rows.push_back(text_at(row, left, right - left + 1));
    return rows;
}

int Screenshot::attribute_at(int row, int column) const {
    return frame_.page.cell(row - 1, column - 1).attribute;
}

Colour Screenshot::colour_at(int row, int column) const {
    return static_cast<Colour>(frame_.page.cell(row - 1, column - 1).foreground());
}

Colour Screenshot::pixel(int x, int y) const {
    return static_cast<Colour>(host::colour_of(frame_.page.pixels.at(y * host::screen_width + x)));
}

std::ostream& operator<<(std::ostream& out, const Screenshot& screen) {
    for (int row = 1; row <= host::screen_rows; ++row)
        out << '\n' << std::setw(2) << row << '|' << screen.row(row);
    return out;
}

}  // namespace test_support
