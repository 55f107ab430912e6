// The tournament bracket reader on any file: at most 31 captions, each short and whole text, each
// one the writer's format gives back as it was; and a file cut short loses at most its last line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextFile.h"
#include "reports/BracketFile.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> whole = reports::ParseBracket(bytes, true);
    const std::vector<std::string> cut = reports::ParseBracket(bytes, false);

    Check(whole.size() <= reports::kBracketLines);
    Check(cut.size() == whole.size() || cut.size() + 1 == whole.size());
    std::string written;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const std::string& caption = whole[i];
        if (i < cut.size()) Check(cut[i] == caption);
        Check(caption.find('\0') == std::string::npos);
        const std::string onDisk = platform::TextFile::ToWindows1252(caption);
        Check(onDisk.size() <= reports::kMaxCaptionBytes);
        Check(onDisk.find_first_of("\r\n") == std::string::npos);
        Check(platform::TextFile::FromWindows1252(onDisk) == caption);
        written += onDisk + "\r\n";
    }
    // The captions as the writer lays them out read back the same.
    Check(reports::ParseBracket(written, true) == whole);
    return 0;
}
