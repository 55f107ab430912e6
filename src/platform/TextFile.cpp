#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/DurableFile.h"
#include "platform/basic/Error.h"

namespace platform {

void RaiseFileError(int number, const std::filesystem::path& file, std::string_view why) {
    std::string description = basic::ErrorDescription(number) + ": " + file.string();
    if (!why.empty()) description += " " + std::string(why);
    basic::Raise(number, description);
}

namespace {

// The characters of bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves undefined stand for
// the C1 control of the same number, as the system's own conversion reads them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kUnmappable = '?';

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The Windows-1252 byte of a character, or -1 when it has none.
int ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Decodes the UTF-8 sequence at `at`, advancing `at`; std::nullopt (one byte consumed) when it
// is malformed, overlong or a surrogate.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(s[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    const std::size_t start = at;
    for (int i = 0; i < extra; ++i) {
        if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) {
            at = start;
            return std::nullopt;
        }
        c = (c << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
    }
    static constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        at = start;
        return std::nullopt;
    }
    return c;
}

bool FolderExists(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code ignored;
    return folder.empty() || std::filesystem::is_directory(folder, ignored);
}

// Closes a descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Closes it now; false when the close reports a failure.
    bool Close() { return ::close(std::exchange(fd, -1)) == 0 || errno == EINTR; }
};

std::string ReadBytes(const std::filesystem::path& file) {
    // Opened without waiting: a named pipe would otherwise wait for a writer for good. What it is
    // is asked of the open file itself, so nothing can be swapped in between.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            RaiseFileError(FolderExists(file) ? basic::kErrFileNotFound : basic::kErrPathNotFound, file);
        if (error == ENOTDIR) RaiseFileError(basic::kErrPathNotFound, file);
        RaiseFileError(basic::kErrPathFileAccess, file);
    }
    const Descriptor open{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) RaiseFileError(basic::kErrPathFileAccess, file);
    if (!S_ISREG(info.st_mode)) RaiseFileError(basic::kErrPathFileAccess, file, "is not a regular file");
    const auto tooLarge = [&] {
        RaiseFileError(basic::kErrPathFileAccess, file,
                       "is larger than " + std::to_string(TextFile::kMaxReadBytes / (1024 * 1024)) + " MB");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > TextFile::kMaxReadBytes) tooLarge();

    // The size is where the reading starts, not a promise: a file that grows meanwhile is read to
    // its end, as long as it stays within the limit, and one that shrinks to where it ends.
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    char more[4096];
    for (;;) {
        const bool beyond = got == bytes.size();
        char* into = beyond ? more : bytes.data() + got;
        const std::size_t room = beyond ? sizeof more : bytes.size() - got;
        const ssize_t n = ::read(fd, into, room);
        if (n < 0) {
            if (errno == EINTR) continue;
            RaiseFileError(basic::kErrPathFileAccess, file);
        }
        if (n == 0) break;
        if (beyond) {
            if (got + static_cast<std::size_t>(n) > TextFile::kMaxReadBytes) tooLarge();
            bytes.append(more, static_cast<std::size_t>(n));
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

// Opens `file` for writing anew, raising 76 when its folder is missing and 75 otherwise.
std::ofstream OpenForWriting(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) RaiseFileError(FolderExists(file) ? basic::kErrPathFileAccess : basic::kErrPathNotFound, file);
    return out;
}

void Finish(std::ofstream& out, const std::filesystem::path& file) {
    out.close();
    if (!out) RaiseFileError(basic::kErrPathFileAccess, file);
}

}  // namespace

std::string TextFile::ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::optional<char32_t> c = NextCodePoint(utf8, at);
        const int byte = c ? ByteOf(*c) : -1;
        out += byte < 0 ? kUnmappable : static_cast<char>(byte);
    }
    return out;
}

std::optional<std::string> TextFile::FirstUnmappable(std::string_view utf8) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t start = at;
        const std::optional<char32_t> c = NextCodePoint(utf8, at);
        if (!c || ByteOf(*c) < 0) return std::string(utf8.substr(start, at - start));
    }
    return std::nullopt;
}

std::string TextFile::FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
    }
    return out;
}

std::string TextFile::ReadText(const std::filesystem::path& file) { return FromWindows1252(ReadBytes(file)); }

std::vector<std::string> TextFile::ReadLines(const std::filesystem::path& file) {
    const std::string bytes = ReadBytes(file);
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(bytes)) lines.push_back(FromWindows1252(line));
    return lines;
}

std::vector<std::string_view> TextFile::SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (end < bytes.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    return lines;
}

std::string TextFile::LineBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += ToWindows1252(line) + "\r\n";
    return bytes;
}

void TextFile::WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out = OpenForWriting(file);
    out << LineBytes(lines);
    Finish(out, file);
}

void TextFile::ReplaceLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) RaiseFileError(basic::kErrPathFileAccess, file);
    if (!FolderExists(file)) RaiseFileError(basic::kErrPathNotFound, file);
    DurableFile::Replace(file, LineBytes(lines));
}

void TextFile::AppendLine(const std::filesystem::path& file, const std::string& line) {
    // Read and write: the last byte tells whether the file ends with a whole line. Not waiting: a
    // named pipe without a reader is refused rather than holding the game.
    const int fd =
        ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        RaiseFileError(FolderExists(file) ? basic::kErrPathFileAccess : basic::kErrPathNotFound, file);
    Descriptor open{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) RaiseFileError(basic::kErrPathFileAccess, file);
    const off_t length = info.st_size;
    // A row a crash left without its line end becomes a line of its own rather than the start of
    // this one.
    char last = '\n';
    if (length > 0 && ::pread(fd, &last, 1, length - 1) != 1) RaiseFileError(basic::kErrPathFileAccess, file);
    std::string bytes = last == '\n' ? std::string() : std::string("\r\n");
    bytes += ToWindows1252(line) + "\r\n";
    // A line the disk takes only part of is taken back, be it at the write or at the close (a
    // network share may tell only there): the file keeps whole lines only. No flush to the disk: a
    // line is written at every play, and a cut loses at most the last ones, whole.
    if (!DurableFile::WriteAll(fd, bytes) || !open.Close()) {
        while (::truncate(file.c_str(), length) != 0 && errno == EINTR) {
        }
        RaiseFileError(basic::kErrPathFileAccess, file);
    }
}

}  // namespace platform
