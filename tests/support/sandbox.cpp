/*
 * Gives a test a directory of its own and helpers that read and write files there by relative
 * name. The current directory belongs to the whole process, so a sandbox moves code on other
 * threads as well.
 */
#include "tests/support/sandbox.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/printer.h"

namespace test_support {

namespace fs = std::filesystem;

Sandbox::Sandbox() {
    std::string name = fs::temp_directory_path() / "planner-test-XXXXXX";
    // mkdtemp writes its choice over the six X in name, so name holds the real path afterwards.
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    directory_ = name;
    fs::current_path(directory_);
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    // The directory is left before it is removed. Errors are dropped, because an exception must
    // not leave a destructor.
    fs::current_path(previous_, ignored);
    fs::remove_all(directory_, ignored);
}

void install_data_files() {
    fs::copy(PLANNER_DATA_DIRECTORY, ".",
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    fs::remove("README.md");
}

void write_file(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("there is no file " + path.string());
    return (std::ostringstream() << file.rdbuf()).str();
}

std::vector<std::string> printed_lines() {
    std::istringstream paper(read_file(platform::printer_file_name));
    std::vector<std::string> lines;
    // Without a carriage return, find gives npos and the whole line is kept; with one, the line is
    // cut just before it.
    for (std::string line; std::getline(paper, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    return lines;
}

}  // namespace test_support
