// The "Tournament" tab: names carried from the text box to the labels and back, the file rewritten
// after each change, RESET, and a file that cannot be written.
#include <filesystem>
#include <fstream>

#include "platform/KeyState.h"
#include "platform/ProgramFolder.h"
#include "reports/BracketFile.h"
#include "reports/ReportsFixture.h"
#include "reports/Tables.h"

namespace reports_test {
namespace {

namespace fs = std::filesystem;
using namespace reports;
using platform::MsgBoxResult;
using Names = std::vector<std::string>;

class Bracket : public ReportsFixture {
  protected:
    fs::path File() { return p.root / "gamedata" / "playoffdata.dat"; }
    Names OnDisk() { return ReadBracket(File()); }
    void DoubleClick(forms::Label& label) {
        AsUser([&] {
            label.DeliverClick();
            label.DeliverDblClick();
        });
    }
    void CtrlClick(forms::Label& label) {
        p.io.keys.Press(platform::vbKeyControl);
        Click(label);
        p.io.keys.Release(platform::vbKeyControl);
        (void)p.io.keys.AsyncKeyState(platform::vbKeyControl);
    }
};

TEST_F(Bracket, OpensAsSavedAndEachDoubleClickSavesTheLabel) {
    WriteBracket(File(), {"Sox", "Red Sox", kODowds, kInjection, kMontreal});
    Open();
    Form1& f = window();
    EXPECT_EQ(f.lbl_Team[2].Caption.get(), kODowds);
    EXPECT_EQ(f.lbl_Team[4].Caption.get(), kMontreal);
    EXPECT_EQ(f.lbl_Team[5].Caption.get(), "");  // the file had five lines
    EXPECT_EQ(f.lbl_Champ.Caption.get(), "");

    f.tb_Team.Text = "Quillan Herons";
    DoubleClick(f.lbl_Team[3]);
    EXPECT_EQ(f.lbl_Team[3].Caption.get(), "Quillan Herons");
    EXPECT_EQ(f.tb_Team.Text.get(), "");
    Names saved = OnDisk();
    ASSERT_EQ(saved.size(), kBracketLines);
    EXPECT_EQ(saved[3], "Quillan Herons");
    EXPECT_EQ(saved[2], kODowds);

    // Carried on: Ctrl + click copies a label into the box, a double-click puts it in the next round.
    CtrlClick(f.lbl_Team[2]);
    EXPECT_EQ(f.tb_Team.Text.get(), kODowds);
    DoubleClick(f.lbl_TeamRnd2[1]);
    CtrlClick(f.lbl_TeamRnd2[1]);
    DoubleClick(f.lbl_Champ);
    saved = OnDisk();
    EXPECT_EQ(saved[17], kODowds);
    EXPECT_EQ(saved[30], kODowds);
    // An empty box empties the label.
    DoubleClick(f.lbl_Team[0]);
    EXPECT_EQ(OnDisk()[0], "");
    EXPECT_TRUE(f.Visible);
    EXPECT_TRUE(ErrorTags().empty());

    // A new window reads what was saved; the box starts empty.
    f.tb_Team.Text = "left over";
    Click(f.lbl_exit[7]);
    Open();
    EXPECT_EQ(window().lbl_TeamRnd2[1].Caption.get(), kODowds);
    EXPECT_EQ(window().tb_Team.Text.get(), "");
}

TEST_F(Bracket, ClicksWriteOnlyOnTheFinalists) {
    Open();
    Form1& f = window();
    f.lbl_TeamRnd3[0].Caption = "Sox";
    Click(f.lbl_TeamRnd3[0]);  // no Ctrl: nothing
    EXPECT_EQ(f.tb_Team.Text.get(), "");
    CtrlClick(f.lbl_TeamRnd3[0]);
    EXPECT_EQ(f.tb_Team.Text.get(), "Sox");
    EXPECT_FALSE(fs::exists(File()));
    Click(f.lbl_TeamRnd4[1]);
    EXPECT_EQ(OnDisk()[24], "Sox");
    EXPECT_TRUE(f.Visible);
}

TEST_F(Bracket, ResetAsksUnderItsOwnTitleAndEmptiesEveryLabel) {
    WriteBracket(File(), Names(kBracketLines, "Sox"));
    Open();
    Form1& f = window();
    f.tb_Team.Text = "kept";
    p.io.dialogs.QueueAnswer(MsgBoxResult::No);
    Click(f.cmd_Reset);
    EXPECT_EQ(f.lbl_Champ.Caption.get(), "Sox");
    const platform::DialogCall question = *p.io.dialogs.LastMessage();
    EXPECT_EQ(question.text, std::string(kAskResetBracket));
    EXPECT_EQ(question.title, std::string(kQuestionTitle));
    EXPECT_EQ(question.icon, platform::MsgBoxIcon::None);

    p.io.dialogs.QueueAnswer(MsgBoxResult::Yes);
    Click(f.cmd_Reset);
    for (const std::string& caption : OnDisk()) EXPECT_EQ(caption, "");
    EXPECT_EQ(fs::file_size(File()), 62u);
    EXPECT_EQ(f.lbl_Team[0].Caption.get(), "");
    EXPECT_EQ(f.tb_Team.Text.get(), "kept");
}

TEST_F(Bracket, ABracketThatCannotBeWrittenSaysSoAndTheWindowComesBack) {
    fs::remove_all(p.root / "gamedata");
    Open();
    Form1& f = window();
    EXPECT_TRUE(ErrorTags().empty());  // nothing to read is no failure
    f.tb_Team.Text = "Sox";
    DoubleClick(f.lbl_Team[0]);
    EXPECT_EQ(ErrorTags(), (Names{tags::kWritePlayoffData}));
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(f.lbl_Team[0].Caption.get(), "Sox");
    EXPECT_FALSE(fs::exists(p.root / "gamedata"));  // not created
}

}  // namespace
}  // namespace reports_test
