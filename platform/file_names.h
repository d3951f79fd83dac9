#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

/// The suite's file names ignore case and fit 8.3; the file system's need do neither.
namespace platform {

struct ListedName {
    std::string real;
    std::string short_form;  ///< the real name if that fits 8.3, else such as NORTHE~1.DAT
};

/// The names of a directory, sorted; none if it cannot be read.
std::vector<ListedName> list_names(const std::filesystem::path& directory);

/// The characters of a name of the file system, in capitals: the form in which names are compared.
/// A byte that is not UTF-8 counts as a character that equals only itself.
std::u32string name_in_capitals(std::string_view real_name);

/// The file that a name stands for: the exact name first, else one that differs only in case or
/// has this short form, else a file yet to be made. Both slashes separate directories and a
/// trailing point is dropped. An empty name, or one with a control character, is error 64.
std::filesystem::path resolve_file_name(std::string_view name);

/// The error for an errno value met at this file.
RunError file_error(int system_error, std::string_view name, int place = __builtin_LINE());

}  // namespace platform
