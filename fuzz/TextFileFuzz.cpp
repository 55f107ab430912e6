// The text-file reader on any bytes: read from a real file as the game reads one, split into lines
// and decoded from Windows-1252. Every byte sequence reads, never more than the limit, and the
// lines and the decoding agree with each other.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextFile.h"

namespace {

using platform::TextFile;

// One file in memory, rewritten for every input and opened by its name as any file is, so a
// million inputs cost no disk.
struct Scratch {
    int fd = ::memfd_create("klv-fuzz-input", MFD_CLOEXEC);
    std::filesystem::path path = "/proc/self/fd/" + std::to_string(fd);

    void Write(std::string_view bytes) const {
        if (fd < 0 || ::ftruncate(fd, 0) != 0 ||
            ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
            std::abort();
    }
};

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch file;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    file.Write(bytes);

    // The file reads back as it was written, whole and line by line.
    const std::string text = TextFile::ReadText(file.path);
    Check(text == TextFile::FromWindows1252(bytes));
    const std::vector<std::string> lines = TextFile::ReadLines(file.path);
    const std::vector<std::string_view> raw = TextFile::SplitLines(bytes);
    Check(lines.size() == raw.size());

    // Every byte is one character and comes back as itself, so no line loses or gains a byte.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        Check(TextFile::ToWindows1252(lines[i]) == raw[i]);
        Check(raw[i].find('\n') == std::string_view::npos);
    }
    Check(TextFile::ToWindows1252(text) == bytes);
    return 0;
}
