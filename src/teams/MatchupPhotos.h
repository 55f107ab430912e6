// The players' photos: the files in the player photo folder, and the batter's and the pitcher's
// photo on the game screen's player cards.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class Program;

namespace teams {

// The photo of `name` for a photo folder text: the folder text and the name joined as they stand,
// with ".jpg". A folder text without a closing separator joins the name to its last folder name,
// so the file looked for lies beside that folder. std::nullopt for a text that names no folder
// and for a name that would lead out of the folder.
std::optional<std::filesystem::path> PhotoFileFor(const std::string& folderText, const std::string& name);

class MatchupPhotos {
  public:
    explicit MatchupPhotos(Program& program) : m_program(program) {}

    // Main.Set_Photos: reloads the pitcher's photo, and the batter's while the home team bats.
    void Set_Photos();

    // The photo of `name` in the options' player photo folder.
    std::optional<std::filesystem::path> PhotoFile(const std::string& name);

  private:
    Program& m_program;
};

}  // namespace teams
