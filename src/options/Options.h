// The options panel's procedures: loading, showing, closing and enabling the panel, the switches
// that act at once, and the team colour, font and tracer colour buttons.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "options/Tables.h"
#include "platform/forms/Types.h"

class Program;

namespace options {

class OptionsForm;

class Options {
  public:
    explicit Options(Program& program);

    // The game screen's "Options" entry: shows the panel centred on the game screen, or hides it
    // when it is open.
    void ShowOptions();
    // Closes the panel with its "X" and stores the photo folder.
    void CloseOptions();
    // Makes the game options usable once a game starts; changes no value.
    void EnableOptions();

    // Apply the transparency options to the fielder labels and to the batter and runner labels.
    void Check1_DoStuff();
    void Check2_DoStuff();

  private:
    void Bind(OptionsForm& form);
    void Form_Load();

    // Display and play switches.
    void Check1_Click();
    void Check2_Click();
    void Check4_Click();
    void Check5_Click();
    void Check6_Click();
    void Check7_Click();
    void Check10_Click();
    void Check13_Click();
    void chk_Tracer_Click();
    void cmb_Speed_Change();
    // The nudge buttons and the default panel positions.
    void Nudge(float dx, float dy);
    void Command9_Click();
    // The wall distance boxes: a distance within reach is kept as the box's last good one; leaving
    // the panel puts that back into every box that holds something else, and says so.
    void tb_WallDX_Change(int zone);
    void KeepWallDistances();
    // The photo folder.
    void cb_EditPath_Click();
    void Text1_DblClick();

    // Team colours, fonts and the tracer colour.
    void TeamColourButton_Click(int button);
    void ColourBox_Change(int box);
    void cmdFont_Click();
    void cmdTickerFont_Click();
    void cmdTickerFontColor_Click();
    void Command10_Click();
    // The colour dialog, opened on red; std::nullopt when the user cancelled.
    std::optional<forms::Color> ShowColorDialog();

    // Procedures of the game screen that live in other subsystems.
    void SetTeamColours();
    void SetTeamFonts();

    OptionsForm& Panel();
    bool GameUnderWay();

    Program& m_program;
    // Each box's last distance within reach, from its design text on.
    std::array<std::string, kWallZones.size()> m_keptWallDistances;
};

}  // namespace options
