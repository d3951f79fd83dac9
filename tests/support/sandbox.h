#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

/// An empty temporary directory that is the current one for as long as this exists.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path directory_;
};

/// Copies the files that an installation provides into the current directory.
void install_data_files();

void write_file(const std::filesystem::path& path, std::string_view bytes);
/// Throws if there is no such file.
std::string read_file(const std::filesystem::path& path);

/// What has been printed, without the line ends.
std::vector<std::string> printed_lines();

}  // namespace test_support
