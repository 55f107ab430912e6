#include "options/Options.h"

#include <exception>
#include <initializer_list>
#include <string>

#include "Program.h"
#include "ballpark/LayoutFile.h"
#include "flow/Flow.h"
#include "options/OptionsForm.h"
#include "options/Tables.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "play/hits/Tables.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "teams/PlayerDataForm.h"
#include "teams/Teams.h"

namespace options {

using forms::vbChecked;
using forms::vbUnchecked;

namespace {

// The number a text holds as a whole, std::nullopt when it holds none (or one out of range).
std::optional<double> NumberIn(const std::string& text) {
    if (!basic::IsNumeric(text)) return std::nullopt;
    try {
        return basic::CDbl(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Beside the pitcher's card at its top the base tracker would lie over the logo frame, which
// stands at the top of the field a little further left: it goes down to just below the frame.
void KeepTrackerOffLogos(shell::Main& main) {
    // The gap the tracker keeps below the logo frame.
    constexpr float kTrackerBelowLogos = 60;
    forms::PictureBox& tracker = main.Picture1;
    const float frameLeft = main.Picture2.Left.Twips() + main.fra_logo.Left.Twips();
    const float frameTop = main.Picture2.Top.Twips() + main.fra_logo.Top.Twips();
    const float frameBottom = frameTop + main.fra_logo.Height.Twips();
    const bool across = tracker.Left.Twips() < frameLeft + main.fra_logo.Width.Twips() &&
                        frameLeft < tracker.Left.Twips() + tracker.Width.Twips();
    const bool level =
        tracker.Top.Twips() < frameBottom && frameTop < tracker.Top.Twips() + tracker.Height.Twips();
    if (main.fra_logo.Visible && across && level) tracker.Top.SetTwips(frameBottom + kTrackerBelowLogos);
}

}  // namespace

Options::Options(Program& program) : m_program(program) {
    program.forms.OnCreate<OptionsForm>([this](OptionsForm& form) { Bind(form); });
}

OptionsForm& Options::Panel() { return m_program.forms.Get<OptionsForm>(); }

bool Options::GameUnderWay() {
    return basic::CDbl(m_program.forms.Get<Main_ctrls>().tb_GameInProgress.Text) == 1;
}

void Options::Bind(OptionsForm& form) {
    form.Load = [this] { Form_Load(); };
    form.lbl_exit.Click = [this] { CloseOptions(); };

    form.Check1.Click = [this] { Check1_Click(); };
    form.Check2.Click = [this] { Check2_Click(); };
    form.Check4.Click = [this] { Check4_Click(); };
    form.Check5.Click = [this] { Check5_Click(); };
    form.Check6.Click = [this] { Check6_Click(); };
    form.Check7.Click = [this] { Check7_Click(); };
    form.Check10.Click = [this] { Check10_Click(); };
    form.Check13.Click = [this] { Check13_Click(); };
    form.chk_Tracer.Click = [this] { chk_Tracer_Click(); };
    form.cmb_Speed.Change = [this] { cmb_Speed_Change(); };
    for (int zone = 0; zone < static_cast<int>(kWallZones.size()); ++zone) {
        m_keptWallDistances[static_cast<std::size_t>(zone)] = form.tb_WallDX[zone].Text;
        form.tb_WallDX[zone].Change = [this, zone] { tb_WallDX_Change(zone); };
    }

    form.Command5.Click = [this] { Nudge(0, -kNudgeTwips); };  // UP
    form.Command6.Click = [this] { Nudge(0, kNudgeTwips); };   // DOWN
    form.Command7.Click = [this] { Nudge(kNudgeTwips, 0); };   // RIGHT
    form.Command8.Click = [this] { Nudge(-kNudgeTwips, 0); };  // LEFT
    form.Command9.Click = [this] { Command9_Click(); };

    form.cb_EditPath.Click = [this] { cb_EditPath_Click(); };
    form.Text1.DblClick = [this] { Text1_DblClick(); };

    form.Command1.Click = [this] { TeamColourButton_Click(1); };
    form.Command2.Click = [this] { TeamColourButton_Click(2); };
    form.Command3.Click = [this] { TeamColourButton_Click(3); };
    form.Command4.Click = [this] { TeamColourButton_Click(4); };
    form.tb_VisFontColor.Change = [this] { ColourBox_Change(1); };
    form.tb_HomeFontColor.Change = [this] { ColourBox_Change(2); };
    form.tb_VisBackColor.Change = [this] { ColourBox_Change(3); };
    form.tb_HomeBackColor.Change = [this] { ColourBox_Change(4); };
    form.cmdFont.Click = [this] { cmdFont_Click(); };
    form.cmdTickerFont.Click = [this] { cmdTickerFont_Click(); };
    form.cmdTickerFontColor.Click = [this] { cmdTickerFontColor_Click(); };
    form.Command10.Click = [this] { Command10_Click(); };
}

// --- Loading, showing, closing, enabling ---------------------------------------------------------

void Options::Form_Load() {
    basic::Trap(m_program.errorReport, kErrForm_Load, [&] {
        OptionsForm& f = Panel();
        for (std::string_view inning : kStopInnings) f.Combo1.AddItem(std::string(inning));
        for (int speed = kFastestSpeed; speed <= kSlowestSpeed; ++speed)
            f.cmb_Speed.AddItem(std::to_string(speed));
        f.lbl_PhotoPath.Caption =
            m_program.services.settings.GetSetting(kPhotoPathSection, kPhotoPathKey, "");
        m_program.shell.ScreenResolution();
        m_program.shell.CenterAllForms();
    });
}

void Options::ShowOptions() {
    OptionsForm& f = Panel();
    if (f.Visible) {
        KeepWallDistances();
        f.Hide();
        return;
    }
    shell::Main& main = m_program.forms.Get<shell::Main>();
    f.Show();
    f.Left = main.Left + (main.Width / 2 - f.Width / 2);
    f.Top = main.Top + (main.Height / 2 - f.Height / 2);
}

void Options::CloseOptions() {
    basic::Trap(m_program.errorReport, kErrCloseOptions, [&] {
        OptionsForm& f = Panel();
        KeepWallDistances();
        f.Hide();
        if (f.Check7.Ticked()) {
            // Autoplay draws the two numbers without showing them.
            shell::Main& main = m_program.forms.Get<shell::Main>();
            main.lbl_value.Visible = false;
            main.lbl_value2.Visible = false;
        }
        m_program.services.settings.SaveSetting(kPhotoPathSection, kPhotoPathKey, f.lbl_PhotoPath.Caption);
    });
}

void Options::EnableOptions() {
    OptionsForm& f = Panel();
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &f.Check12,         &f.Check13,          &f.Check15,  &f.chk_batter,      &f.chk_fielders,
             &f.chk_Tracer,      &f.Check1,           &f.Check2,   &f.Check3,          &f.Check4,
             &f.Check6,          &f.Check7,           &f.Check8,   &f.Check9,          &f.Check10,
             &f.Check11,         &f.Frame1,           &f.Frame2,   &f.tb_VisFontColor, &f.tb_HomeFontColor,
             &f.tb_VisBackColor, &f.tb_HomeBackColor, &f.Command1, &f.Command2,        &f.Command3,
             &f.Command4,        &f.Command9,         &f.cmdFont,  &f.cmdTickerFont,   &f.cmdTickerFontColor,
             &f.chk_PBP,         &f.chk_mute,         &f.Option1,  &f.Option2,         &f.Check5}) {
        c->Enabled = true;
    }
}

// --- Wall distances ------------------------------------------------------------------------------

void Options::tb_WallDX_Change(int zone) {
    const std::string& text = Panel().tb_WallDX[zone].Text;
    if (ballpark::WallDistance(text)) m_keptWallDistances[static_cast<std::size_t>(zone)] = text;
}

// A distance the home-run tag cannot measure by would stop the game at the first long ball, so
// it is refused while the box is still in view. An empty box passes: "Next Up..." puts the
// defaults back for it.
void Options::KeepWallDistances() {
    OptionsForm& f = Panel();
    for (int zone = 0; zone < static_cast<int>(kWallZones.size()); ++zone) {
        forms::TextBox& box = f.tb_WallDX[zone];
        const std::string typed = box.Text;
        if (typed.empty() || ballpark::WallDistance(typed)) continue;
        const std::string& kept = m_keptWallDistances[static_cast<std::size_t>(zone)];
        box.Text = kept;
        m_program.services.dialogs.MsgBox(ballpark::BadWallDistanceText(zone, typed) +
                                              std::string(kWallKeptStart) + kept + std::string(kWallKeptEnd),
                                          platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
    }
}

// --- The photo folder ----------------------------------------------------------------------------

void Options::cb_EditPath_Click() {
    OptionsForm& f = Panel();
    if (f.cb_EditPath.Ticked() && f.lbl_PhotoPath.Visible) {
        f.lbl_PhotoPath.Visible = false;
        // The box starts from the current folder, so that unticking without typing keeps it.
        f.Text1.Text = f.lbl_PhotoPath.Caption.get();
        f.Text1.Visible = true;
    } else if (!f.cb_EditPath.Ticked() && !f.lbl_PhotoPath.Visible) {
        f.lbl_PhotoPath.Visible = true;
        f.lbl_PhotoPath.Caption = f.Text1.Text.get();
        f.Text1.Visible = false;
    }
}

void Options::Text1_DblClick() {
    OptionsForm& f = Panel();
    f.lbl_PhotoPath.Caption = f.Text1.Text.get();
    f.lbl_PhotoPath.Visible = true;
    f.Text1.Visible = false;
    f.cb_EditPath.Value = vbUnchecked;
}

// --- Display and play switches -------------------------------------------------------------------

void Options::Check1_DoStuff() {
    basic::Trap(m_program.errorReport, kErrCheck1_DoStuff, [&] {
        const int style = Panel().Check1.Ticked() ? forms::vbTransparent : forms::vbOpaque;
        shell::Main& main = m_program.forms.Get<shell::Main>();
        for (forms::Label* fielder : {&main.lbl_LF, &main.lbl_CF, &main.lbl_RF, &main.lbl_3rd, &main.lbl_SS,
                                      &main.lbl_2nd, &main.lbl_1st, &main.lbl_Pitch, &main.lbl_Catch}) {
            fielder->BackStyle = style;
        }
    });
}

void Options::Check2_DoStuff() {
    basic::Trap(m_program.errorReport, kErrCheck2_DoStuff, [&] {
        const int style = Panel().Check2.Ticked() ? forms::vbTransparent : forms::vbOpaque;
        shell::Main& main = m_program.forms.Get<shell::Main>();
        for (forms::Label* label :
             {&main.lbl_Batter, &main.lbl_1Brunner, &main.lbl_2Brunner, &main.lbl_3Brunner}) {
            label->BackStyle = style;
        }
    });
}

void Options::Check1_Click() {
    basic::Trap(m_program.errorReport, kErrCheck1_Click, [&] { Check1_DoStuff(); });
}

void Options::Check2_Click() {
    basic::Trap(m_program.errorReport, kErrCheck2_Click, [&] { Check2_DoStuff(); });
}

// Shows the field dimension markers so a layout can be set up, and lets the player labels be
// dragged meanwhile. Without a game the four offense labels stand in as "X" placeholders.
void Options::Check4_Click() {
    basic::Trap(m_program.errorReport, kErrCheck4_Click, [&] {
        OptionsForm& f = Panel();
        shell::Main& main = m_program.forms.Get<shell::Main>();
        const bool ticked = f.Check4.Ticked();
        const bool game = GameUnderWay();
        const std::initializer_list<forms::Label*> offense = {&main.lbl_Batter, &main.lbl_1Brunner,
                                                              &main.lbl_2Brunner, &main.lbl_3Brunner};
        if (ticked && !game) {
            for (forms::Label* label : offense) {
                label->Caption = "X";
                label->Visible = true;
            }
            main.chk_move.Value = vbChecked;
        }
        if (!ticked && !game) {
            for (forms::Label* label : offense) {
                label->Visible = false;
                label->Caption = std::string(play::hits::kEmptyBase);
            }
            main.chk_move.Value = vbUnchecked;
        }
        if (ticked && game) {
            for (forms::Label* label : offense) label->Visible = true;
            main.chk_move.Value = vbChecked;
        }
        if (!ticked && game) {
            // The runners come back when the next play shows them.
            for (forms::Label* label : offense) label->Visible = false;
            main.chk_move.Value = vbUnchecked;
        }

        for (forms::Label* marker : {&main.lbl_Lpole, &main.lbl_Rpole, &main.lbl_HomeToCF, &main.lbl_DX}) {
            marker->Visible = ticked;
        }
        for (auto* markers : {&main.lbl_BottomWall, &main.lbl_HomerLoc, &main.lbl_NormPosOF,
                              &main.lbl_ShortPosOF, &main.lbl_InfPO, &main.lbl_TopWall}) {
            markers->ForEach([&](forms::Label& marker, int) { marker.Visible = ticked; });
        }
        // With the markers shown no photo is loaded.
        m_program.teams.Set_Photos();
    });
}

// Moves every field marker and player label at once, so a whole layout can be shifted over the
// ballpark photo. The distance marker stays where it is.
void Options::Nudge(float dx, float dy) {
    if (!Panel().Check4.Ticked()) return;
    shell::Main& main = m_program.forms.Get<shell::Main>();
    auto move = [&](forms::Label& label) {
        label.Left.SetTwips(label.Left.Twips() + dx);
        label.Top.SetTwips(label.Top.Twips() + dy);
    };
    for (auto* markers : {&main.lbl_NormPosOF, &main.lbl_BottomWall, &main.lbl_ShortPosOF, &main.lbl_TopWall,
                          &main.lbl_HomerLoc, &main.lbl_InfPO}) {
        markers->ForEach([&](forms::Label& marker, int) { move(marker); });
    }
    for (forms::Label* label :
         {&main.lbl_Lpole, &main.lbl_Rpole, &main.lbl_LF, &main.lbl_CF, &main.lbl_RF, &main.lbl_1st,
          &main.lbl_2nd, &main.lbl_3rd, &main.lbl_SS, &main.lbl_Pitch, &main.lbl_Catch, &main.lbl_1Brunner,
          &main.lbl_2Brunner, &main.lbl_3Brunner, &main.lbl_Batter, &main.lbl_HomeToCF}) {
        move(*label);
    }
}

// Puts the game screen's movable panels back where a new game has them.
void Options::Command9_Click() {
    OptionsForm& f = Panel();
    f.Hide();
    if (!GameUnderWay()) return;
    shell::Main& main = m_program.forms.Get<shell::Main>();
    main.pb_OnFieldResult.Top = 1665;
    main.pb_OnFieldResult.Left = 7830;
    main.pbx_Controls.Left = 50;
    main.pbx_Controls.Top = main.Frame4.Top + 175;
    forms::Frame& batterCard = main.fra_RangeData[0];
    forms::Frame& pitcherCard = main.fra_RangeData[1];
    batterCard.Left = 50;
    batterCard.Top = main.Picture2.Top + 50;
    pitcherCard.Left = main.Width - pitcherCard.Width - 275;
    pitcherCard.Top = main.Picture2.Top + 50;
    main.Picture1.Left = pitcherCard.Left - main.Picture1.Width - 150;
    main.Picture1.Top = pitcherCard.Top;
    KeepTrackerOffLogos(main);
    f.Option1.Value = true;
    main.pb_OnFieldResult.Top = 1665;
    main.pb_OnFieldResult.Left = 7830;
}

// Flips the base tracker without looking at the box: the two stay in step only while nothing else
// shows or hides the tracker.
void Options::Check5_Click() {
    shell::Main& main = m_program.forms.Get<shell::Main>();
    main.Picture1.Visible = !main.Picture1.Visible;
}

void Options::Check6_Click() {
    shell::Main& main = m_program.forms.Get<shell::Main>();
    if (main.lbl_DX.Visible) return;  // the markers are shown
    const bool show = Panel().Check6.Ticked();
    main.img_BATTER.Visible = show;
    main.img_PITCHER.Visible = show;
    m_program.teams.Set_Photos();
}

// Autoplay runs silent: ticking it also stops the announcer and the crowd. Unticking it leaves
// them off.
void Options::Check7_Click() {
    OptionsForm& f = Panel();
    shell::Main& main = m_program.forms.Get<shell::Main>();
    if (f.Check7.Ticked()) {
        main.lbl_Stop.Visible = true;
        f.chk_PBP.Value = vbUnchecked;
        f.Check10.Value = vbUnchecked;
    } else {
        main.lbl_Stop.Visible = false;
    }
}

void Options::Check10_Click() {
    OptionsForm& f = Panel();
    if (f.Check10.Ticked()) {
        m_program.playByPlay.PlayCrowdNoise();
        m_program.vars.CrowdNoiseOn = true;
    } else {
        m_program.services.sound.StopLoop();
        f.Check10.Value = vbUnchecked;
        m_program.vars.CrowdNoiseOn = false;
    }
}

void Options::Check13_Click() {
    shell::Main& main = m_program.forms.Get<shell::Main>();
    const bool show = !Panel().Check13.Ticked();
    main.fra_RangeData[0].Visible = show;
    main.fra_RangeData[1].Visible = show;
}

// Clears the traces of earlier flights; the tracer draws the next one while the box is ticked.
void Options::chk_Tracer_Click() { m_program.forms.Get<shell::Main>().Picture2.Cls(); }

// Keeps the autoplay wait within 1 to 10 ms. A write re-enters this handler, which then finds the
// text in range.
void Options::cmb_Speed_Change() {
    forms::ComboBox& speed = Panel().cmb_Speed;
    if (!NumberIn(speed.Text)) speed.Text = std::to_string(kFastestSpeed);
    if (NumberIn(speed.Text).value_or(kFastestSpeed) > kSlowestSpeed)
        speed.Text = std::to_string(kSlowestSpeed);
    if (NumberIn(speed.Text).value_or(kFastestSpeed) < kFastestSpeed)
        speed.Text = std::to_string(kFastestSpeed);
}

// --- Team colours, fonts and the tracer colour ---------------------------------------------------

std::optional<forms::Color> Options::ShowColorDialog() {
    const std::int32_t chosen = m_program.shell.ShowColorDialog(/*fullOpen=*/true, kColourDialogStart);
    if (chosen == -1) return std::nullopt;
    return chosen;
}

// Buttons 1-4: visitors' text, home text, visitors' back, home back colour.
void Options::TeamColourButton_Click(int button) {
    OptionsForm& f = Panel();
    if (const auto chosen = ShowColorDialog()) {
        const forms::Color c = *chosen;
        shell::Main& main = m_program.forms.Get<shell::Main>();
        teams::PlayerDataForm& store = m_program.forms.Get<teams::PlayerDataForm>();
        // What each button paints: the scoreboard name, the team store's outline (text colours
        // only), its name and pitchers labels, then the panel's and the store's number boxes.
        const struct {
            forms::Prop<forms::Color> forms::Control::*colour;
            forms::Label* scoreboard;
            forms::Shape* outline;
            forms::Label* name;
            forms::Label* pitchers;
            forms::TextBox* panelBox;
            forms::TextBox* storeBox;
        } targets[] = {
            {&forms::Control::ForeColor, &main.lbl_VisitorTeam, &store.Shape1, &store.lbl_VisitingTeam,
             &store.lbl_VisPitchers, &f.tb_VisFontColor, &store.tb_VisForeColor},
            {&forms::Control::ForeColor, &main.lbl_HomeTeam, &store.Shape2, &store.lbl_HomeTeam,
             &store.lbl_HomePitchers, &f.tb_HomeFontColor, &store.tb_HomeForeColor},
            {&forms::Control::BackColor, &main.lbl_VisitorTeam, nullptr, &store.lbl_VisitingTeam,
             &store.lbl_VisPitchers, &f.tb_VisBackColor, &store.tb_VisBackColor},
            {&forms::Control::BackColor, &main.lbl_HomeTeam, nullptr, &store.lbl_HomeTeam,
             &store.lbl_HomePitchers, &f.tb_HomeBackColor, &store.tb_HomeBackColor},
        };
        const auto& t = targets[button - 1];
        const std::string text = std::to_string(c);
        t.scoreboard->*t.colour = c;
        if (t.outline) t.outline->BorderColor = c;
        t.name->*t.colour = c;
        t.pitchers->*t.colour = c;
        t.panelBox->Text = text;
        t.storeBox->Text = text;
    }
    // Chosen or cancelled, the game screen spreads the team colours onto the field labels and
    // copies the team store's four colours back into the panel's boxes.
    SetTeamColours();
}

// Each colour box paints its button. A text that names no colour leaves the button as it was.
void Options::ColourBox_Change(int box) {
    OptionsForm& f = Panel();
    const std::pair<forms::TextBox*, forms::CommandButton*> pairs[] = {{&f.tb_VisFontColor, &f.Command1},
                                                                       {&f.tb_HomeFontColor, &f.Command2},
                                                                       {&f.tb_VisBackColor, &f.Command3},
                                                                       {&f.tb_HomeBackColor, &f.Command4}};
    const auto& [text, button] = pairs[box - 1];
    if (const auto colour = ColourFromText(text->Text)) button->BackColor = *colour;
}

// The scoreboard's team names; the field labels follow their name and size. A cancel, or any
// failure while the font is applied, ends it without a word.
void Options::cmdFont_Click() {
    try {
        FontDialog& dialog = Panel().CommonDialog1;
        dialog.CancelError = true;
        dialog.ShowFont(m_program.services.dialogs);
        shell::Main& main = m_program.forms.Get<shell::Main>();
        main.lbl_VisitorTeam.FontBold = dialog.FontBold;
        main.lbl_VisitorTeam.FontItalic = dialog.FontItalic;
        main.lbl_HomeTeam.FontBold = dialog.FontBold;
        main.lbl_HomeTeam.FontItalic = dialog.FontItalic;
        main.lbl_VisitorTeam.FontName = dialog.FontName;
        main.lbl_HomeTeam.FontName = dialog.FontName;
        main.lbl_VisitorTeam.FontSize = dialog.FontSize;
        main.lbl_HomeTeam.FontSize = dialog.FontSize;
        SetTeamFonts();
    } catch (const std::exception&) {
    }
}

void Options::cmdTickerFont_Click() {
    try {
        FontDialog& dialog = Panel().CommonDialog1;
        dialog.CancelError = true;
        dialog.ShowFont(m_program.services.dialogs);
        forms::TextBox& ticker = m_program.forms.Get<shell::Main>().lb_ResultsTicker;
        ticker.FontBold = dialog.FontBold;
        ticker.FontItalic = dialog.FontItalic;
        ticker.FontName = dialog.FontName;
        ticker.FontSize = dialog.FontSize;
    } catch (const std::exception&) {
    }
}

void Options::cmdTickerFontColor_Click() {
    if (const auto chosen = ShowColorDialog())
        m_program.forms.Get<shell::Main>().lb_ResultsTicker.ForeColor = *chosen;
}

// The tracer reads its colour afresh at each stroke, so the next flight shows the new one.
void Options::Command10_Click() {
    if (const auto chosen = ShowColorDialog()) m_program.vars.TracerColour = std::to_string(*chosen);
}

// --- The team colours and fonts of the game screen -----------------------------------------------

void Options::SetTeamColours() {
    m_program.flow.SetHomeTeamColor();
    m_program.flow.SetVisitorTeamColor();
}

void Options::SetTeamFonts() {
    m_program.flow.SetHomeTeamFont();
    m_program.flow.SetVisitorTeamFont();
}

}  // namespace options
