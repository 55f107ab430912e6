// How the team store's procedures reach the windows they work with, and two readings they share:
// a colour field's number and loading a picture file into an image.
#pragma once

#include <filesystem>
#include <string>

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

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

// Whether a position code is exactly the pitching staff's "P".
inline bool IsPitcherCode(const std::string& code) { return code == kPitcherCode; }

}  // namespace teams
