/*
 * Lays out the HTML report window as a fixed black dialog that its WebBrowser control fills.
 */
#include "stats/HtmlRpt.h"

namespace stats {

HtmlRpt::HtmlRpt() : Form("HtmlRpt") {
    using namespace forms;
    Caption.Init("HTML Report");
    Design(0, 0, 15030, 9705);
    BorderStyle.Init(vbFormFixedDialog);
    BackColor.Init(vbBlack);
    WebBrowser1.Design(0, 0, 15050, 9690);
}

HtmlRpt::~HtmlRpt() = default;

}  // namespace stats
