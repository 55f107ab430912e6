// The ways the program ends, through the game window's own events: the window manager's close at an
// unsaved GAME OVER asks its question once and waits for its answer, and the menu entries that end
// the program read nothing the ending frees.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>

#include "atbat/Tables.h"
#include "desktop/GameShot.h"
#include "desktop/Once.h"
#include "desktop/Settle.h"
#include "desktop/Watchdog.h"
#include "desktop/services/QtDialogs.h"
#include "desktop/services/QtPrinter.h"
#include "options/OptionsForm.h"
#include "platform/db/Database.h"
#include "shell/Main.h"
#include "shell/Tables.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "support/HeadlessProgram.h"
#include "support/WholeGame.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace {

using desktop_test::GameShot;
using desktop_test::Settle;

// The window manager's close of the game window: a close event at its QWindow, as the title bar's X
// and Alt+F4 send it.
void CloseFromTheWindowManager(QWidget& window) {
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window.windowHandle(), &close);
}

// The boxes drawn in the game window now.
std::vector<QWidget*> BoxesUp(QWidget& window) {
    std::vector<QWidget*> up;
    for (QWidget* frame :
         window.findChildren<QWidget*>(QStringLiteral("MessageBox"), Qt::FindDirectChildrenOnly)) {
        if (frame->isVisible()) up.push_back(frame);
    }
    return up;
}

// Answers No to every question in the game window, shown or not (its window may have gone).
void AnswerNo(QWidget& window) {
    for (QMessageBox* box : window.findChildren<QMessageBox*>()) {
        if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
    }
}

// The program's message boxes on the desktop, in the game window, once the player takes over; until
// then, and for every other dialog, as the test scripts them.
class HandedOverDialogs : public platform::Dialogs {
  public:
    platform::Dialogs* scripted = nullptr;
    platform::Dialogs* boxes = nullptr;  // none yet: the scripted ones answer

    std::optional<std::int32_t> ChooseColor(std::int32_t initial) override {
        return scripted->ChooseColor(initial);
    }
    std::optional<platform::FontChoice> ChooseFont(const platform::FontChoice& initial) override {
        return scripted->ChooseFont(initial);
    }
    bool ShowPrinter() override { return scripted->ShowPrinter(); }

  protected:
    platform::MsgBoxResult ShowMessage(const platform::MessageBoxRequest& request) override {
        return (boxes ? boxes : scripted)
            ->MsgBox(request.text, request.buttons, request.icon, request.title, request.systemModal);
    }
    std::optional<std::string> ShowOpenFile(const platform::FileDialogRequest& request) override {
        return scripted->OpenFile(request);
    }
    std::optional<std::string> ShowSaveFile(const platform::FileDialogRequest& request) override {
        return scripted->SaveFile(request);
    }
};

// The game on the headless services, its message boxes the desktop's own in the game window once
// `boxes.boxes` is set, with the desktop view over it.
struct OnTheDesktop {
    desktop::QtPrinter printer;
    desktop::QtDialogs desktopBoxes{printer};
    HandedOverDialogs boxes;
    testing_support::HeadlessProgram game{true, nullptr, nullptr, nullptr, nullptr, &boxes};
    Program& program = *game.program;
    desktop::DesktopView view{program.forms};

    OnTheDesktop() {
        boxes.scripted = &game.io.dialogs;
        view.AttachDialogs(desktopBoxes);
    }
    shell::Main& Main() { return program.forms.Get<shell::Main>(); }
    void ShowGameScreen() {
        view.SetMainForm(Main());
        Main().Show();
        Settle();
    }
};

// How the player leaves "EXIT program?" after the window manager's close: more closes while it is up
// (the X clicked again, a double click on it), then his answer, given in the box.
struct Leaving {
    const char* what;
    int moreCloses;
    std::function<void(QWidget& frame, QMessageBox& box)> answer;
};

// What the closes left while the question was up, and after the answer.
struct AfterTheClose {
    int questions = 0;          // "EXIT program?" boxes shown
    std::size_t boxesUp = 0;    // boxes up once the further closes were handled
    bool windowStayed = false;  // the game window was still there, shown
    int endedWhileAsked = 0;    // the program's ends by then
};

// The window manager's close of the game window, and the question it asks left as `leaving` says.
AfterTheClose CloseAndLeave(OnTheDesktop& desk, const Leaving& leaving) {
    QWidget& window = desk.view.Window();
    AfterTheClose seen;
    bool answered = false;
    QObject steps;
    desktop_test::Once(
        [&window]() -> QWidget* {
            const std::vector<QWidget*> up = BoxesUp(window);
            return up.empty() ? nullptr : up.front();
        },
        [&](QWidget& frame) {
            auto* box = frame.findChild<QMessageBox*>();
            if (box &&
                box->windowTitle() == QString::fromUtf8(shell::kExitTitle.data(),
                                                        static_cast<qsizetype>(shell::kExitTitle.size())))
                ++seen.questions;
            for (int i = 0; i < leaving.moreCloses; ++i) CloseFromTheWindowManager(window);
            // Once those closes have been handled, in the question's own loop.
            QTimer::singleShot(50, &steps, [&, frame = &frame, box] {
                seen.boxesUp = BoxesUp(window).size();
                seen.windowStayed = window.windowHandle() && window.isVisible();
                seen.endedWhileAsked = desk.game.io.endCalls;
                leaving.answer(*frame, *box);
                answered = true;
            });
        },
        &steps);
    CloseFromTheWindowManager(window);
    for (int i = 0; i < 100 && !answered; ++i) {
        Settle();
        QTest::qWait(5);
    }
    Settle();
    return seen;
}

// At an unsaved GAME OVER the window manager's close asks "EXIT program?". Closes while it is up
// leave it up and the program running, the question's own X and Escape answer No as its button
// does, the game stays, and "SAVE to DB" then stores it; once it is stored, a close ends the program
// without a question.
TEST(ExitView, AQuestionAtAnUnsavedGameOverWaitsForItsAnswer) {
    OnTheDesktop desk;
    testing_support::WholeGameSettings settings;
    settings.visitor = testing_support::kFoxes;
    settings.home = testing_support::kHerons;
    settings.animations = false;
    settings.started = [&desk](Program&) { desk.ShowGameScreen(); };
    const testing_support::WholeGameResult played = testing_support::PlayWholeGame(desk.game, settings);
    ASSERT_TRUE(played.gameOver) << played.stall;
    Settle();
    shell::Main& m = desk.Main();
    ASSERT_TRUE(m.lbl_GameOver.Visible.get());
    ASSERT_NE(m.lbl_GameOver.ForeColor.get(), stats::kSavedMark);
    desk.boxes.boxes = &desk.desktopBoxes;
    // A step that failed leaves the question up: it is then answered No, and the test fails.
    const desktop_test::Watchdog watchdog(30000, [&desk] { AnswerNo(desk.view.Window()); });

    const Leaving ways[] = {
        {"a second close, then the question's X", 1,
         [](QWidget& frame, QMessageBox&) {
             frame.findChild<QToolButton*>(QStringLiteral("CloseButton"))->click();
         }},
        {"a double click on the X, then Escape", 2,
         [](QWidget&, QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"a second close, then No", 1,
         [](QWidget&, QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); }},
    };
    for (const Leaving& way : ways) {
        const AfterTheClose seen = CloseAndLeave(desk, way);
        EXPECT_EQ(seen.questions, 1) << way.what;
        // A window gone under its question leaves nothing to go on with.
        ASSERT_EQ(seen.boxesUp, 1u) << way.what << ": the question stays, alone";
        ASSERT_TRUE(seen.windowStayed) << way.what;
        EXPECT_EQ(seen.endedWhileAsked, 0) << way.what;
        // No: everything as it was.
        EXPECT_EQ(desk.game.io.endCalls, 0) << way.what;
        EXPECT_TRUE(desk.program.forms.IsLoaded<shell::Main>()) << way.what;
        EXPECT_TRUE(desk.view.Window().isVisible()) << way.what;
        EXPECT_TRUE(BoxesUp(desk.view.Window()).empty()) << way.what;
        EXPECT_TRUE(m.lbl_GameOver.Visible.get()) << way.what;
    }

    // "Game Stats", then "SAVE to DB": the game is stored.
    stats::StatsForm& statistics = desk.program.forms.Get<stats::StatsForm>();
    desk.game.io.modal.OnceModal(
        "StatsForm", [](forms::Form& form) { static_cast<stats::StatsForm&>(form).Command5.DeliverClick(); });
    // The notice that the save is complete is the game's own window, answered by the script.
    testing_support::AsUser(desk.program, [&] { m.mnu_Stats.DeliverClick(); });
    Settle();
    ASSERT_EQ(m.lbl_GameOver.ForeColor.get(), stats::kSavedMark);
    db::Database database =
        db::Database::Open((desk.game.root / platform::kGameDatabase).string(), db::Database::Mode::ReadOnly);
    const db::Result lines =
        database.Query("SELECT Team FROM BoxScores WHERE GameID = ?", {statistics.tb_TimeStamp.Text.get()});
    EXPECT_EQ(lines.rows.size(), 2u);

    // Stored: the close asks nothing and ends the program.
    CloseFromTheWindowManager(desk.view.Window());
    Settle();
    EXPECT_EQ(desk.game.io.endCalls, 1);
    EXPECT_FALSE(desk.program.forms.IsLoaded<shell::Main>());
    EXPECT_FALSE(watchdog.Fired());
}

// "Yes" to the question ends the program, once, however many closes came while it was up.
TEST(ExitView, YesToTheQuestionEndsTheProgramOnce) {
    OnTheDesktop desk;
    desk.program.Start();
    desk.ShowGameScreen();
    shell::Main& m = desk.Main();
    desk.game.io.dialogs.QueueOpenFile(
        (testing_support::Ballparks(desk.game) / testing_support::WholeGameSettings{}.ballpark).string());
    testing_support::AsUser(desk.program, [&] { m.mnu_Layout.DeliverClick(); });
    // A finished game, not stored.
    m.lbl_GameOver.Visible = true;
    Settle();
    desk.boxes.boxes = &desk.desktopBoxes;
    const desktop_test::Watchdog watchdog(30000, [&desk] { AnswerNo(desk.view.Window()); });
    const AfterTheClose seen =
        CloseAndLeave(desk, {"a double click on the X, then Yes", 2, [](QWidget&, QMessageBox& box) {
                                 QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
                             }});
    EXPECT_EQ(seen.questions, 1);
    EXPECT_EQ(seen.boxesUp, 1u);
    EXPECT_EQ(seen.endedWhileAsked, 0);
    EXPECT_EQ(desk.game.io.endCalls, 1);
    EXPECT_FALSE(desk.program.forms.IsLoaded<shell::Main>());
    EXPECT_FALSE(watchdog.Fired());
}

// Chooses `entry` with the mouse as the player does: the menu it is in dropped down from the game
// screen's menu bar first, when it is in one.
void ClickMenu(GameShot& shot, const forms::Menu& entry) {
    QWidget& window = shot.view.Window();
    auto* bar = window.findChild<QMenuBar*>();
    auto* item = window.findChild<QAction*>(QString::fromStdString(entry.Name()));
    ASSERT_TRUE(bar && item);
    if (const forms::Control* menu = entry.Container()) {
        auto* top = window.findChild<QAction*>(QString::fromStdString(menu->Name()));
        ASSERT_TRUE(top && top->menu());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* dropped = top->menu();
        ASSERT_TRUE(dropped->isVisible());
        QTest::mouseClick(dropped, Qt::LeftButton, {}, dropped->actionGeometry(item).center());
    } else {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
    }
}

// Every menu entry whose command can end the program, chosen with the mouse. Where the program ends
// inside the command, the events it leaves are run at once, as the desktop's loops do when the
// program ends and as a test's wait does: the command still running reads nothing they free.
TEST(ExitView, AMenuEntryThatEndsTheProgramReadsNothingTheEndingFrees) {
    struct Entry {
        const char* what;
        std::function<const forms::Menu&(GameShot&)> arrange;  // the entry to choose
        std::string asked;                                     // the question or warning it shows
    };
    const auto startedWithBallpark = [](GameShot& shot) -> shell::Main& {
        shell::Main& m = shot.Start();
        shot.headless.io.dialogs.QueueOpenFile(
            (testing_support::Ballparks(shot.headless) / testing_support::WholeGameSettings{}.ballpark)
                .string());
        testing_support::AsUser(shot.program, [&] { m.mnu_Layout.DeliverClick(); });
        Settle();
        return m;
    };
    const Entry entries[] = {
        {"Game Setup > Exit, the rosters window up",
         [&](GameShot& shot) -> const forms::Menu& {
             shell::Main& m = startedWithBallpark(shot);
             shot.program.forms.Get<teams::LoadTeamsForm>().Show();
             testing_support::LoadTeams(shot.program, testing_support::kFoxes, testing_support::kHerons);
             Settle();
             EXPECT_TRUE(shot.program.forms.Get<teams::PlayerDataForm>().Visible.get());
             return m.mnu_Exit;
         },
         ""},
        {"Game Setup > Exit at an unsaved GAME OVER, Yes",
         [&](GameShot& shot) -> const forms::Menu& {
             shell::Main& m = startedWithBallpark(shot);
             m.lbl_GameOver.Visible = true;
             shot.headless.io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
             return m.mnu_Exit;
         },
         std::string(shell::kExitTitle)},
        {"Game Stats during a play, the next plate appearance finding its team's data gone",
         [&](GameShot& shot) -> const forms::Menu& {
             shell::Main& m = startedWithBallpark(shot);
             testing_support::WholeGameSettings settings;
             settings.visitor = testing_support::kFoxes;
             settings.home = testing_support::kHerons;
             settings.animations = false;
             EXPECT_EQ(testing_support::SetUpGame(shot.headless, settings), "");
             testing_support::AsUser(shot.program, [&] { m.lbl_Command3.DeliverClick(); });
             shot.headless.io.clock.Advance(100);
             // The visitors' staff, which is not pitching in the first inning.
             shot.program.forms.Get<teams::PlayerDataForm>().MSHFlexGrid1.SetTextMatrix(1, 2, "");
             // The statistics window waits while autoplay plays on under it, to the next plate
             // appearance.
             shot.headless.io.modal.OnceModal("StatsForm", [&shot](forms::Form&) {
                 for (int tick = 0; tick < 20000 && shot.headless.io.endCalls == 0; ++tick)
                     shot.headless.io.clock.Advance(15.625);
             });
             EXPECT_FALSE(m.tmr_AutoPlayWait.Enabled.get()) << "a play is under way";
             return m.mnu_Stats;
         },
         std::string(atbat::kGridMissingTitle)},
    };
    for (const Entry& entry : entries) {
        GameShot shot;
        const forms::Menu& menu = entry.arrange(shot);
        Settle();
        shot.headless.io.dialogs.ClearCalls();
        shot.headless.io.whenEnded = [] { Settle(); };
        ClickMenu(shot, menu);
        EXPECT_EQ(shot.headless.io.endCalls, 1) << entry.what;
        const auto said = shot.headless.io.dialogs.LastMessage();
        EXPECT_EQ(said ? said->title : "", entry.asked) << entry.what;
        shot.headless.io.whenEnded = nullptr;
        Settle();
    }
}

}  // namespace
