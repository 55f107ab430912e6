// The fielders' labels of the game screen, in the order of popups::Fielder.
#pragma once

#include <array>

#include "popups/Tables.h"
#include "shell/Main.h"

namespace popups {

struct FielderLabel {
    forms::Label shell::Main::*label;
    const char* moveCode;  // the hover's error code
};

inline constexpr std::array<FielderLabel, kFielders> kFielderLabels = {{
    {&shell::Main::lbl_Pitch, codes::kPitchMove},
    {&shell::Main::lbl_Catch, codes::kCatchMove},
    {&shell::Main::lbl_1st, codes::k1stMove},
    {&shell::Main::lbl_2nd, codes::k2ndMove},
    {&shell::Main::lbl_3rd, codes::k3rdMove},
    {&shell::Main::lbl_SS, codes::kSSMove},
    {&shell::Main::lbl_LF, codes::kLFMove},
    {&shell::Main::lbl_CF, codes::kCFMove},
    {&shell::Main::lbl_RF, codes::kRFMove},
}};

inline forms::Label& LabelOf(shell::Main& m, Fielder fielder) {
    return m.*kFielderLabels[static_cast<std::size_t>(fielder)].label;
}

}  // namespace popups
