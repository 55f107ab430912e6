// The program folder: where the game finds its files by their fixed relative names.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Names in the program folder that more than one subsystem reaches.
inline constexpr std::string_view kGameDatabase = "KLVBB.db";
inline constexpr std::string_view kLogosFolder = "logos";

class ProgramFolder {
  public:
    explicit ProgramFolder(std::filesystem::path root) : m_root(std::move(root)) {}

    const std::filesystem::path& Root() const { return m_root; }

    // The folder joined with one of the game's fixed relative names, written with either
    // separator and with or without a leading one: "\media\DiceRoll.wav", "teams/LDB.db".
    std::filesystem::path Join(std::string_view relative) const;

    // `folder` / `name` for a name that comes from data (a logo, a photo, a saved layout);
    // std::nullopt for a name that would lead out of the folder or is no file name at all:
    // empty, "." or "..", or holding a separator ("/" or "\") or a NUL.
    static std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& folder,
                                                           std::string_view name);

  private:
    std::filesystem::path m_root;
};

}  // namespace platform
