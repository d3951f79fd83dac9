/*
 * Finds the path that a caller's file name stands for, and turns errno values into numbered
 * errors. resolve_file_name walks the name one directory at a time; resolve_in tries the exact
 * spelling at each step and only then compares against list_names. Short forms are not stored on
 * disk: list_names works them out from the sorted listing each time, so they depend on which other
 * names the directory holds.
 */
#include "platform/file_names.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>

#include "platform/host/charset.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t longest_base = 8;
constexpr std::size_t longest_extension = 3;

/// Covers the alphabets of which the keyboard has letters: Latin-1 and Greek.
char32_t capital_of(char32_t letter) {
    // The capital of this letter lies outside Latin-1; subtracting 32 as below would give U'ß'.
    if (letter == U'ÿ') return U'Ÿ';
    // In these ranges a capital stands 32 below its small letter. The two exceptions have none
    // there: 32 below the division sign is the multiplication sign, and below the final sigma is
    // no character.
    const bool is_small = (letter >= U'a' && letter <= U'z') ||
                          (letter >= U'à' && letter <= U'þ' && letter != U'÷') ||
                          (letter >= U'α' && letter <= U'ω' && letter != U'ς');
    return is_small ? letter - (U'a' - U'A') : letter;
}

bool is_short_name_character(char character) {
    constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&'()-@^_`{}~";
    return allowed.find(upper_case(character)) != std::string_view::npos;
}

bool fits_short_form(std::string_view name) {
    const auto fits = [](std::string_view part, std::size_t longest) {
        return !part.empty() && part.size() <= longest &&
               std::ranges::all_of(part, is_short_name_character);
    };
    // Splitting at the first point makes "A.B.C" fail, since the second point is not allowed in an
    // extension. "NAME." and ".profile" fail too, as one part is empty.
    const std::size_t point = name.find('.');
    return fits(name.substr(0, point), longest_base) &&
           (point == std::string_view::npos || fits(name.substr(point + 1), longest_extension));
}

std::string shortened(std::string_view part, std::size_t longest) {
    std::string result;
    for (const char character : part)
        if (character != ' ' && character != '.' && result.size() < longest)
            result += is_short_name_character(character) ? upper_case(character) : '_';
    return result;
}

void give_short_forms(std::vector<ListedName>& names) {
    // All real names are reserved first, so a made-up short form cannot hide a file that really
    // has that name.
    std::set<std::u32string> taken;
    for (const ListedName& name : names)
        taken.insert(name_in_capitals(name.real));

    std::map<std::string, int> last_numbers;
    for (ListedName& name : names) {
        if (fits_short_form(name.real)) continue;
        // A leading point starts no extension here: ".profile" has the stem ".profile" and becomes
        // "PROFIL~1".
        const fs::path path = name.real;
        // Two of the eight places are kept for the tail, "~" and one digit.
        const std::string base = shortened(path.stem().native(), longest_base - 2);
        std::string extension = shortened(path.extension().native(), longest_extension);
        if (!extension.empty()) extension.insert(0, ".");

        // Names that shorten alike share one counter, so each continues from the last number used
        // instead of trying again from 1.
        int& number = last_numbers[base + extension];
        do {
            const std::string tail = '~' + std::to_string(++number);
            // A longer tail takes its room from the base: the ninth "NORTHE~9.DAT" is followed by
            // "NORTH~10.DAT".
            name.short_form =
                base.substr(0, longest_base - tail.size()).append(tail).append(extension);
        } while (!taken.insert(name_in_capitals(name.short_form)).second);
    }
}

fs::path resolve_in(const fs::path& directory, const std::string& name) {
    std::error_code ignored;
    // symlink_status looks at the link itself, so a link with a missing target still counts as an
    // existing name.
    if (fs::exists(fs::symlink_status(directory / name, ignored))) return directory / name;
    const std::u32string wanted = name_in_capitals(name);
    // With several candidates the first in sorted order wins, for example "DATA" before "Data"
    // when "data" is asked for.
    for (const ListedName& listed : list_names(directory))
        if (name_in_capitals(listed.real) == wanted ||
            name_in_capitals(listed.short_form) == wanted)
            return directory / listed.real;
    return directory / name;
}

ErrorCode code_of(int system_error) {
    switch (system_error) {
        case ENOENT: return ErrorCode::FileNotFound;
        case ENOTDIR: return ErrorCode::PathNotFound;
        case EEXIST: return ErrorCode::FileExists;
        case ENAMETOOLONG:
        case EILSEQ:
        case EISDIR: return ErrorCode::BadFileName;
        case EACCES:
        case EPERM:
        case EROFS: return ErrorCode::PermissionDenied;
        case ENODEV:
        case ENXIO: return ErrorCode::DriveNotReady;
        default: return ErrorCode::DeviceFailure;
    }
}

}  // namespace

std::vector<ListedName> list_names(const fs::path& directory) {
    std::vector<ListedName> names;
    std::error_code error;
    // An error while reading ends the loop and keeps the names read so far. An empty path stands
    // for the current directory.
    for (fs::directory_iterator entry(directory.empty() ? "." : directory, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename();
        names.push_back({name, name});
    }
    // Directory order is unspecified; sorting gives an unchanged directory the same short forms at
    // every listing.
    std::ranges::sort(names, {}, &ListedName::real);
    give_short_forms(names);
    return names;
}

std::u32string name_in_capitals(std::string_view real_name) {
    std::u32string name = host::characters_of(real_name);
    std::ranges::transform(name, name.begin(), capital_of);
    return name;
}

fs::path resolve_file_name(std::string_view name) {
    const auto is_control = [](unsigned char character) {
        return character < ' ' || character == 127;
    };
    if (name.empty() || std::ranges::any_of(name, is_control))
        throw RunError(ErrorCode::BadFileName,
                       '"' + std::string(name) + "\" is not a valid file name");

    std::string spelling = host::to_utf8(name);
    std::ranges::replace(spelling, '\\', '/');
    fs::path resolved;
    for (std::string step : fs::path(spelling)) {
        // Only one trailing point goes, so "REPORT." means "REPORT", while the steps "." and ".."
        // keep their meaning.
        if (step.ends_with('.') && step != "." && step != "..") step.pop_back();
        resolved = resolve_in(resolved, step);
    }
    return resolved;
}

RunError file_error(int system_error, std::string_view name, int place) {
    return {code_of(system_error), std::string(name) + ": " + std::strerror(system_error), place};
}

}  // namespace platform
