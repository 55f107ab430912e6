// The game's windows under a real pointer and keyboard: the events go in at the game window and
// Qt routes them, as a player's do. A box opened from a click takes the next click, the keys find
// the game screen again when a window goes, a modal dialog keeps them, a window that opens while a
// box is up opens over it and takes input, the menus take nothing while a box waits, a double
// click counts only on the control both clicks landed on, and a key let go while a box or a drag
// has the keyboard, or after the file dialog it closed has gone, is let go for the game too.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Program.h"
#include "atbat/Cards.h"
#include "desktop/DesktopView.h"
#include "desktop/FormView.h"
#include "desktop/GameWindow.h"
#include "desktop/Once.h"
#include "desktop/QtDragHost.h"
#include "desktop/QtModalHost.h"
#include "desktop/QtScheduler.h"
#include "desktop/Settle.h"
#include "desktop/services/QtDialogs.h"
#include "desktop/services/QtPrinter.h"
#include "flow/Flow.h"
#include "options/OptionsForm.h"
#include "platform/KeyState.h"
#include "savegame/SaveGame.h"
#include "shell/Main.h"
#include "state/Colours.h"
#include "strategy/BBForm.h"
#include "strategy/Bunt.h"
#include "strategy/CustMsgBoxStretch.h"
#include "strategy/CustMsgBoxSwitchHit.h"
#include "strategy/FlyOut.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"
#include "support/HeadlessProgram.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"
#include "teams/Teams.h"

namespace {

// The game on the desktop's clock, drags, modal loops and message boxes, over the headless rest.
struct GameInput : ::testing::Test {
    desktop::QtScheduler clock;
    desktop::QtDragHost drags;
    desktop::QtModalHost modal;
    desktop::QtPrinter printer;
    desktop::QtDialogs dialogs{printer};
    testing_support::HeadlessProgram game{true, &drags, nullptr, &clock, &modal, &dialogs};
    Program& program = *game.program;
    desktop::DesktopView view{program.forms, 1.0};
    shell::Main* main = nullptr;
    // The test's own timers, which end with it.
    QObject timers;

    GameInput() {
        view.AttachDragHost(drags);
        view.AttachModalHost(modal);
        view.AttachDialogs(dialogs);
        view.SetKeyHook([this](int vk, bool down) {
            if (down) {
                game.io.keys.Press(vk);
            } else {
                game.io.keys.Release(vk);
            }
        });
    }

    shell::Main& Start() {
        program.Start();
        main = &program.forms.Get<shell::Main>();
        view.SetMainForm(*main);
        main->Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view.Window()));
        desktop_test::Settle();
        return *main;
    }
    // A ballpark picked in the file dialog: "Game Setup" is there.
    void LoadBallpark() {
        const QString layout =
            QString::fromStdString((game.root / "ballparks" / "LakeshoreYards.bpk").string());
        Once([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
             [layout](QWidget& widget) {
                 auto& dialog = static_cast<QFileDialog&>(widget);
                 dialog.selectFile(layout);
                 static_cast<QDialog&>(dialog).accept();
             });
        main->mnu_Layout.DeliverClick();
    }
    // The ballpark, both teams with their starters, and "Next Up..." ready for the first batter.
    void ReadyToPlay() {
        LoadBallpark();
        testing_support::LoadSampleTeamsWithStarters(program);
        program.savegame.StartGame();
        main->lbl_Command3.Enabled = true;
        desktop_test::Settle();
        ASSERT_TRUE(main->Picture2.HasPicture());
    }

    void Once(std::function<QWidget*()> find, std::function<void(QWidget&)> inside) {
        desktop_test::Once(std::move(find), std::move(inside), &timers);
    }
    QWidget* W(const forms::Control& control) const { return view.WidgetOf(control); }
    QWindow* Window() { return view.Window().windowHandle(); }
    // A point of a widget in the game window, where the pointer goes.
    QPoint At(const QWidget& widget) { return widget.mapTo(&view.Window(), widget.rect().center()); }
    QPoint At(const forms::Control& control) { return At(*W(control)); }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Window(), button, {}, at);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(Window(), key, modifiers); }
    // Keys pressed in this order at the game window, and let go in the opposite one; `modifiers`
    // follows the ones held.
    void PressKeys(const std::vector<Qt::Key>& keys, Qt::KeyboardModifiers& modifiers) {
        for (Qt::Key key : keys) {
            QTest::keyPress(Window(), key, modifiers);
            if (key == Qt::Key_Control) modifiers |= Qt::ControlModifier;
        }
    }
    void ReleaseKeys(const std::vector<Qt::Key>& keys, Qt::KeyboardModifiers& modifiers) {
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            if (*key == Qt::Key_Control) modifiers &= ~Qt::ControlModifier;
            QTest::keyRelease(Window(), *key, modifiers);
        }
    }
    // Whether the keys go to a control of `form` now.
    bool KeysIn(const forms::Form& form) {
        QWidget* focus = view.Window().focusWidget();
        QWidget* frame = view.FrameOf(form);
        return focus && frame && frame->isAncestorOf(focus);
    }
    // Whether the pointer at a point of the game window is over `control` itself, not over a
    // control drawn on it (every control's widget bears the control's name).
    bool Over(const forms::Control& control, QPoint at) {
        for (QWidget* w = view.Window().childAt(at); w; w = w->parentWidget()) {
            if (w == W(control)) return true;
            if (!w->objectName().isEmpty()) return false;
        }
        return false;
    }
    // A point of the window where `control` itself takes the pointer.
    QPoint BareSpotOf(const forms::Control& control) {
        const QRect area = W(control)->rect();
        for (int y = 4; y < area.height(); y += 8) {
            for (int x = 4; x < area.width(); x += 8) {
                const QPoint at = W(control)->mapTo(&view.Window(), QPoint(x, y));
                if (Over(control, at)) return at;
            }
        }
        ADD_FAILURE() << "no bare spot";
        return {};
    }
    QWidget* MessageBox() { return view.Window().findChild<QWidget*>(QStringLiteral("MessageBox")); }
    // Where the pointer goes for an entry of the game screen's menu bar, or of the menu open now.
    QPoint MenuEntry(const char* name) {
        auto* bar = view.FrameOf(*main)->findChild<QMenuBar*>();
        QAction* entry = bar->findChild<QAction*>(QString::fromLatin1(name));
        return bar->mapTo(&view.Window(), bar->actionGeometry(entry).center());
    }
    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    void ChooseInOpenMenu(const char* name) {
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        QAction* entry = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }
    // A box raised by `raise`, which returns once the box is answered. While it waits, `open`
    // brings up a window as code going on inside the box's loop does; once the window shows (found
    // by `find`), `use` works it with the pointer and the keys and closes it; then Enter is pressed
    // for the box.
    struct OverABox {
        std::string said;            // the box's text
        bool windowOverBox = false;  // the window came up while the box was up
        bool keysBackInBox = false;  // once the window had gone, the keys were the box's again
        bool answered = false;       // Enter answered the box
    };
    OverABox WindowOverABox(const std::function<void()>& raise, const std::function<QWidget*()>& find,
                            const std::function<void(QWidget&)>& use, const std::function<void()>& open) {
        OverABox over;
        Once([this] { return MessageBox(); },
             [&](QWidget& panel) {
                 over.said = panel.findChild<QMessageBox*>()->text().toStdString();
                 Once(find, [&](QWidget& window) {
                     over.windowOverBox = MessageBox() && MessageBox()->isVisible();
                     use(window);
                 });
                 open();
                 desktop_test::Settle();
                 over.keysBackInBox = panel.isAncestorOf(view.Window().focusWidget());
                 Key(Qt::Key_Return);
             });
        // A window that never went holds the box's loop: it goes first, then the box.
        bool fired = false;
        Watchdog(fired, [&] {
            for (forms::Form* form : program.forms.LoadedForms()) {
                if (form != main && form->IsModalShown()) form->Hide();
            }
            if (QWidget* panel = MessageBox()) panel->findChild<QMessageBox*>()->close();
        });
        raise();
        desktop_test::Settle();
        over.answered = !fired && MessageBox() == nullptr;
        return over;
    }
    // Ends a modal wait that the test's steps failed to end, so that a failure never hangs.
    void Watchdog(bool& fired, std::function<void()> end) {
        QTimer::singleShot(10000, &timers, [&fired, end] {
            fired = true;
            end();
        });
    }

    void ExpectNoKeyDown() {
        for (int vk = 0; vk < platform::KeyState::kKeyCount; ++vk)
            EXPECT_FALSE(game.io.keys.IsDown(vk)) << "key " << vk << " is still down";
    }
    bool Pitched() const {
        return main->lbl_BatterStats.BackColor.get() == CardUsedColour ||
               main->lbl_PitcherStats.BackColor.get() == CardUsedColour;
    }
    // From the game screen with "Next Up..." ready and no key held: W at the die calls the walk
    // (and does not roll the die as a stuck Enter would), and the next plate appearance throws its
    // pitch (a stuck Ctrl+F12 would stop it at once).
    void ExpectThePlayGoesOn() {
        shell::Main& m = *main;
        desktop_test::Settle();
        ASSERT_TRUE(KeysIn(m));
        // The game's watch asks the keys at every tick, and a press counts once, up or not: a
        // Ctrl+F12 let go is the one stop it was at the watch's next tick, which comes long before a
        // player's next click. A test's clicks come within a tick, so they wait for it.
        const long long woke = clock.WakeUps();
        ASSERT_TRUE(QTest::qWaitFor([&] { return clock.WakeUps() > woke + 1; }, 5000));

        // "Next Up...": the die waits, and W calls the walk.
        ASSERT_TRUE(m.lbl_Command3.Enabled.get());
        Click(At(m.lbl_Command3));
        ASSERT_FALSE(m.lbl_Command3.Enabled.get());
        ASSERT_TRUE(m.img_RedDie[0].Visible.get());
        strategy::BBForm& walk = program.forms.Get<strategy::BBForm>();
        bool walkAsked = false;
        bool fired = false;
        Once([&] { return view.FrameOf(walk); },
             [&](QWidget&) {
                 walkAsked = true;
                 Key(Qt::Key_E);  // EXIT: no walk after all
             });
        Watchdog(fired, [&] { walk.Hide(); });
        Key(Qt::Key_W);
        desktop_test::Settle();
        EXPECT_FALSE(fired);
        EXPECT_TRUE(walkAsked) << "W did not open the walk dialog";
        EXPECT_FALSE(m.tmrDieRoll.Enabled.get() || m.lbl_value.Visible.get()) << "W rolled the die";

        // The die and the numbers by hand: the pitch reaches the plate.
        Click(At(m.img_RedDie[0]));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m.lbl_value.Visible.get(); }, 10000));
        Click(At(m.lbl_value));
        const bool ended = QTest::qWaitFor([&] { return Pitched() || m.lbl_Command3.Enabled.get(); }, 20000);
        EXPECT_TRUE(ended && Pitched()) << "the plate appearance ended with no pitch";
        EXPECT_FALSE(program.errorReport.LastReport().has_value());
    }
};

TEST_F(GameInput, ABoxRaisedByNextUpTakesARealClickOnItsOK) {
    shell::Main& m = Start();
    ReadyToPlay();
    // Two third basemen: the position check refuses the lineup and says so in a box.
    teams::PlayerDataForm& s = program.forms.Get<teams::PlayerDataForm>();
    const std::string last = s.lb_Team1Players.List(8);
    s.lb_Team1Players.SetList(8, last.substr(0, last.rfind('=')) + "=3B");
    std::string text;
    bool fired = false;
    Once([this] { return MessageBox(); },
         [&](QWidget& panel) {
             auto* box = panel.findChild<QMessageBox*>();
             text = box->text().toStdString();
             // Once the upkeep timer has brought back the dialog "Next Up..." unloads: the windows
             // were stacked again while the box was up.
             Once([this,
                   box]() -> QWidget* { return program.forms.IsLoaded<strategy::HitNRun>() ? box : nullptr; },
                  [this, box](QWidget&) {
                      const QPoint ok = At(*box->button(QMessageBox::Ok));
                      QTest::mousePress(Window(), Qt::LeftButton, {}, ok);
                      QTest::mouseRelease(Window(), Qt::LeftButton, {}, ok);
                  });
         });
    Watchdog(fired, [this] {
        if (QWidget* panel = MessageBox()) panel->findChild<QMessageBox*>()->close();
    });
    Click(At(m.lbl_Command3));
    EXPECT_FALSE(fired) << "the box ignored the click on its OK";
    EXPECT_NE(text.find("Duplicate"), std::string::npos) << text;
    // The user is sent to the rosters to mend the lineup.
    EXPECT_TRUE(s.Visible.get());
    EXPECT_TRUE(KeysIn(s));
}

// A press whose handler opens a box loses the pointer to the box: the release that follows is no
// click and no MouseUp of the pressed control.
TEST_F(GameInput, APressThatOpensABoxGivesTheBoxThePointer) {
    shell::Main& m = Start();
    ReadyToPlay();
    std::string log;
    forms::PictureBox& ballpark = m.Picture2;
    ballpark.MouseDown.Rebind([&](int, int, float, float) {
        log += "down ";
        program.services.dialogs.MsgBox("Please load a ballpark layout.");
        log += "answered ";
    });
    ballpark.MouseUp.Rebind([&](int, int, float, float) { log += "up "; });
    ballpark.Click.Rebind([&] { log += "click "; });
    bool fired = false;
    const QPoint label = BareSpotOf(ballpark);
    Once([this] { return MessageBox(); },
         [&](QWidget& panel) {
             // The button still held comes up over the label, then OK is clicked.
             QTest::mouseRelease(Window(), Qt::LeftButton, {}, label);
             Click(At(*panel.findChild<QMessageBox*>()->button(QMessageBox::Ok)));
         });
    Watchdog(fired, [this] {
        if (QWidget* panel = MessageBox()) panel->findChild<QMessageBox*>()->close();
    });
    QTest::mousePress(Window(), Qt::LeftButton, {}, label);
    desktop_test::Settle();
    EXPECT_FALSE(fired);
    EXPECT_EQ(log, "down answered ");
    EXPECT_TRUE(KeysIn(m)) << "the keys are back where they were before the box";
    // Once the box is gone a click is the label's whole again.
    ballpark.MouseDown.Rebind([&](int, int, float, float) { log += "down "; });
    log.clear();
    Click(label);
    EXPECT_EQ(log, "down up click ");
}

TEST_F(GameInput, EnterAfterTheRostersWindowsXIsNextUp) {
    shell::Main& m = Start();
    ReadyToPlay();
    teams::PlayerDataForm& s = program.forms.Get<teams::PlayerDataForm>();
    // The visitors bat: a right click on a home fielder opens the rosters at his row.
    program.flow.Home_Defense();
    desktop_test::Settle();
    ASSERT_TRUE(Over(m.lbl_SS, At(m.lbl_SS)));
    Click(At(m.lbl_SS), Qt::RightButton);
    ASSERT_TRUE(s.Visible.get());
    EXPECT_FALSE(m.Enabled.get());
    EXPECT_TRUE(KeysIn(s));
    Click(At(s.lbl_exit));
    ASSERT_FALSE(s.Visible.get());
    ASSERT_TRUE(m.Enabled.get());
    EXPECT_TRUE(KeysIn(m));
    Key(Qt::Key_Return);
    // "Next Up..." ran: the first batter is up and the die waits.
    EXPECT_FALSE(m.lbl_Command3.Enabled.get());
    EXPECT_TRUE(m.img_RedDie[0].Visible.get());
    EXPECT_FALSE(program.errorReport.LastReport().has_value());
}

// Tab and Shift+Tab keep the keys in a modal decision dialog, so its EXIT key still works; when it
// is gone the keys are the game screen's again.
TEST_F(GameInput, TabLeavesTheKeysInEachDecisionDialog) {
    shell::Main& m = Start();
    ReadyToPlay();
    program.flow.lbl_Command3_Click();
    // A runner on every base, teammates of the batter's, so that every dialog has its play.
    teams::PlayerDataForm& s = program.forms.Get<teams::PlayerDataForm>();
    m.lb_BaseRunner.Clear();
    m.lb_BaseRunner.AddItem(".");
    forms::Label* runners[] = {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner};
    forms::Label* bases[] = {&m.lbl_1B, &m.lbl_2B, &m.lbl_3B};
    for (int i = 0; i < 3; ++i) {
        const std::string entry = s.lb_Team1Players.List(2 + i);
        const std::string runner = entry.substr(0, entry.rfind('='));
        m.lb_BaseRunner.AddItem(runner);
        runners[i]->Caption = runner;
        bases[i]->BackColor = forms::vbGreen;
    }
    m.Text1[11].Text = "R";  // the switch hitter's side chosen: EXIT may leave
    desktop_test::Settle();

    const struct {
        const char* name;
        std::function<forms::Form&()> get;
    } dialogsToTry[] = {
        {"StealForm", [&]() -> forms::Form& { return program.forms.Get<strategy::StealForm>(); }},
        {"HitNRun", [&]() -> forms::Form& { return program.forms.Get<strategy::HitNRun>(); }},
        {"Bunt", [&]() -> forms::Form& { return program.forms.Get<strategy::Bunt>(); }},
        {"SqueezeBunt", [&]() -> forms::Form& { return program.forms.Get<strategy::SqueezeBunt>(); }},
        {"BBForm", [&]() -> forms::Form& { return program.forms.Get<strategy::BBForm>(); }},
        {"CustMsgBoxStretch",
         [&]() -> forms::Form& { return program.forms.Get<strategy::CustMsgBoxStretch>(); }},
        {"CustMsgBoxStretch2B",
         [&]() -> forms::Form& { return program.forms.Get<strategy::CustMsgBoxStretch2B>(); }},
        {"CustMsgBoxStretch3B",
         [&]() -> forms::Form& { return program.forms.Get<strategy::CustMsgBoxStretch3B>(); }},
        {"FlyOut", [&]() -> forms::Form& { return program.forms.Get<strategy::FlyOut>(); }},
        {"CustMsgBoxSwitchHit",
         [&]() -> forms::Form& { return program.forms.Get<strategy::CustMsgBoxSwitchHit>(); }},
    };
    for (const auto& d : dialogsToTry) {
        SCOPED_TRACE(d.name);
        forms::Form& dialog = d.get();
        bool afterTab = false;
        bool afterBackTab = false;
        bool fired = false;
        Once([&] { return view.FrameOf(dialog); },
             [&](QWidget&) {
                 Key(Qt::Key_Tab);
                 afterTab = KeysIn(dialog);
                 Key(Qt::Key_Tab, Qt::ShiftModifier);
                 afterBackTab = KeysIn(dialog);
                 Key(Qt::Key_E);
             });
        Watchdog(fired, [&] { dialog.Hide(); });
        dialog.Show(forms::vbModal);
        desktop_test::Settle();
        EXPECT_FALSE(fired) << "EXIT did not close it";
        EXPECT_TRUE(afterTab);
        EXPECT_TRUE(afterBackTab);
        EXPECT_TRUE(KeysIn(m));
    }
    EXPECT_FALSE(program.errorReport.LastReport().has_value());
}

// Two quick clicks on a dialog's EXIT: the first closes the dialog, the second lands on the
// ballpark, which takes it as a click of its own and not as a double click.
TEST_F(GameInput, ADoubleClickCountsOnlyWhereBothClicksLanded) {
    shell::Main& m = Start();
    ReadyToPlay();
    int ballparkDoubles = 0;
    m.Picture2.DblClick.Rebind([&] { ++ballparkDoubles; });
    std::string clicks;
    m.Picture2.MouseDown.Rebind([&](int, int, float, float) { clicks += "down "; });
    m.Picture2.Click.Rebind([&] { clicks += "click "; });
    strategy::BBForm& walk = program.forms.Get<strategy::BBForm>();
    QPoint exit;
    bool fired = false;
    Once([&] { return view.FrameOf(walk); },
         [&](QWidget&) {
             exit = At(walk.lbl_BailOut);
             QTest::mouseDClick(Window(), Qt::LeftButton, {}, exit);
         });
    Watchdog(fired, [&] { walk.Hide(); });
    walk.Show(forms::vbModal);
    desktop_test::Settle();
    EXPECT_FALSE(fired);
    ASSERT_TRUE(Over(m.Picture2, exit)) << "the ballpark lies under the dialog's EXIT";
    EXPECT_EQ(ballparkDoubles, 0);
    // The second click was the ballpark's own.
    EXPECT_EQ(clicks, "down click ");
    // Both clicks on the ballpark: a double click.
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, exit);
    EXPECT_EQ(ballparkDoubles, 1);
}

// A menu left open when a box comes up closes, and while the box waits the menu bar takes no click:
// no command can start under a box whose caller has not gone on yet. Enter answers the box.
TEST_F(GameInput, AnOpenMenuClosesWhenABoxShowsAndTheMenusWaitForItsAnswer) {
    Start();
    ReadyToPlay();
    const QPoint setup = MenuEntry("mnu_GameSetup");
    Click(setup);
    ASSERT_NE(OpenMenu(), nullptr);
    bool openWithTheBox = true;
    bool openedUnderTheBox = true;
    int newGames = 0;
    main->mnu_LoadTeams.Click.Rebind([&] { ++newGames; });
    bool fired = false;
    Once([this] { return MessageBox(); },
         [&](QWidget&) {
             openWithTheBox = OpenMenu() != nullptr;
             Click(setup);
             openedUnderTheBox = OpenMenu() != nullptr;
             // Nor does an entry chosen without the pointer run its command.
             view.FrameOf(*main)->findChild<QAction*>(QStringLiteral("mnu_LoadTeams"))->trigger();
             Key(Qt::Key_Return);
         });
    Watchdog(fired, [this] {
        if (QMenu* menu = OpenMenu()) menu->close();
        if (QWidget* panel = MessageBox()) panel->findChild<QMessageBox*>()->close();
    });
    EXPECT_EQ(program.services.dialogs.MsgBox("The numbers are missing."), platform::MsgBoxResult::OK);
    EXPECT_FALSE(fired) << "Enter did not answer the box";
    EXPECT_FALSE(openWithTheBox);
    EXPECT_FALSE(openedUnderTheBox);
    EXPECT_EQ(newGames, 0);
    // Answered, the box gives the menus back.
    Click(setup);
    EXPECT_NE(OpenMenu(), nullptr);
    Key(Qt::Key_Escape);
}

// New Game's "Load Teams" opened while a box waits (as code of the box's caller that goes on inside
// its loop would open it) comes up over the box: it takes clicks and typed keys and closes by its X,
// and then Enter answers the box again.
TEST_F(GameInput, LoadTeamsOpenedWhileABoxWaitsTakesInputAndThenTheBoxAnswers) {
    Start();
    LoadBallpark();
    std::string typed;
    std::string picked;
    const auto loadTeams = [this]() -> QWidget* {
        return program.forms.IsLoaded<teams::LoadTeamsForm>() &&
                       program.forms.Get<teams::LoadTeamsForm>().Visible
                   ? view.FrameOf(program.forms.Get<teams::LoadTeamsForm>())
                   : nullptr;
    };
    const auto use = [&](QWidget& frame) {
        teams::LoadTeamsForm& dialog = program.forms.Get<teams::LoadTeamsForm>();
        typed = dialog.Combo1.Text.get() + "zq";
        Click(At(dialog.Combo1));
        Key(Qt::Key_Z);
        Key(Qt::Key_Q);
        Click(At(dialog.lbl_LoadVisitor));
        picked = dialog.tb_VIS.Text.get();
        Click(At(*frame.findChild<QWidget*>(QStringLiteral("CloseButton"))));
    };
    const OverABox over = WindowOverABox([this] { program.services.dialogs.MsgBox("Missing data"); },
                                         loadTeams, use, [this] { program.teams.ShowLoadTeams(); });
    EXPECT_TRUE(over.windowOverBox);
    EXPECT_EQ(picked, typed) << "the dialog took no click or no key";
    EXPECT_EQ(loadTeams(), nullptr);
    EXPECT_TRUE(over.keysBackInBox);
    EXPECT_TRUE(over.answered);
}

// Save Game while the die rolls is refused in a box; the tag-up dialog the play brings up while the
// refusal is still up opens over it and takes its GO click and its EXIT key, and Enter then answers
// the refusal.
TEST_F(GameInput, ADecisionDialogUnderASaveGameRefusalTakesInputAndThenTheBoxAnswers) {
    shell::Main& m = Start();
    ReadyToPlay();
    program.flow.lbl_Command3_Click();
    desktop_test::Settle();
    Click(At(m.img_RedDie[0]));
    ASSERT_FALSE(program.savegame.PlateAppearanceWaits());
    strategy::FlyOut& tagUp = program.forms.Get<strategy::FlyOut>();
    int goes = 0;
    tagUp.lbl_AttemptAdvance.Click.Rebind([&] { ++goes; });
    const OverABox over = WindowOverABox(
        [this] {
            Click(MenuEntry("mnu_GameSetup"));
            ChooseInOpenMenu("mnu_SaveGame");
        },
        [&] { return view.FrameOf(tagUp); },
        [&](QWidget&) {
            Click(At(tagUp.lbl_AttemptAdvance));
            Key(Qt::Key_E);
        },
        [&] { tagUp.Show(forms::vbModal); });
    EXPECT_NE(over.said.find("play is under way"), std::string::npos) << over.said;
    EXPECT_TRUE(over.windowOverBox);
    EXPECT_EQ(goes, 1) << "the dialog took no click";
    // EXIT unloads the dialog.
    EXPECT_FALSE(program.forms.IsLoaded<strategy::FlyOut>() &&
                 program.forms.Get<strategy::FlyOut>().Visible.get())
        << "the dialog took no key";
    EXPECT_TRUE(over.keysBackInBox);
    EXPECT_TRUE(over.answered);
}

// A file dialog is a window of its own: a key pressed and let go in it is let go for the game, and so
// is one held at the game screen and let go where the window manager still sends it, the game window
// the dialog blocks (Qt delivers no key there).
TEST_F(GameInput, KeysLetGoWhileAFileDialogHasTheKeyboardAreLetGoForTheGame) {
    Start();
    platform::KeyState& keys = game.io.keys;
    bool fired = false;
    bool downInTheDialog = false;
    Once([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
         [&](QWidget& dialog) {
             EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
             QTest::keyPress(dialog.windowHandle(), Qt::Key_J);
             downInTheDialog = keys.IsDown(platform::vbKeyJ);
             QTest::keyRelease(dialog.windowHandle(), Qt::Key_J);
             QTest::keyRelease(Window(), Qt::Key_K);
             static_cast<QDialog&>(dialog).reject();
         });
    Watchdog(fired, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    QTest::keyPress(Window(), Qt::Key_K);
    ASSERT_TRUE(keys.IsDown(platform::vbKeyK));
    Click(MenuEntry("mnu_Layout"));
    desktop_test::Settle();
    EXPECT_FALSE(fired);
    EXPECT_TRUE(downInTheDialog);
    EXPECT_FALSE(keys.IsDown(platform::vbKeyJ));
    EXPECT_FALSE(keys.IsDown(platform::vbKeyK));
}

// Enter in a file dialog opens the ballpark picked and closes the dialog as it goes down: it comes
// up at a window that is gone, and never reaches the game. It is let go for the game all the same.
TEST_F(GameInput, EnterThatClosesAFileDialogIsLetGoForTheGame) {
    Start();
    const QString layout = QString::fromStdString((game.root / "ballparks" / "LakeshoreYards.bpk").string());
    bool fired = false;
    Once([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
         [&](QWidget& dialog) {
             EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
             static_cast<QFileDialog&>(dialog).selectFile(layout);
             QTest::keyPress(dialog.windowHandle(), Qt::Key_Return);
         });
    Watchdog(fired, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    Click(MenuEntry("mnu_Layout"));
    desktop_test::Settle();
    EXPECT_FALSE(fired);
    EXPECT_TRUE(main->Picture2.HasPicture()) << "Enter did not open the ballpark";
    ExpectNoKeyDown();
}

// --- Keys let go while a box has the keyboard ------------------------------------------------------

struct KeysLetGoInABox;

// A key held as a box comes up, the box raised by the key's own handler or by what the player does
// while holding it.
struct KeyIntoABox {
    const char* name;
    std::vector<Qt::Key> held;  // pressed in this order at the game screen, let go in the box
    const char* says;           // in the box's text
    std::function<void(KeysLetGoInABox&)> before;  // the game as the box needs it
    // What brings the box up while the keys are held; none where the last key's press does.
    std::function<void(KeysLetGoInABox&)> raise;
    std::function<void(KeysLetGoInABox&)> after;  // the game as it was, ready for "Next Up..."
};

void PrintTo(const KeyIntoABox& row, std::ostream* os) { *os << row.name; }

struct KeysLetGoInABox : GameInput, ::testing::WithParamInterface<KeyIntoABox> {
    std::vector<std::string> keptStaff;
    std::string keptPitcher;
    std::string keptEntry;

    teams::PlayerDataForm& Rosters() { return program.forms.Get<teams::PlayerDataForm>(); }
    // The keys back at the game screen, as a click on it gives them.
    void KeysToTheGameScreen() {
        Click(BareSpotOf(*main));
        ASSERT_TRUE(KeysIn(*main));
    }
    // "Next Up..." clicked, then the die rolled to a stop: the numbers wait.
    void ToTheNumbers() {
        Click(At(main->lbl_Command3));
        ASSERT_FALSE(main->lbl_Command3.Enabled.get());
        Click(At(main->img_RedDie[0]));
        ASSERT_TRUE(QTest::qWaitFor([this] { return main->lbl_value.Visible.get(); }, 10000));
    }
};

const KeyIntoABox kKeysIntoBoxes[] = {
    {"EnterWithNoBallpark",
     {Qt::Key_Return},
     "Please load a ballpark layout.",
     [](KeysLetGoInABox& t) { t.main->Picture2.Visible = false; },
     nullptr,
     [](KeysLetGoInABox& t) { t.main->Picture2.Visible = true; }},
    {"EnterWithNoPitchers",
     {Qt::Key_Return},
     "Pitchers have not loaded",
     [](KeysLetGoInABox& t) {
         teams::PlayerDataForm& s = t.Rosters();
         for (int i = 0; i < s.lb_VisPitchers.ListCount(); ++i)
             t.keptStaff.push_back(s.lb_VisPitchers.List(i));
         t.keptPitcher = s.lbl_VisPitcher.Caption;
         s.lb_VisPitchers.Clear();
         s.lbl_VisPitcher.Caption = "";
     },
     nullptr,
     [](KeysLetGoInABox& t) {
         teams::PlayerDataForm& s = t.Rosters();
         for (const std::string& pitcher : t.keptStaff) s.lb_VisPitchers.AddItem(pitcher);
         s.lbl_VisPitcher.Caption = t.keptPitcher;
     }},
    {"EnterWithOptionsOpen",
     {Qt::Key_Return},
     "Please close the form that is currently open.",
     [](KeysLetGoInABox& t) {
         t.Click(t.MenuEntry("mnu_Options"));
         ASSERT_TRUE(t.program.forms.Get<options::OptionsForm>().Visible.get());
         t.KeysToTheGameScreen();
     },
     nullptr,
     [](KeysLetGoInABox& t) {
         t.Click(t.MenuEntry("mnu_Options"));
         ASSERT_FALSE(t.program.forms.Get<options::OptionsForm>().Visible.get());
     }},
    {"EnterWithTheRostersOpen",
     {Qt::Key_Return},
     "Please close the form that is currently open.",
     [](KeysLetGoInABox& t) {
         // As a lineup check leaves it: up, with the game screen still taking input.
         t.Rosters().Show();
         ASSERT_TRUE(t.main->Enabled.get());
         t.KeysToTheGameScreen();
     },
     nullptr,
     [](KeysLetGoInABox& t) { t.Rosters().Hide(); }},
    {"EnterIntoThePositionError",
     {Qt::Key_Return},
     "Duplicate, improper, or missing player extension",
     [](KeysLetGoInABox& t) {
         // Two third basemen.
         forms::ListBox& lineup = t.Rosters().lb_Team1Players;
         t.keptEntry = lineup.List(8);
         lineup.SetList(8, t.keptEntry.substr(0, t.keptEntry.rfind('=')) + "=3B");
     },
     nullptr,
     [](KeysLetGoInABox& t) {
         t.Rosters().lb_Team1Players.SetList(8, t.keptEntry);
         t.Rosters().Hide();
     }},
    // The player stops a plate appearance with Ctrl+F12 and, still holding them, chooses Save Game.
    {"CtrlF12IntoASaveGameRefusal",
     {Qt::Key_Control, Qt::Key_F12},
     "SAVE cannot complete if [Next Up...] is enabled.",
     [](KeysLetGoInABox& t) { t.Click(t.At(t.main->lbl_Command3)); },
     [](KeysLetGoInABox& t) {
         ASSERT_TRUE(QTest::qWaitFor([&t] { return t.main->lbl_Command3.Enabled.get(); }, 5000))
             << "the watch never saw Ctrl+F12";
         t.Click(t.MenuEntry("mnu_GameSetup"));
         t.ChooseInOpenMenu("mnu_SaveGame");
     },
     [](KeysLetGoInABox&) {}},
    // Held as the numbers roll into a plate appearance whose data card lost a figure.
    {"CtrlF12IntoAPlaysBox",
     {Qt::Key_Control, Qt::Key_F12},
     "blank cell",
     [](KeysLetGoInABox& t) {
         t.ToTheNumbers();
         int box = atbat::kBoxName + 1;
         while (!atbat::BatterBoxRead(box)) ++box;
         t.main->Text1[box].Text = "";
     },
     [](KeysLetGoInABox& t) { t.Click(t.At(t.main->lbl_value)); },
     [](KeysLetGoInABox&) {}},
};

// The keys are let go while the box shows, and OK is clicked: no key is down for the game, and the
// play goes on.
TEST_P(KeysLetGoInABox, AreLetGoForTheGame) {
    const KeyIntoABox& row = GetParam();
    shell::Main& m = Start();
    ReadyToPlay();
    ASSERT_TRUE(KeysIn(m));
    row.before(*this);
    ASSERT_FALSE(HasFatalFailure());
    std::string said;
    bool fired = false;
    Qt::KeyboardModifiers modifiers;
    Once([this] { return MessageBox(); },
         [&](QWidget& panel) {
             auto* box = panel.findChild<QMessageBox*>();
             said = box->text().toStdString();
             ReleaseKeys(row.held, modifiers);
             Click(At(*box->button(QMessageBox::Ok)));
         });
    Watchdog(fired, [this] {
        if (QWidget* panel = MessageBox()) panel->findChild<QMessageBox*>()->close();
    });
    PressKeys(row.held, modifiers);
    if (row.raise) row.raise(*this);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !said.empty() && MessageBox() == nullptr; }, 10000));
    EXPECT_FALSE(fired);
    EXPECT_NE(said.find(row.says), std::string::npos) << said;
    ExpectNoKeyDown();
    row.after(*this);
    ASSERT_FALSE(HasFatalFailure());
    ExpectThePlayGoesOn();
}

INSTANTIATE_TEST_SUITE_P(KeyAndBox, KeysLetGoInABox, ::testing::ValuesIn(kKeysIntoBoxes),
                         [](const ::testing::TestParamInfo<KeyIntoABox>& row) { return row.param.name; });

// --- Keys let go during a drag ----------------------------------------------------------------------

// Keys held as a drag begins on the visitors' lineup in the rosters window.
struct KeysThroughADrag {
    const char* name;
    std::vector<Qt::Key> held;  // pressed in this order in the rosters window, let go during the drag
};

void PrintTo(const KeysThroughADrag& row, std::ostream* os) { *os << row.name; }

struct KeysLetGoInADrag : GameInput, ::testing::WithParamInterface<KeysThroughADrag> {};

const KeysThroughADrag kKeysThroughDrags[] = {
    {"S", {Qt::Key_S}},
    {"Enter", {Qt::Key_Return}},
    {"CtrlF12", {Qt::Key_Control, Qt::Key_F12}},
};

// The drag holds the pointer and the keys while the keys are let go; the entry is dropped back on
// its list and the rosters window is closed with its X: no key is down for the game, and the play
// goes on.
TEST_P(KeysLetGoInADrag, AreLetGoForTheGame) {
    const KeysThroughADrag& row = GetParam();
    Start();
    ReadyToPlay();
    teams::PlayerDataForm& s = program.forms.Get<teams::PlayerDataForm>();
    s.Show();
    desktop_test::Settle();
    ASSERT_TRUE(KeysIn(s));
    auto* lineup = qobject_cast<QListWidget*>(W(s.lb_Team1Players));
    ASSERT_NE(lineup, nullptr);
    QWidget* port = lineup->viewport();
    const QPoint from = lineup->visualItemRect(lineup->item(0)).center();

    Qt::KeyboardModifiers modifiers;
    PressKeys(row.held, modifiers);
    bool dragging = false;
    bool dropped = false;
    // The drag runs inside the press: the pointer moves, the keys go up and the button lets go
    // while it waits.
    QTimer::singleShot(0, &timers, [&] {
        QTest::mouseMove(port, from + QPoint(0, 12));
        const QCursor* cursor = QGuiApplication::overrideCursor();
        dragging = cursor && cursor->shape() == Qt::DragMoveCursor;
        ReleaseKeys(row.held, modifiers);
        QTest::mouseRelease(port, Qt::LeftButton, {}, from);
        dropped = true;
    });
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    desktop_test::Settle();
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(dragging) << "no drag ran";
    ExpectNoKeyDown();

    Click(At(s.lbl_exit));
    ASSERT_FALSE(s.Visible.get());
    ExpectThePlayGoesOn();
}

INSTANTIATE_TEST_SUITE_P(KeyAndDrag, KeysLetGoInADrag, ::testing::ValuesIn(kKeysThroughDrags),
                         [](const ::testing::TestParamInfo<KeysThroughADrag>& row) {
                             return row.param.name;
                         });

// Text selected in a text box (the play-by-play) and dragged away is a drag Qt runs itself, in a
// loop whose filter, installed after the game's, takes every key (here a stand-in for it); the drag
// moves over the game window as it starts. A key let go during it is let go for the game too.
TEST_F(GameInput, AKeyLetGoWhileQtDragsTextIsLetGoForTheGame) {
    Start();
    struct KeyEater : QObject {
        KeyEater() { qApp->installEventFilter(this); }
        ~KeyEater() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override {
            return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        }
    };
    QTest::keyPress(Window(), Qt::Key_S);
    ASSERT_TRUE(game.io.keys.IsDown(platform::vbKeyS));
    {
        const KeyEater drag;
        QMimeData text;
        text.setText(QStringLiteral("Single-RF"));
        QDragEnterEvent enter(At(main->Picture2), Qt::CopyAction, &text, Qt::LeftButton, {});
        QCoreApplication::sendEvent(Window(), &enter);
        QTest::keyRelease(Window(), Qt::Key_S);
    }
    ExpectNoKeyDown();
}

}  // namespace
