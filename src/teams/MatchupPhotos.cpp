#include "teams/MatchupPhotos.h"

#include "lineups/PlayerEntry.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "state/Vars.h"
#include "teams/StoreAccess.h"

namespace teams {

std::optional<std::filesystem::path> PhotoFileFor(const std::string& folderText, const std::string& name) {
    // Folders saved on Windows use "\"; both separators end a folder name.
    std::string folder = basic::Replace(folderText, "\\", "/");
    const std::size_t cut = folder.rfind('/');
    if (cut == std::string::npos) return std::nullopt;
    const std::string prefix = folder.substr(cut + 1);
    folder.resize(cut + 1);
    return platform::ProgramFolder::JoinInside(folder, prefix + name + std::string(kPhotoExtension));
}

std::optional<std::filesystem::path> MatchupPhotos::PhotoFile(const std::string& name) {
    return PhotoFileFor(OptionsPanel(m_program).lbl_PhotoPath.Caption, name);
}

void MatchupPhotos::Set_Photos() {
    Program& p = m_program;
    try {
        options::OptionsForm& panel = OptionsPanel(p);
        // No photos while the field markers are being placed, nor when the user turned them off.
        if (panel.Check4.Ticked()) return;
        if (panel.Check6.Value != forms::vbChecked) return;
    } catch (const std::exception& e) {
        const basic::ErrObject err = basic::ErrorOf(e);
        p.services.dialogs.MsgBox(std::to_string(err.number) + ", " + err.description);
        return;
    }
    basic::ResumeNext rn;
    shell::Main& m = GameScreen(p);
    const int atBat = p.vars.TeamAtBat;
    if (atBat == 1 || atBat == 2) {
        rn.Step([&] {
            if (const auto photo = PhotoFile(m.lbl_Pitch.Caption)) LoadPictureInto(p, m.img_PITCHER, *photo);
        });
    }
    // The batter's photo follows only while the home team bats.
    if (atBat == 2) {
        rn.Step([&] {
            const std::string batter = lineups::NamePart(p.vars.BattingOrder[0]);
            if (const auto photo = PhotoFile(batter)) LoadPictureInto(p, m.img_BATTER, *photo);
        });
    }
}

}  // namespace teams
