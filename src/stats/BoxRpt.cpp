/*
 * Designs the box report window: a fixed-border form with a hidden SAVE menu, a multiline text box
 * that scrolls vertically, and a rich text box laid over it.
 */
#include "stats/BoxRpt.h"

#include "stats/Tables.h"

namespace stats {

BoxRpt::BoxRpt() : Form("BoxRpt") {
    using namespace forms;
    Caption.Init("Box Report");
    Design(0, 0, 14055, 9870);
    BorderStyle.Init(vbFormFixedSingle);

    mnuSave.Caption.Init("SAVE");
    mnuSave.Visible.Init(false);

    Text1.Design(0, 0, 14055, 9870);
    Text1.BackColor.Init(kPlainReportBack);
    Text1.MultiLine.Init(true);
    Text1.ScrollBars.Init(2);  // vertical

    RichTextBox1.Design(0, 0, 14040, 9855);
    RichTextBox1.ScrollBars.Init(2);
}

BoxRpt::~BoxRpt() = default;

}  // namespace stats
