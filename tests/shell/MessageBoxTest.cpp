/*
 * Exercises the shell's two message boxes on a headless program: the one-answer notice box and the
 * Yes/No box. While a box is open modally, a hook registered with p.io.modal.OnModal runs. It
 * either records what the box shows or acts on it the way a user would. Afterwards the tests
 * compare the recordings, check the names of the modal forms in the order they opened, and check
 * whether the box is still loaded. The notice cases check that each notice starts from the box's
 * design. The Yes/No cases check the effect of each answer and the highlighting of the answers
 * under the pointer.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/KeyState.h"
#include "shell/CustMsgBox.h"
#include "shell/CustMsgBoxBinary.h"
#include "shell/Shell.h"

namespace shell_test {
namespace {

// What the message box showed while it was open.
struct Shown {
    std::string title;
    std::string text;
    int alignment = -1;
    // Label1's Top in twips. The expectations below show 960 for a plain notice and 480 for the
    // titled and raised ones.
    float top = 0;
    bool operator==(const Shown&) const = default;
};

// Lets gtest print a mismatching Shown as readable fields in a failure message instead of raw
// bytes.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{\"" << s.title << "\", \"" << s.text << "\", alignment " << s.alignment << ", top " << s.top
        << "}";
}

class MessageBox : public StartedShell {
  protected:
    // Records the box each time it opens; the script then closes it as the user would.
    void RecordBoxes() {
        // The hook runs on every modal show of the form named "CustMsgBox". The static_cast relies
        // on that name belonging to shell::CustMsgBox.
        p.io.modal.OnModal("CustMsgBox", [this](forms::Form& form) {
            auto& box = static_cast<shell::CustMsgBox&>(form);
            // Takes the values while the box is still open, so each entry holds exactly what that
            // notice displayed.
            shown.push_back({box.Caption, box.Label1.Caption, box.Label1.Alignment, box.Label1.Top.Twips()});
        });
    }
    std::vector<Shown> shown;
};

TEST_F(MessageBox, ANoticeStartsFromTheDesignEachTime) {
    RecordBoxes();
    program().shell.ShowNotice({.text = "Layout saved to the ballparks folder."});
    // Designated initializers must follow the order of declaration, so text comes before title,
    // alignment and raised.
    program().shell.ShowNotice(
        {.text = "Saved.", .title = "Game saved", .alignment = forms::vbLeftJustify, .raised = true});
    program().shell.ShowNotice({.text = "Third."});
    // The box closed in between: the third notice has the blank title and the centred text again.
    EXPECT_EQ(shown, (std::vector<Shown>{
                         {" ", "Layout saved to the ballparks folder.", forms::vbCenter, 960},
                         {"Game saved", "Saved.", forms::vbLeftJustify, 480},
                         {" ", "Third.", forms::vbCenter, 960},
                     }));
}

// A KeyDown with vbKeyE, sent from inside the open box, must leave the box unloaded just as its
// close button would.
TEST_F(MessageBox, TheEKeyClosesTheBoxLikeItsCloseButton) {
    p.io.modal.OnModal("CustMsgBox", [](forms::Form& box) {
        int key = platform::vbKeyE;
        box.KeyDown(key, 0);
    });
    // The box unloads itself from its own key handler, so the show runs inside AsUser's dispatch
    // scope, as a real user action would.
    AsUser([&] { program().shell.ShowNotice({.text = "Closed by key."}); });
    EXPECT_FALSE(program().forms.IsLoaded<shell::CustMsgBox>());
}

// The Load Teams menu entry is refused in two states: a game flagged in progress, and a finished
// game whose GAME OVER banner is showing.
TEST_F(MessageBox, NewGameIsRefusedDuringAndAfterAGame) {
    RecordBoxes();
    companion().tb_GameInProgress.Text = "1";
    main().mnu_LoadTeams.Click();
    // Clearing the flag is not enough: the visible banner still counts as a game, and it gets its
    // own differently worded message.
    companion().tb_GameInProgress.Text = "0";
    main().lbl_GameOver.Visible = true;
    main().mnu_LoadTeams.Click();
    EXPECT_EQ(
        shown,
        (std::vector<Shown>{
            {"EXIT required", "Game in progress. You must EXIT the program; then setup a new game.",
             forms::vbCenter, 480},
            {"EXIT required", "You must EXIT the program; then setup a new game, or load an existing game.",
             forms::vbCenter, 480},
        }));
    // Only the two refusals opened, so no team-loading window was shown for either click.
    EXPECT_EQ(p.io.modal.Opened(), (std::vector<std::string>{"CustMsgBox", "CustMsgBox"}));
}

// --- The YES/NO box ---

using YesNoBox = StartedShell;

TEST_F(YesNoBox, YesOnlyClosesTheBox) {
    companion().tb_GameInProgress.Text = "1";
    p.io.modal.OnModal("CustMsgBoxBinary", [](forms::Form& form) {
        auto& box = static_cast<shell::CustMsgBoxBinary&>(form);
        box.lbl_Yes.DeliverClick();
        // Checked inside the hook, while the box is still open: the clicked answer stays lit in
        // white.
        EXPECT_EQ(box.lbl_Yes.BackColor.get(), forms::vbWhite);
    });
    auto& box = program().forms.Get<shell::CustMsgBoxBinary>();
    // The question is set on the loaded form before it is shown modally.
    box.Label1.Caption = "Start the game?";
    AsUser([&] { box.Show(forms::vbModal); });
    EXPECT_FALSE(program().forms.IsLoaded<shell::CustMsgBoxBinary>());
    // Yes leaves the in-progress flag as it was.
    EXPECT_EQ(companion().tb_GameInProgress.Text.get(), "1");
    EXPECT_EQ(p.io.modal.Opened(), std::vector<std::string>{"CustMsgBoxBinary"});
}

// No clears the in-progress flag. The Opened order shows PlayerDataForm opening after the box.
TEST_F(YesNoBox, NoEndsTheGameAndReturnsToTheLineupsFirst) {
    companion().tb_GameInProgress.Text = "1";
    p.io.modal.OnModal("CustMsgBoxBinary", [](forms::Form& form) {
        static_cast<shell::CustMsgBoxBinary&>(form).lbl_No.DeliverClick();
    });
    AsUser([&] { program().forms.Get<shell::CustMsgBoxBinary>().Show(forms::vbModal); });
    EXPECT_FALSE(program().forms.IsLoaded<shell::CustMsgBoxBinary>());
    EXPECT_EQ(companion().tb_GameInProgress.Text.get(), "0");
    EXPECT_EQ(p.io.modal.Opened(), (std::vector<std::string>{"CustMsgBoxBinary", "PlayerDataForm"}));
}

TEST_F(YesNoBox, TheAnswersLightUnderThePointer) {
    auto& box = program().forms.Get<shell::CustMsgBoxBinary>();
    box.Show();
    box.lbl_No.DeliverMouseMove(0, 0, 5, 5);
    EXPECT_EQ(box.lbl_No.BackColor.get(), forms::vbWhite);
    box.lbl_Yes.DeliverMouseMove(0, 0, 5, 5);
    EXPECT_EQ(box.lbl_Yes.BackColor.get(), forms::vbWhite);
    // Moving onto Yes does not restore No. Both labels go back to kAnswerGrey only when the
    // pointer moves over the form's own surface.
    EXPECT_EQ(box.lbl_No.BackColor.get(), forms::vbWhite);
    box.DeliverMouseMove(0, 0, 5, 5);
    EXPECT_EQ(box.lbl_Yes.BackColor.get(), shell::CustMsgBoxBinary::kAnswerGrey);
    EXPECT_EQ(box.lbl_No.BackColor.get(), shell::CustMsgBoxBinary::kAnswerGrey);
}

}  // namespace
}  // namespace shell_test
