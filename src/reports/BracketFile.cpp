/*
 * Reads and writes the bracket file of 31 captions. ReadBracket opens the path without blocking
 * and refuses anything but a regular file. It reads at most kMaxBracketBytes, probes one byte more
 * to learn whether the file ended, and hands the bytes to ParseBracket. ParseBracket splits them
 * on CR LF, LF or CR and turns each line into a caption through Caption. WriteBracket turns line
 * breaks inside captions into blanks and passes the lines to platform::TextFile::ReplaceLines.
 */
#include "reports/BracketFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/TextFile.h"
#include "platform/basic/Error.h"

namespace reports {

namespace {

// The cut comes before decoding, so kMaxCaptionBytes counts bytes of the file, not decoded
// characters; NULs are dropped after the cut, so a 255-byte line holding NULs gives a shorter
// caption.
std::string Caption(std::string_view line) {
    std::string bytes(line.substr(0, kMaxCaptionBytes));
    std::erase(bytes, '\0');
    return platform::TextFile::FromWindows1252(bytes);
}

// Closes the descriptor however the reading ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::vector<std::string> ParseBracket(std::string_view bytes, bool atEnd) {
    std::vector<std::string> captions;
    std::size_t at = 0;
    // Stops at the 31st caption; any bytes after it are ignored, whatever they hold.
    while (captions.size() < kBracketLines && at < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            // A last line without its line end counts only where the file itself ends.
            if (atEnd) captions.push_back(Caption(bytes.substr(at)));
            break;
        }
        captions.push_back(Caption(bytes.substr(at, end - at)));
        at = end + 1;
        // A CR directly followed by LF is one line end: for "A\r\nB", end is 1, at becomes 2,
        // bytes[2] is '\n', so at becomes 3 and no empty caption appears between A and B.
        if (bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n') ++at;
    }
    return captions;
}

std::vector<std::string> ReadBracket(const std::filesystem::path& file) {
    // Non-blocking, so that a named pipe put in the file's place cannot hold the open; it is then
    // refused as no regular file.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            basic::Raise(basic::kErrFileNotFound, "File not found: " + file.string());
        basic::Raise(basic::kErrPathFileAccess, "Path/File access error: " + file.string());
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode))
        basic::Raise(basic::kErrPathFileAccess, "Path/File access error (not a file): " + file.string());

    std::string bytes(kMaxBracketBytes, '\0');
    std::size_t got = 0;
    bool atEnd = false;
    while (got < bytes.size()) {
        const ssize_t n = ::read(in.fd, bytes.data() + got, bytes.size() - got);
        // A read broken by a signal is tried again; it does not count as a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) basic::Raise(basic::kErrPathFileAccess, "Path/File access error: " + file.string());
        if (n == 0) {
            atEnd = true;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (!atEnd) {
        // Full: whether the file goes on decides about a last line without its line end.
        char probe = 0;
        ssize_t n = 0;
        do {
            n = ::read(in.fd, &probe, 1);
        } while (n < 0 && errno == EINTR);
        // Only a read of 0 bytes means the file ended at exactly kMaxBracketBytes; another byte,
        // or a failing read, leaves atEnd false, so an unterminated last line is dropped.
        atEnd = n == 0;
    }
    bytes.resize(got);
    return ParseBracket(bytes, atEnd);
}

void WriteBracket(const std::filesystem::path& file, const std::vector<std::string>& captions) {
    std::vector<std::string> lines;
    lines.reserve(captions.size());
    for (const std::string& caption : captions) {
        std::string line;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            const char c = caption[i];
            if (c == '\r' || c == '\n') {
                // CR LF inside a caption becomes a single blank, so "a\r\nb" is written as "a b".
                if (c == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') ++i;
                line += ' ';
            } else {
                line += c;
            }
        }
        lines.push_back(std::move(line));
    }
    platform::TextFile::ReplaceLines(file, lines);
}

}  // namespace reports
