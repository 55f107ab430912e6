/*
 * Joins the program folder with the game's fixed relative names, and a folder with single names
 * from data, refusing names that could leave it.
 */
#include "platform/ProgramFolder.h"

#include <string>

namespace platform {

std::filesystem::path ProgramFolder::Join(std::string_view relative) const {
    std::string name(relative);
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    // Skipping leading separators keeps "\media\DiceRoll.wav" under the root, since joining an
    // absolute path would replace it; only separators gives the root.
    const std::size_t start = name.find_first_not_of('/');
    if (start == std::string::npos) return m_root;
    return m_root / name.substr(start);
}

std::optional<std::filesystem::path> ProgramFolder::JoinInside(const std::filesystem::path& folder,
                                                               std::string_view name) {
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return std::nullopt;
    return folder / std::string(name);
}

}  // namespace platform
