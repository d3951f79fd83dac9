/*
 * Reads and writes files of comma-separated items through C streams, and replaces or renames whole
 * files. A reader calls begin_item, takes the characters of the item, and calls end_item, which
 * consumes the one separator behind it; the next read therefore starts at the next item. The
 * readers look ahead by a single character through peek. Every access goes through stream_of,
 * which refuses a closed file.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>

#include "platform/file_names.h"
#include "platform/narrowing.h"
#include "platform/number_text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int end_of_text = 26;
// The cut is made after the whole item has been taken from the file, so the surplus is dropped and
// not read as a further item.
constexpr std::size_t longest_number_item = 255;

/// The system reports a missing directory as it does a missing file; the user is told which.
RunError open_error(int system_error, const fs::path& path, std::string_view name) {
    std::error_code ignored;
    // A bare name has an empty parent path, which would count as missing; it is left to the plain
    // error 53.
    if (system_error == ENOENT && path.has_parent_path() &&
        !fs::exists(path.parent_path(), ignored))
        return {ErrorCode::PathNotFound, std::string(name) + ": No such directory"};
    return file_error(system_error, name);
}

OpenFile open_path(const fs::path& path, const char* mode, std::string_view name) {
    OpenFile file{.name = std::string(name)};
    file.stream.reset(std::fopen(path.c_str(), mode));
    if (!file.stream) throw open_error(errno, path, name);
    return file;
}

std::FILE* stream_of(const OpenFile& file) {
    if (!file.stream) throw RunError(ErrorCode::FileNotOpen, file.name + ": The file is not open");
    return file.stream.get();
}

/// The next character, left in the file, or EOF.
int peek(InputFile& file) {
    std::FILE* const stream = stream_of(file);
    const int character = std::getc(stream);
    // One character of push-back is all that C guarantees, so nothing here looks further ahead
    // than this.
    if (character != EOF) return std::ungetc(character, stream);
    if (std::ferror(stream) != 0) throw file_error(errno, file.name);
    return EOF;
}

// Call this only after peek has shown a character: at the end of the file, EOF would turn into an
// ordinary char.
char take(InputFile& file) {
    return static_cast<char>(std::getc(stream_of(file)));
}

bool next_is_one_of(InputFile& file, std::string_view characters) {
    const int next = peek(file);
    return next != EOF && characters.find(static_cast<char>(next)) != std::string_view::npos;
}

bool skip_one_of(InputFile& file, std::string_view characters) {
    if (!next_is_one_of(file, characters)) return false;
    take(file);
    return true;
}

void skip_all_of(InputFile& file, std::string_view characters) {
    while (skip_one_of(file, characters)) {
    }
}

void skip_byte_order_mark(InputFile& file) {
    if (!skip_one_of(file, "\xEF")) return;
    // A partial mark is ordinary text, and up to two bytes of it are already taken, more than can
    // be pushed back. Rewinding is right only because this runs straight after opening.
    if (!skip_one_of(file, "\xBB") || !skip_one_of(file, "\xBF")) std::rewind(stream_of(file));
}

void begin_item(InputFile& file) {
    // Only spaces are passed over, not line ends, so an empty line reads as one empty item.
    skip_all_of(file, " ");
    if (at_end_of_file(file))
        throw RunError(ErrorCode::ReadPastEnd, file.name + ": The file ends too soon");
}

// Takes one comma or one line end (CR, LF or both), never two separators, so that "1,,2" keeps its
// empty middle item.
void end_item(InputFile& file) {
    skip_all_of(file, " \t");
    file.after_comma = skip_one_of(file, ",");
    if (file.after_comma) return;
    skip_one_of(file, "\r");
    skip_one_of(file, "\n");
}

// Tabs are dropped wherever they stand. Spaces stay unless they are delimiters, so an unquoted
// text keeps those at its end.
std::string take_unquoted(InputFile& file, std::string_view delimiters) {
    std::string text;
    while (!at_end_of_file(file) && !next_is_one_of(file, delimiters))
        if (const char character = take(file); character != '\t') text += character;
    return text;
}

std::string take_quoted(InputFile& file) {
    std::string text;
    // Within quotes, commas, line ends and character 26 are part of the text. Without a closing
    // quote, the text runs to the physical end of the file.
    while (peek(file) != EOF && !skip_one_of(file, "\""))
        text += take(file);
    return text;
}

double read_number_that(bool (*fits)(double), InputFile& file) {
    const double value = read_number(file);
    if (!fits(value)) throw RunError(ErrorCode::Overflow, file.name + ": A number is too large");
    return value;
}

/// One at a time, since any member may keep the group and only root the owner. What is refused
/// stays as it is for a new file.
void copy_access(const struct stat& old, int descriptor) {
    // An id of -1 leaves that id unchanged, so each call sets just one. The mask 0777 carries over
    // the read, write and execute bits but not set-user-id and the like.
    std::ignore = ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    ::fchmod(descriptor, old.st_mode & 0777);
    std::ignore = ::fchown(descriptor, old.st_uid, static_cast<gid_t>(-1));
}

}  // namespace

InputFile open_for_reading(std::string_view name) {
    return open_for_reading(RealFile{resolve_file_name(name), std::string(name)});
}

InputFile open_for_reading(const RealFile& file) {
    InputFile input{open_path(file.path, "rb", file.name)};
    skip_byte_order_mark(input);
    return input;
}

OutputFile open_for_writing(std::string_view name) {
    return {open_path(resolve_file_name(name), "wb", name)};
}

OutputFile open_for_appending(std::string_view name) {
    return {open_path(resolve_file_name(name), "ab", name)};
}

void close_file(OpenFile& file) {
    // release gives up the stream before the result is known, so a failed close is not repeated by
    // the destructor. Closing twice does nothing.
    if (file.stream && std::fclose(file.stream.release()) != 0) throw file_error(errno, file.name);
}

// Writes to a draft beside the target and renames it at the very end, so that a reader of the name
// sees either the old content or the complete new one.
void replace_file(std::string_view name, const std::function<void(OutputFile&)>& write) {
    fs::path target = resolve_file_name(name);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        // Renaming would get round what protects the old file, or put a file in place of a link.
        if (!S_ISREG(old.st_mode))
            throw RunError(ErrorCode::BadFileName, std::string(name) + ": Not a file");
        if (::access(target.c_str(), W_OK) != 0) throw file_error(errno, name);
        std::error_code error;
        // For a link this gives the file it leads to, so the rename below replaces that file and
        // leaves the link in place.
        target = fs::canonical(target, error);
        if (error) throw file_error(error.value(), name);
    }

    // The draft must be in the target's own directory, because a rename cannot cross file systems.
    // The process number keeps the drafts of two running processes apart.
    const fs::path draft = target.parent_path() / (".draft-" + std::to_string(::getpid()));
    ::unlink(draft.c_str());
    // The "x" makes opening fail if the name exists, rather than write into another file or
    // through a link.
    OutputFile file{open_path(draft, "wbx", name)};
    try {
        const int descriptor = ::fileno(stream_of(file));
        if (exists) copy_access(old, descriptor);
        write(file);
        // The data must reach the disk before the rename; otherwise a crash could leave the name
        // on an incomplete file. fsync sees only what has left the stream's buffer, which
        // write_bytes empties at each call.
        if (::fsync(descriptor) != 0) throw file_error(errno, name);
        close_file(file);
        if (std::rename(draft.c_str(), target.c_str()) != 0) throw file_error(errno, name);
    } catch (...) {
        ::unlink(draft.c_str());
        // Restart and ProgramEnd pass through here as well as errors, so leaving `write` by any
        // exception removes the draft.
        throw;
    }
}

void rename_file(std::string_view old_name, std::string_view new_name) {
    const fs::path from = resolve_file_name(old_name);
    const fs::path to = resolve_file_name(new_name);
    // Checked first so that a missing source is reported under the old name; later failures are
    // reported under the new one.
    if (::access(from.c_str(), F_OK) != 0) throw open_error(errno, from, old_name);

    // The system tests for an existing target and renames in one step, so no file can appear in
    // between.
    int result = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    // Some network file systems lack that call; a new link never replaces a file either.
    if (result != 0 && errno == EINVAL && (result = ::link(from.c_str(), to.c_str())) == 0)
        result = ::unlink(from.c_str());
    if (result != 0) throw open_error(errno, to, new_name);
}

FileItem::FileItem(double number) : form_(number_text(number)) {
    if (form_.starts_with(' ')) form_.erase(0, 1);
}

void write_record(OutputFile& file, std::initializer_list<FileItem> items) {
    std::string line;
    // An empty line marks the first item. Even an empty text has the form of two quotes, so the
    // test holds: "NORTH" and "" give "NORTH","".
    for (const FileItem& item : items)
        line += line.empty() ? item.form() : ',' + item.form();
    write_bytes(file, line + "\r\n");
}

void write_bytes(OutputFile& file, std::string_view bytes) {
    std::FILE* const stream = stream_of(file);
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() ||
        std::fflush(stream) != 0)
        throw file_error(errno, file.name);
}

std::string read_text(InputFile& file) {
    begin_item(file);
    std::string text = skip_one_of(file, "\"") ? take_quoted(file) : take_unquoted(file, ",\r\n");
    end_item(file);
    return text;
}

double read_number(InputFile& file) {
    begin_item(file);
    // A space ends a number, though not a text: "12 7" reads as two items, 12 and then 7.
    const std::string text = take_unquoted(file, ", \r\n").substr(0, longest_number_item);
    end_item(file);
    return number_from_text(text);
}

float read_single(InputFile& file) {
    return to_single(read_number_that(fits_single, file));
}

int read_int16(InputFile& file) {
    return to_int16(read_number_that(fits_int16, file));
}

void require_item_on_line(InputFile& file) {
    skip_all_of(file, " \t");
    // The line end stays in the file. At the end of the file this passes, and the next reader
    // raises error 62 itself.
    if (next_is_one_of(file, "\r\n"))
        throw RunError(ErrorCode::ReadPastEnd, file.name + ": A line ends where an item is due");
}

bool at_end_of_file(InputFile& file) {
    const int next = peek(file);
    // Character 26 is not consumed, so the file stays at its end however often this is asked.
    return next == EOF || next == end_of_text;
}

}  // namespace platform
