/*
 * Connects each reports::Form1 window to three handler objects, build, editing and options, by
 * assigning their methods to the window's control events. The constructor registers Bind with
 * OnCreate, so each Form1 created afterwards is wired when it is made. Bind clears the build
 * state, assigns the handlers and gives the logo sample its default picture.
 */
#include "builder/Builder.h"

#include "Program.h"
#include "reports/Form1.h"
#include "reports/Tables.h"

namespace builder {

Builder::Builder(Program& program)
    : build(program), editing(program, build), options(program), m_program(program) {
    // Only windows created after this registration are bound.
    m_program.forms.OnCreate<reports::Form1>([this](reports::Form1& form) { Bind(form); });
}

void Builder::Bind(reports::Form1& f) {
    // A new window has built nothing.
    build.Reset();

    f.Command23.Click = [this] { build.Command23_Click(); };
    f.Command15.Click = [this] { build.Command15_Click(); };
    f.Command16.Click = [this] { build.Command16_Click(); };
    f.Command29.Click = [this] { build.Command29_Click(); };
    f.Command31.Click = [this] { build.Command31_Click(); };
    f.Command18.Click = [this] { build.Command18_Click(); };
    f.Command24.Click = [this] { build.Command24_Click(); };
    f.Check1.Click = [this] { build.Check1_Click(); };
    f.Combo1.Change = [this] { build.Combo1_Change(); };
    // Typing into a combo and picking from its list both run the same handler.
    f.Combo1.Click = [this] { build.Combo1_Change(); };
    f.Combo2.Change = [this] { build.Combo2_Change(); };
    f.Combo2.Click = [this] { build.Combo2_Change(); };
    f.Text16.Click = [this] { build.Text16_Click(); };

    f.Command19.Click = [this] { editing.Command19_Click(); };
    f.Command20.Click = [this] { editing.Command20_Click(); };
    f.MSHFlexGrid8.KeyPress = [this](int& ascii) { editing.MSHFlexGrid8_KeyPress(ascii); };
    f.Command26.Click = [this] { editing.Command26_Click(); };
    f.Command27.Click = [this] { editing.Command27_Click(); };
    f.Command28.Click = [this] { editing.Command28_Click(); };
    f.Command22.Click = [this] { editing.Command22_Click(); };

    f.Command40.Click = [this] { options.Command40_Click(); };
    f.cmd_BackColor.Click = [this] { options.cmd_BackColor_Click(); };
    f.cmd_FontColor.Click = [this] { options.cmd_FontColor_Click(); };
    f.img_Logo.Click = [this] { options.img_Logo_Click(); };
    // One MouseMove per control, each capturing its own control pointer, so the hand cursor is set
    // on the control under the pointer.
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&f.cmd_BackColor, &f.cmd_FontColor, &f.img_Logo})
        c->MouseMove = [this, c](int, int, float, float) { options.HandCursor(*c); };
    f.Command41.Click = [this] { options.Command41_Click(); };

    // The logo sample's own picture, until a logo is chosen.
    const auto noLogo =
        m_program.services.folder.Join(platform::kLogosFolder) / std::string(reports::kNoLogo);
    // When the picture cannot load, Image1 keeps the picture it already had.
    if (m_program.services.pictures.CanLoad(noLogo)) f.Image1.Picture = noLogo.string();
}

}  // namespace builder
