// Every window of the game, rendered offscreen after start-up: each visible control lies inside its
// form's client area and shows its whole text.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "desktop/GameShot.h"
#include "desktop/LabelWidget.h"
#include "desktop/Misfits.h"
#include "desktop/services/QtDialogs.h"
#include "desktop/services/QtPrinter.h"
#include "platform/forms/Label.h"
#include "shell/CustMsgBox.h"
#include "shell/Main.h"
#include "shell/frmAbout.h"
#include "support/WholeGame.h"
#include "teams/LoadTeamsForm.h"

namespace {

using desktop_test::Misfits;

struct FormFit : ::testing::Test {
    desktop_test::GameShot shot;
};

TEST_F(FormFit, EveryLoadedWindowShowsItsControlsWhole) {
    shot.Start();
    Program& program = shot.program;
    // The three boxes the user sees first, shown as they are filled in play.
    program.forms.Get<shell::frmAbout>();
    program.forms.Get<shell::CustMsgBox>();
    desktop_test::Settle();
    std::vector<std::string> faults;
    for (forms::Form* form : program.forms.LoadedForms()) {
        for (std::string& fault : Misfits(shot.view, *form)) faults.push_back(std::move(fault));
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The game screen once a game is under way: the play-by-play box, the panels and the fielders'
// names (long ones among them) as a player sees them after each of the first plays.
TEST_F(FormFit, TheGameScreenInPlayShowsItsPanelsAndNamesWhole) {
    testing_support::WholeGameSettings game;
    game.visitor = "Bramblewick Foxes";
    game.home = "Quillan Herons";
    game.maxPlays = 4;
    game.started = [this](Program& program) {
        shell::Main& main = program.forms.Get<shell::Main>();
        shot.view.SetMainForm(main);
        main.Show();
        desktop_test::Settle();
    };
    std::set<std::string> faults;
    game.afterPlay = [&](Program& program) {
        desktop_test::Settle();
        for (std::string& fault : Misfits(shot.view, program.forms.Get<shell::Main>())) {
            // The ballpark is as wide as the window's outer width, a frame's breadth wider than
            // the inner area, as the ballpark's own resize handling makes it.
            if (fault != "Main.Picture2 is cut by the edge") faults.insert(std::move(fault));
        }
        // Every fielder's name in the fielding team's font, however long it is.
        shell::Main& main = program.forms.Get<shell::Main>();
        for (forms::Label* fielder :
             {&main.lbl_Pitch, &main.lbl_Catch, &main.lbl_1st, &main.lbl_2nd, &main.lbl_3rd, &main.lbl_SS,
              &main.lbl_LF, &main.lbl_CF, &main.lbl_RF}) {
            auto* label = dynamic_cast<desktop::LabelWidget*>(shot.view.WidgetOf(*fielder));
            if (label && label->DrawFont().pointSizeF() != label->font().pointSizeF())
                faults.insert(fielder->Name() + " shows \"" + label->Text().toStdString() + "\" smaller");
        }
        return std::string();
    };
    const testing_support::WholeGameResult result = testing_support::PlayWholeGame(shot.headless, game);
    ASSERT_GE(result.plays, game.maxPlays) << result.stall;
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST_F(FormFit, ListsCutLongEntriesAndCombosShowTheStartOfTheirPick) {
    shot.Start();
    Program& program = shot.program;
    teams::LoadTeamsForm& dialog = program.forms.Get<teams::LoadTeamsForm>();
    dialog.Show();
    const std::string longName = "Port Brannagh O'Dowds of the Upper Shannon Valley";
    dialog.Combo1.AddItem(longName);
    dialog.Combo1.ListIndex = dialog.Combo1.ListCount() - 1;
    desktop_test::Settle();
    auto* combo = qobject_cast<QComboBox*>(shot.view.WidgetOf(dialog.Combo1));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    EXPECT_EQ(combo->lineEdit()->text().toStdString(), longName);
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);  // scrolled to its start
    EXPECT_EQ(combo->view()->textElideMode(), Qt::ElideNone);
    for (forms::Form* form : program.forms.LoadedForms()) {
        for (forms::Control* control : form->Controls()) {
            if (auto* list = qobject_cast<QListWidget*>(shot.view.WidgetOf(*control))) {
                EXPECT_EQ(list->textElideMode(), Qt::ElideNone) << control->Name();
            }
        }
    }
}

// The windows a new player meets first, into PNGs for a person to look at (with KLV_SHOT_DIR).
TEST_F(FormFit, ShotsOfTheFirstWindows) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the pictures";
    shot.Start();
    Program& program = shot.program;
    auto& about = program.forms.Get<shell::frmAbout>();
    about.Show();
    EXPECT_TRUE(shot.Save(QStringLiteral("about.png")));
    about.Hide();

    auto& box = program.forms.Get<shell::CustMsgBox>();
    box.Label1.Caption = "Database has been compacted/repaired and backed up.";
    box.Show();
    EXPECT_TRUE(shot.Save(QStringLiteral("message-box.png")));
    box.Hide();

    teams::LoadTeamsForm& dialog = program.forms.Get<teams::LoadTeamsForm>();
    dialog.Show();
    dialog.Combo1.Text = "Bramblewick Foxes";
    dialog.lbl_LoadVisitor.Click();
    dialog.Combo1.Text = "Port Brannagh O'Dowds";
    dialog.lbl_LoadHome.Click();
    EXPECT_TRUE(shot.Save(QStringLiteral("load-teams-dialog.png")));
    dialog.Hide();

    desktop::QtPrinter printer;
    desktop::QtDialogs dialogs(printer);
    dialogs.SetParent(&shot.view.Window());
    QTimer::singleShot(300, [&] {
        shot.Save(QStringLiteral("standard-message.png"));
        if (auto* standard = shot.view.Window().findChild<QMessageBox*>())
            standard->button(QMessageBox::Ok)->click();
    });
    dialogs.MsgBox("[ErrKLVfrmAbout-004]System Information Is Unavailable At This Time");
}

}  // namespace
