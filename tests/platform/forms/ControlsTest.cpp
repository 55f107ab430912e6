/*
 * Exercises single control types on one Panel fixture: event binding rules, option-button groups,
 * menus, a picture box switched to pixel scale, a tab strip, a rich text box and a web browser.
 * Each test builds a fresh Panel, binds handlers to the events it watches, and drives the controls
 * through property writes or the Deliver calls that stand in for user input. It then checks the
 * handler log and the resulting properties. Raised errors are checked by number through
 * ErrorNumberOf.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/basic/ErrorNumberOf.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

// Controls are members built in declaration order with the form as owner. A second pointer names
// the container or parent menu, so Option3 and Option4 sit in Frame1 and the three menu entries
// hang under mnu_File in that order.
class Panel : public Form {
  public:
    OptionButton Option1{this, "Option1"};
    OptionButton Option2{this, "Option2"};
    Frame Frame1{this, "Frame1"};
    OptionButton Option3{this, &Frame1, "Option3"};
    OptionButton Option4{this, &Frame1, "Option4"};
    Menu mnu_File{this, "mnu_File"};
    Menu mnu_Save{this, &mnu_File, "mnu_Save"};
    Menu mnu_Sep{this, &mnu_File, "mnu_Sep"};
    Menu mnu_Replay{this, &mnu_File, "mnu_Replay"};
    PictureBox Picture2{this, "Picture2"};
    Label lbl_1B{this, &Picture2, "lbl_1B"};
    TabStrip SSTab1{this, "SSTab1"};
    FlexGrid MSHFlexGrid4{this, &SSTab1, "MSHFlexGrid4"};
    FlexGrid MSHFlexGrid2{this, &SSTab1, "MSHFlexGrid2"};
    RichTextBox RichTextBox1{this, "RichTextBox1"};
    WebBrowser WebBrowser1{this, "WebBrowser1"};

    Panel() : Form("Panel") {
        mnu_File.Caption.Init("&File");
        mnu_Sep.Caption.Init("-");
        // Design takes left, top, width and height in twips. The 3030 x 1530 outer size leaves
        // 2970 x 1470 inside, which is 198 x 98 pixels at 15 twips each, as the picture-box test
        // reads back.
        Picture2.Design(0, 3000, 3030, 1530);  // 200 x 100 pixels inside a 3D border
        // The 1500 and 750 twips are measured inside Picture2, so Left reads 100 once the box is
        // in pixel mode.
        lbl_1B.Design(1500, 750, 300, 300);
        SSTab1.Tabs = 2;
        // Place puts each grid on one tab's page, so only the grid on the shown tab counts as
        // being on the shown page.
        SSTab1.Place(MSHFlexGrid4, 0);
        SSTab1.Place(MSHFlexGrid2, 1);
        Visible.Init(true);
    }
};

// A second binder would silently replace the first one's handler: that is a fault, and only an
// explicit rebind replaces a handler.
TEST(EventTest, BindingABoundEventAgainFailsAndRebindReplaces) {
    Panel p;
    std::vector<std::string> log;
    p.Option1.Click = [&] { log.push_back("first"); };
    const auto second = [&] { log.push_back("second"); };
    // Assigning over a bound handler throws std::logic_error and leaves the first handler in
    // place, so the next Click logs "first".
    EXPECT_THROW(p.Option1.Click = second, std::logic_error);
    p.Option1.Click();
    p.Option1.Click.Rebind([&] { log.push_back("rebound"); });
    p.Option1.Click();
    // An empty handler unbinds, after which the event can be bound again.
    p.Option1.Click = nullptr;
    // Calling an unbound event does nothing, so no entry appears between "rebound" and "again".
    p.Option1.Click();
    p.Option1.Click = [&] { log.push_back("again"); };
    p.Option1.Click();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "rebound", "again"}));
}

TEST(OptionButtonTest, SelectingOneClearsItsGroupAndOnlyItFiresClick) {
    Panel p;
    std::vector<std::string> clicks;
    // Each handler captures its own button pointer so the log names the button that fired.
    for (OptionButton* o : {&p.Option1, &p.Option2, &p.Option3, &p.Option4}) {
        o->Click = [&clicks, o] { clicks.push_back(o->Name()); };
    }
    // Option3 fires in its frame's group. Option1 fires and leaves Option3 set, being in the other
    // group. Option2 fires and clears Option1. The repeated write and the clearing write fire
    // nothing. The user select of Option1 fires and clears Option2.
    p.Option3.Value = true;
    p.Option1.Value = true;
    p.Option2.Value = true;
    p.Option2.Value = true;   // already selected
    p.Option2.Value = false;  // clearing fires nothing either
    p.Option1.DeliverUserSelect();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Option3", "Option1", "Option2", "Option1"}));
    EXPECT_TRUE(p.Option1.Value);
    EXPECT_FALSE(p.Option2.Value);
    EXPECT_TRUE(p.Option3.Value);  // the frame's group is a group of its own
    EXPECT_FALSE(p.Option4.Value);
}

TEST(MenuTest, EntriesNestUnderTheirParentAndTakeClicksOnlyWhenReachable) {
    Panel p;
    // A top-level menu has no container, its entries come back from Items in declaration order,
    // and mnu_Sep, whose caption is "-", reports itself as a separator.
    EXPECT_EQ(p.mnu_File.Container(), nullptr);
    EXPECT_EQ(p.mnu_File.Items(), (std::vector<Menu*>{&p.mnu_Save, &p.mnu_Sep, &p.mnu_Replay}));
    EXPECT_TRUE(p.mnu_Sep.IsSeparator());

    int checks = 0;
    // The handler toggles Checked itself, so checks counts only the deliveries that reached it:
    // one before the parent is disabled and none after.
    p.mnu_Replay.Click = [&] {
        p.mnu_Replay.Checked = !p.mnu_Replay.Checked;
        ++checks;
    };
    p.mnu_Replay.DeliverClick();
    EXPECT_TRUE(p.mnu_Replay.Checked);
    p.mnu_File.Enabled = false;  // a disabled parent closes its whole drop-down
    p.mnu_Replay.DeliverClick();
    EXPECT_EQ(checks, 1);

    // The menu bar adds to the caption height, so hiding the only top-level menu makes
    // CaptionTwips drop.
    const float withMenuBar = p.CaptionTwips();
    p.mnu_File.Visible = false;
    EXPECT_LT(p.CaptionTwips(), withMenuBar);
}

TEST(PictureBoxTest, PixelScaleModeConvertsChildrenDrawingAndMouse) {
    Panel p;
    // In twips, 2970 is the inner width of the 3030-twip box. In pixels it is 2970 / 15 = 198 and
    // 1470 / 15 = 98, and writing Top = 10 stores 10 * 15 = 150 twips.
    EXPECT_DOUBLE_EQ(p.Picture2.ScaleWidth(), 2970);
    p.Picture2.ScaleMode = vbPixels;
    EXPECT_DOUBLE_EQ(p.Picture2.ScaleWidth(), 198);
    EXPECT_DOUBLE_EQ(p.Picture2.ScaleHeight(), 98);
    EXPECT_DOUBLE_EQ(p.lbl_1B.Left, 100);
    p.lbl_1B.Top = 10;
    EXPECT_FLOAT_EQ(p.lbl_1B.Top.Twips(), 150);
    EXPECT_DOUBLE_EQ(p.Picture2.Top, 3000);  // the box itself is measured by the form, in twips

    // The box's own events and its children's report pixels now.
    float boxX = -1;
    float labelX = -1;
    p.Picture2.MouseDown = [&](int, int, float x, float) { boxX = x; };
    p.lbl_1B.MouseDown = [&](int, int, float x, float) { labelX = x; };
    // Deliveries take pixel coordinates, and with the box in pixel mode both handlers receive them
    // unchanged.
    p.Picture2.DeliverMouseDown(vbLeftButton, 0, 40, 5);
    p.lbl_1B.DeliverMouseDown(vbLeftButton, 0, 4, 5);
    EXPECT_FLOAT_EQ(boxX, 40);
    EXPECT_FLOAT_EQ(labelX, 4);

    p.Picture2.DrawWidth = 3;
    // Drawing coordinates are in the box's scale but stored on the canvas in twips, so a y2 of 20
    // pixels becomes 300. DrawWidth is kept as given, and Cls empties the op list.
    p.Picture2.Line(0, 0, 10, 20, vbRed);
    ASSERT_EQ(p.Picture2.canvas.Ops().size(), 1u);
    EXPECT_FLOAT_EQ(p.Picture2.canvas.Ops()[0].y2, 300);
    EXPECT_EQ(p.Picture2.canvas.Ops()[0].width, 3);
    p.Picture2.Cls();
    EXPECT_TRUE(p.Picture2.canvas.Ops().empty());

    EXPECT_FALSE(p.Picture2.HasPicture());
    p.Picture2.Picture = "ballparks/Park.bmp";
    EXPECT_TRUE(p.Picture2.HasPicture());
}

TEST(TabStripTest, ChangingTabFiresClickWithThePreviousTab) {
    Panel p;
    std::vector<int> previous;
    // Click receives the tab being left, not the one chosen.
    p.SSTab1.Click = [&](int tab) { previous.push_back(tab); };
    EXPECT_TRUE(p.SSTab1.IsOnShownPage(p.MSHFlexGrid4));
    EXPECT_FALSE(p.SSTab1.IsOnShownPage(p.MSHFlexGrid2));
    // The repeated write to the same tab fires nothing, and index 2 lies past the last of the two
    // tabs.
    p.SSTab1.Tab = 1;
    p.SSTab1.Tab = 1;
    EXPECT_TRUE(p.SSTab1.IsOnShownPage(p.MSHFlexGrid2));
    EXPECT_EQ(ErrorNumberOf([&] { p.SSTab1.Tab = 2; }), 380);
    // previous gets 0 from Tab = 1, nothing from selecting the hidden tab, and 1 from selecting
    // tab 0 once it is shown again.
    p.SSTab1.SetTabVisible(0, false);
    p.SSTab1.DeliverUserSelect(0);  // a hidden tab cannot be picked
    p.SSTab1.SetTabVisible(0, true);
    p.SSTab1.DeliverUserSelect(0);
    EXPECT_EQ(previous, (std::vector<int>{0, 1}));
    EXPECT_EQ(ErrorNumberOf([&] { (void)p.SSTab1.TabCaption(2); }), 381);
}

TEST(RichTextBoxTest, BoxReportFormattingReachesTheRichText) {
    Panel p;
    RichTextBox& box = p.RichTextBox1;
    // Tab stops of 0, 1 and 140 pixels become 0, 15 and 2100 twips. The RTF lists only \tx15 and
    // \tx2100, while Paragraphs keeps all three. FontSize 9 shows as \fs18, RTF counting
    // half-points.
    p.ScaleMode = vbPixels;  // tab stops are given in the form's pixels
    box.FontName = "Courier New";
    box.FontSize = 9;
    box.Text = box.Text + "Team\tAB\r\n";
    box.Text = box.Text + "Smith\t4\r\n";
    box.SelStart = 1;
    box.SelLength = box.Text.get().size() - 1;
    // FontBold covers the whole box, so "T" is bold too. SelColor covers characters 1 onward,
    // which gives two spans: "T" in the default colour (\cf0) and the rest in colour-table entry
    // 1.
    box.FontBold = true;
    box.SelColor = Rgb(102, 102, 192);
    box.SelStart = 0;
    box.SelLength = box.Text.get().size();
    box.SelTabCount = 3;
    box.SetSelTabs(0, 0);
    box.SetSelTabs(1, 1);
    box.SetSelTabs(2, 140);
    // The tab stops were set on a selection spanning all the text. SelTabs still reads 140 after
    // the selection collapses to the start.
    box.SelLength = 0;

    EXPECT_EQ(box.SelTabs(2), 140);
    const std::string rtf = box.TextRTF();
    EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil Courier New;}}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\red102\\green102\\blue192;"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\pard\\tx15\\tx2100 \\cf0\\b\\fs18 T\\cf1\\b\\fs18 eam\\tab AB\\par"),
              std::string::npos)
        << rtf;
    ASSERT_EQ(box.Spans().size(), 2u);
    EXPECT_EQ(box.Spans()[1].color, Rgb(102, 102, 192));

    // A user's edit keeps the formatting of what stayed; writing Text drops it.
    p.Visible = true;
    // The edit changes only "4" to "5", so both spans and the second paragraph's tab stops
    // survive. The later write to Text resets to one span and no tab stops.
    box.DeliverTextEdit("Team\tAB\r\nSmith\t5\r\n");
    EXPECT_EQ(box.Spans().size(), 2u);
    EXPECT_EQ(box.Paragraphs()[1].tabsTwips, (std::vector<int>{0, 15, 2100}));
    box.Text = "new";
    EXPECT_EQ(box.Spans().size(), 1u);
    EXPECT_EQ(box.GetSelTabCount(), 0);
}

TEST(WebBrowserTest, NavigatingAgainToTheSameFileReloadsIt) {
    Panel p;
    int loads = 0;
    // The subscriber sees every notice the form raises. Filtering on the control counts
    // WebBrowser1's, and each Navigate raises one even when the path is repeated.
    p.Subscribe([&](const Notice& n) {
        if (n.control == &p.WebBrowser1) ++loads;
    });
    p.WebBrowser1.Navigate("gamedata/2024.html");
    p.WebBrowser1.Navigate("gamedata/2024.html");
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(p.WebBrowser1.LocationURL.get(), "gamedata/2024.html");
}

}  // namespace
