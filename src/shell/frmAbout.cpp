/*
 * Sets the About box's design values: the form's caption, fixed single border and size, then each
 * control's position, size, caption, colour and font. The web-address label looks like a link:
 * blue, underlined and centred, with a tooltip that repeats the address. The title and disclaimer
 * texts come from the shell's tables. cmdOK is both Default and Cancel, so Enter and Escape both
 * press it.
 */
#include "shell/frmAbout.h"

#include <string>

#include "shell/Tables.h"

namespace shell {

// The design values.
frmAbout::frmAbout() : Form("frmAbout") {
    using namespace forms;
    Caption.Init("About");
    Design(0, 0, 5835, 3645);
    BorderStyle.Init(vbFormFixedSingle);

    picIcon.Design(5090, 240, 600, 600);
    picIcon.BorderStyle.Init(vbBSNone);

    lblTitle.Caption.Init(std::string(kProgramTitle));
    lblTitle.Design(2236, 360, 2775, 375);
    lblTitle.ForeColor.Init(16746012);
    lblTitle.BackStyle.Init(vbTransparent);
    lblTitle.DesignFont("Impact", 15.75f);

    lblVersion.Caption.Init("5.xx");
    lblVersion.Design(240, 480, 1965, 225);
    lblVersion.DesignFont("Arial", 8.25f);

    lblDescription.Caption.Init("App Description");
    lblDescription.Design(240, 960, 5325, 1050);
    lblDescription.ForeColor.Init(vbBlack);
    lblDescription.DesignFont("Arial", 8.25f);
    lblDescription.WordWrap.Init(true);

    Label1.Caption.Init(std::string(kWebAddress));
    Label1.Design(120, 2040, 5535, 375);
    Label1.ForeColor.Init(vbBlue);
    Label1.Alignment.Init(vbCenter);
    Label1.DesignFont("Impact", 14.25f);
    Label1.FontUnderline.Init(true);
    Label1.ToolTipText.Init("Go to " + std::string(kWebAddress));

    // The two lines run 15 twips apart, the second one white and two wide.
    Line1[1].DesignEnds(90, 2445, 5654, 2445);
    Line1[1].BorderColor.Init(8421504);
    Line1[0].DesignEnds(105, 2460, 5654, 2460);
    Line1[0].BorderColor.Init(vbWhite);
    Line1[0].BorderWidth.Init(2);

    cmdOK.Caption.Init("OK");
    cmdOK.Design(4440, 2625, 1260, 345);
    cmdOK.Default.Init(true);
    cmdOK.Cancel.Init(true);
    cmdSysInfo.Caption.Init("&System Info...");
    cmdSysInfo.Design(4440, 3075, 1245, 345);

    lblDisclaimer.Caption.Init(std::string(kDisclaimer));
    lblDisclaimer.Design(135, 2625, 3990, 825);
    lblDisclaimer.ForeColor.Init(vbRed);
    lblDisclaimer.DesignFont("Arial", 8.25f);
    lblDisclaimer.WordWrap.Init(true);
}

frmAbout::~frmAbout() = default;

}  // namespace shell
