/*
 * Matches a wildcard pattern against the names of one directory and hands out the matches one at a
 * time. find_first_entry collects all matches at once into the machine's search, and
 * find_next_entry steps through them, copying the current one into the machine's record and file.
 * find_record_address and found_file read those copies, so they describe the last entry found,
 * even after the search has run out.
 */
#include "platform/directory.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/file_names.h"
#include "platform/host/charset.h"
#include "platform/machine.h"

namespace platform {
namespace {

// The last point divides the name, so "A.B.C" gives "A.B" and "C". Without a point the extension
// is empty, which "*" still matches: "*.*" finds "README".
std::pair<std::string_view, std::string_view> split_extension(std::string_view name) {
    const std::size_t point = name.rfind('.');
    if (point == std::string_view::npos) return {name, ""};
    return {name.substr(0, point), name.substr(point + 1)};
}

bool wildcards_match(std::u32string_view pattern, std::u32string_view text) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*') return true;
        if (pattern[i] == '?') continue;
        if (i >= text.size() || pattern[i] != text[i]) return false;
    }
    return text.size() <= pattern.size();
}

bool name_matches(std::string_view pattern, std::string_view name) {
    const auto [base_pattern, extension_pattern] = split_extension(pattern);
    const auto [base, extension] = split_extension(name);
    return wildcards_match(name_in_capitals(base_pattern), name_in_capitals(base)) &&
           wildcards_match(name_in_capitals(extension_pattern), name_in_capitals(extension));
}

int attributes_of(const ListedName& name, const struct stat& status) {
    using namespace entry_attribute;
    const int kind = S_ISREG(status.st_mode)   ? archive
                     : S_ISDIR(status.st_mode) ? directory
                                               : entry_attribute::system;
    return kind | (name.real.starts_with('.') ? hidden : 0) |
           ((status.st_mode & S_IWUSR) == 0 ? read_only : 0);
}

FindRecord describe(const ListedName& name, const struct stat& status) {
    // The zeros end the name: a short form has at most 12 characters (8, a point and 3) in its
    // field of 13.
    FindRecord record{};
    const auto store = [&record](int offset, int bytes, std::uint32_t value) {
        for (int i = 0; i < bytes; ++i)
            record[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    std::tm changed{};
    ::localtime_r(&status.st_mtime, &changed);
    // Seven bits hold 0 to 127, so a file from 1975 is dated 1980, and no year goes past 2107.
    const int years_since_1980 = std::clamp(changed.tm_year - 80, 0, 127);

    store(find_offset::attribute, 1, attributes_of(name, status));
    // 13:45:30 becomes 13 * 2048 + 45 * 32 + 15 = 28079; an odd second is lost.
    store(find_offset::time, 2, changed.tm_hour << 11 | changed.tm_min << 5 | changed.tm_sec / 2);
    store(find_offset::date, 2,
          years_since_1980 << 9 | (changed.tm_mon + 1) << 5 | changed.tm_mday);
    store(find_offset::size, 4, std::min<std::int64_t>(status.st_size, UINT32_MAX));
    std::ranges::copy(name.short_form, record.begin() + find_offset::name);
    return record;
}

std::string pattern_directory(std::string_view pattern) {
    // There are no drives here, so "A:" can only be a directory of that name.
    if (pattern.ends_with(':')) return std::string(pattern) + '/';
    return std::string(pattern.substr(0, pattern.find_last_of("/\\") + 1));
}

std::vector<DirectorySearch::Match> find_entries(std::string_view pattern, int mask) {
    using namespace entry_attribute;
    if (pattern.empty() || (mask & volume_label) != 0) return {};
    const std::string prefix = pattern_directory(pattern);
    const std::filesystem::path folder =
        prefix.empty() ? std::filesystem::path() : resolve_file_name(prefix);
    // For "A:" the prefix is "A:/", longer than the pattern itself, hence the minimum. Nothing is
    // left then, and the whole directory is listed.
    pattern.remove_prefix(std::min(prefix.size(), pattern.size()));
    const std::string wanted = pattern.empty() ? "*.*" : host::to_utf8(pattern);
    // The mask only adds kinds: 16 excludes hidden and system entries (2 + 4) but still finds
    // ordinary files beside the directories.
    const int excluded = (hidden | entry_attribute::system | directory) & ~mask;

    std::vector<DirectorySearch::Match> matches;
    for (const ListedName& name : list_names(folder)) {
        struct stat status {};
        // The order matters: attributes_of needs the status that stat fills in. stat follows
        // links, so a link whose target is missing is left out.
        if ((name_matches(wanted, name.real) || name_matches(wanted, name.short_form)) &&
            ::stat((folder / name.real).c_str(), &status) == 0 &&
            (attributes_of(name, status) & excluded) == 0)
            matches.push_back(
                {describe(name, status),
                 {folder / name.real, host::from_utf8(name.real).value_or(name.short_form)}});
    }
    return matches;
}

}  // namespace

std::string find_first_entry(std::string_view pattern, int attribute_mask) {
    // A RunError, such as for a control character in the directory part, becomes an empty search.
    // The caller then gets an empty name, and find_next_entry does not raise error 5.
    machine().search =
        set_error_point([&] { return DirectorySearch{find_entries(pattern, attribute_mask)}; },
                        [] { return DirectorySearch{}; });
    return find_next_entry();
}

std::string find_next_entry() {
    Machine& running = machine();
    if (!running.search)
        throw RunError(ErrorCode::IllegalArgument, "no directory search has been started");
    DirectorySearch& search = *running.search;
    if (search.next == search.matches.size()) return "";
    const DirectorySearch::Match& match = search.matches[search.next++];
    running.find_record = match.record;
    running.found_file = match.file;
    return reinterpret_cast<const char*>(&running.find_record[find_offset::name]);
}

const FindRecord* find_record_address() {
    return &machine().find_record;
}

RealFile found_file() {
    return machine().found_file;
}

}  // namespace platform
