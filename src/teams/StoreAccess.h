// How the team store's procedures reach the windows they work with, and what they share: a colour
// field's number, loading a picture file into an image, rewriting a grid number in a pattern.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"
#include "teams/RosterCheck.h"
#include "teams/Tables.h"

namespace teams {

inline PlayerDataForm& Store(Program& p) { return p.forms.Get<PlayerDataForm>(); }
inline shell::Main& GameScreen(Program& p) { return p.forms.Get<shell::Main>(); }
inline options::OptionsForm& OptionsPanel(Program& p) { return p.forms.Get<options::OptionsForm>(); }
inline Main_ctrls& Companion(Program& p) { return p.forms.Get<Main_ctrls>(); }

// A colour field's value: the number its text begins with, decimal or "&H...&", rounded to a
// whole colour number; 0 (black) when it begins with none. Out of range raises error 6.
inline forms::Color ColourOf(const std::string& text) { return basic::CLng(basic::Val(text)); }

// Loads a picture file into an image; a file that does not load leaves the image as it was.
inline bool LoadPictureInto(Program& p, forms::Image& image, const std::filesystem::path& file) {
    if (!p.services.pictures.CanLoad(file)) return false;
    image.Picture = file.string();
    return true;
}

// Rewrites the number in a grid cell in a Format pattern (".000"); a cell without one reads as 0.
inline void FormatCell(forms::FlexGrid& grid, int row, int col, std::string_view pattern) {
    grid.SetTextMatrix(row, col, FormattedNumber(grid.TextMatrix(row, col), pattern));
}

// Whether a position code is exactly the pitching staff's "P".
inline bool IsPitcherCode(const std::string& code) { return code == kPitcherCode; }

}  // namespace teams
