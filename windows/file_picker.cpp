/*
 * Shows the directory entries that match a pattern in a list window and reports the one chosen.
 * list_entries steps through the search and fills two parallel vectors, the lines to show and the
 * files behind them. browse_list returns a number that indexes both. The name is then cut out of
 * the chosen line by column, which relies on the padded fields that format_dir_entry puts first.
 */
#include "windows/file_picker.h"

#include <algorithm>
#include <vector>

#include "platform/directory.h"
#include "windows/list_browser.h"

namespace windows {
namespace {

using namespace platform;

constexpr std::size_t most_entries = 2000;

/// One line for each file.
struct Entries {
    std::vector<std::string> lines;
    std::vector<RealFile> files;
};

// The line is made from the record of the current match, so it must be stored before the search
// moves on. At the limit the loop ends without another search step.
Entries list_entries(std::string_view pattern, int attribute_mask, int fields,
                     std::string_view separator) {
    Entries entries;
    if (find_first_entry(pattern, attribute_mask).empty()) return entries;
    do {
        entries.lines.push_back(format_dir_entry(fields, separator));
        entries.files.push_back(found_file());
    } while (entries.lines.size() < most_entries && !find_next_entry().empty());
    return entries;
}

/// A line that ends before the field has lost it with its trailing blanks.
std::string field_of(std::string_view line, std::size_t start, std::size_t width) {
    // A start beyond the end would make substr throw; clamped, it gives an empty field.
    const std::string_view field = line.substr(std::min(start, line.size()), width);
    return std::string(field.substr(0, field.find_last_not_of(' ') + 1));
}

// With a separator of one character the name fills columns 0 to 7 and the extension begins at 9.
// The point is added even when the extension is empty.
std::string file_name_in(std::string_view line) {
    return field_of(line, 0, name_width) + '.' + field_of(line, name_width + 1, extension_width);
}

}  // namespace

PickedFile pick_file(WindowRecord window, std::string_view title, bool scroll_bar,
                     std::string_view pattern, int attribute_mask, int fields,
                     std::string_view separator, Attribute highlight) {
    const auto [lines, files] = list_entries(pattern, attribute_mask, fields, separator);
    if (lines.empty()) return {"", window};
    // Moves the bottom frame line up to just below the last entry: with top 5 and three lines it
    // goes to row 9, leaving rows 6 to 8.
    if (window.interior_rows() > std::ssize(lines)) window.bottom = window.top + lines.size() + 1;

    const int chosen =
        browse_list(lines, SortOrder::Ascending, window, title, scroll_bar, highlight);
    if (chosen == nothing_chosen) return {"", window};
    // The list is shown sorted, but the number counts in the unsorted `lines`, so it fits `files`
    // too.
    return {file_name_in(lines[chosen - 1]), window, files[chosen - 1]};
}

}  // namespace windows
