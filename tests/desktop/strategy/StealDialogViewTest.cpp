// The steal dialog on the desktop: S on the game screen opens it modal over the game window, which
// takes no input meanwhile; G rolls its dice on the desktop's own clock, their faces change tick by
// tick to the outcome, and E closes it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <set>
#include <string>

#include "desktop/DesktopView.h"
#include "desktop/FormView.h"
#include "desktop/GameWindow.h"
#include "desktop/QtModalHost.h"
#include "desktop/QtScheduler.h"
#include "desktop/Settle.h"
#include "desktop/Watchdog.h"
#include "flow/Flow.h"
#include "savegame/SaveGame.h"
#include "shell/Main.h"
#include "strategy/StealForm.h"
#include "support/HeadlessProgram.h"
#include "teams/PlayerDataForm.h"

namespace {

// The faces the four dice show, as "red green white blue" values ("0" where not exactly one face).
std::string Faces(strategy::StealForm& f) {
    std::string faces;
    for (forms::Array<forms::Image>* die : {&f.Image100, &f.Image200, &f.Image300, &f.Image400}) {
        int shown = 0;
        int value = 0;
        die->ForEach([&](forms::Image& face, int i) {
            if (face.Visible) {
                ++shown;
                value = i + 1;
            }
        });
        faces += std::to_string(shown == 1 ? value : 0);
    }
    return faces;
}

TEST(StealDialogView, ShownModalOverTheGameScreenWhileItsDiceTickToTheOutcome) {
    desktop::QtScheduler clock;
    desktop::QtModalHost modal;
    testing_support::HeadlessProgram game(true, nullptr, nullptr, &clock, &modal);
    Program& program = *game.program;
    desktop::DesktopView view{program.forms, 1.0};
    view.AttachModalHost(modal);
    view.SetKeyHook([&game](int vk, bool down) {
        if (down) {
            game.io.keys.Press(vk);
        } else {
            game.io.keys.Release(vk);
        }
    });
    program.Start();
    shell::Main& main = program.forms.Get<shell::Main>();
    view.SetMainForm(main);
    main.Show();
    testing_support::LoadSampleTeamsWithStarters(program);
    program.savegame.StartGame();
    main.Picture2.Visible = true;
    main.Picture2.Picture = (game.root / "ballparks" / "LakeshoreYards.bmp").string();
    main.lbl_Command3.Enabled = true;
    program.flow.lbl_Command3_Click();
    // A lone runner on first, a teammate of the batter's.
    const std::string entry = program.forms.Get<teams::PlayerDataForm>().lb_Team1Players.List(2);
    const std::string runner = entry.substr(0, entry.rfind('='));
    main.lb_BaseRunner.Clear();
    for (const std::string& item : {std::string("."), std::string("."), std::string("."), runner})
        main.lb_BaseRunner.AddItem(item);
    main.lbl_1Brunner.Caption = runner;
    main.lbl_1B.BackColor = forms::vbGreen;
    desktop_test::Settle();

    // While the dialog is modal the test's own timer looks at the screen and answers it.
    enum class Step { Waiting, Rolling, Closed } step = Step::Waiting;
    std::set<std::string> facesSeen;
    bool gameScreenBlocked = false;
    bool dialogShownOverTheWindow = false;
    std::string outcome;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!program.forms.IsLoaded<strategy::StealForm>()) return;
        strategy::StealForm& f = program.forms.Get<strategy::StealForm>();
        if (!f.Visible || step == Step::Closed) return;
        QWidget* surface = view.WidgetOf(f);
        gameScreenBlocked = gameScreenBlocked || view.ViewOf(main)->IsBlocked();
        dialogShownOverTheWindow =
            dialogShownOverTheWindow || (surface->isVisible() && surface->window() == &view.Window());
        if (step == Step::Waiting) {
            step = Step::Rolling;
            QTest::keyClick(surface, Qt::Key_G);
            return;
        }
        facesSeen.insert(Faces(f));
        if (f.tb_Result.Text.get() == "R") {
            outcome = f.Label2.Caption;
            step = Step::Closed;
            QTest::keyClick(surface, Qt::Key_E);
        }
    });
    watcher.start();
    const desktop_test::Watchdog watchdog(20000, [&] {
        if (program.forms.IsLoaded<strategy::StealForm>()) program.forms.Get<strategy::StealForm>().Hide();
    });

    QElapsedTimer elapsed;
    elapsed.start();
    QTest::keyClick(view.WidgetOf(main), Qt::Key_S);
    watcher.stop();

    EXPECT_FALSE(watchdog.Fired());
    EXPECT_TRUE(dialogShownOverTheWindow);
    EXPECT_TRUE(gameScreenBlocked);
    EXPECT_TRUE(outcome == "SAFE!" || outcome == "OUT!") << outcome;
    // The faces changed on the way: the roll ran on the desktop's clock, 26 ticks of ~31 ms.
    EXPECT_GE(facesSeen.size(), 5u);
    EXPECT_GE(elapsed.elapsed(), 26 * 15);
    // EXIT unloaded it; the upkeep timer may have brought it back since, hidden and fresh.
    if (program.forms.IsLoaded<strategy::StealForm>()) {
        EXPECT_FALSE(program.forms.Get<strategy::StealForm>().Visible);
        EXPECT_EQ(program.forms.Get<strategy::StealForm>().tb_Result.Text.get(), "X");
    }
    EXPECT_TRUE(main.Command1.Enabled);
    EXPECT_FALSE(view.ViewOf(main)->IsBlocked());
    EXPECT_FALSE(program.errorReport.LastReport().has_value());
}

}  // namespace
