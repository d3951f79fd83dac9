#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

/// Sequential text files of comma-separated items. Every failure is a RunError that names the
/// file. Names are read as file_names.h describes.
namespace platform {

/// A file closes when this goes away; after close_file, any use of it is error 52.
struct OpenFile {
    struct Closer {
        void operator()(std::FILE* open) const { std::fclose(open); }
    };
    std::unique_ptr<std::FILE, Closer> stream;
    std::string name;
};
struct InputFile : OpenFile {
    bool after_comma = false;  ///< the last item was ended by one
};
struct OutputFile : OpenFile {};

/// A file that a directory search has found.
struct RealFile {
    std::filesystem::path path;
    /// Without the directory. The short form, where code page 437 cannot spell the real name.
    std::string name;
};

/// Both pass over a UTF-8 byte-order mark, which editors add unseen.
InputFile open_for_reading(std::string_view name);
InputFile open_for_reading(const RealFile& file);
/// Creates the file, or empties it.
OutputFile open_for_writing(std::string_view name);
OutputFile open_for_appending(std::string_view name);
void close_file(OpenFile& file);

/// Lets `write` fill a new file, which then takes the place of any file of that name. If anything
/// fails or interrupts it, the old file stays as it was. The new file has the old one's
/// permissions, and its group and owner as far as the system allows.
void replace_file(std::string_view name, const std::function<void(OutputFile&)>& write);

/// Never replaces a file: a name that exists is error 58.
void rename_file(std::string_view old_name, std::string_view new_name);

/// An item as it stands in a file: a text in quotes, or a number with up to 15 digits.
class FileItem {
public:
    FileItem(double number);
    FileItem(const std::string& text) : form_('"' + text + '"') {}

    const std::string& form() const { return form_; }

private:
    std::string form_;
};

/// One line, ended by CR LF. Nothing is buffered: when this returns, the line is in the file.
void write_record(OutputFile& file, std::initializer_list<FileItem> items);
void write_bytes(OutputFile& file, std::string_view bytes);

/// The next item, wherever the lines are broken; error 62 when none is left.
std::string read_text(InputFile& file);
/// An item that is not a number reads as the number it begins with, or 0.
double read_number(InputFile& file);
/// read_number into 32 bits or a 16-bit integer; error 6, naming the file, when it does not fit.
float read_single(InputFile& file);
int read_int16(InputFile& file);

/// Error 62 when the line ends before the next item begins. The readers would take that for an
/// empty item, and every later item for the one behind it.
void require_item_on_line(InputFile& file);

bool at_end_of_file(InputFile& file);

}  // namespace platform
