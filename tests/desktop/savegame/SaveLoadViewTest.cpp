// The scoreboard's inning on screen as a player watches a game, and Save Game and Load Game through
// the game screen's menu and their file dialogs. The inning stands whole beside the out lights and
// is always the inning the game is in: through the changes of sides, after New Game's reset and
// after Load Game. A name picked in a file dialog in a folder whose name is not UTF-8 reaches the
// game as its real path. KLV_SHOT_DIR keeps the scoreboard at each new half inning.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/GameShot.h"
#include "desktop/LabelWidget.h"
#include "desktop/Once.h"
#include "desktop/QtStrings.h"
#include "desktop/Watchdog.h"
#include "desktop/services/QtDialogs.h"
#include "desktop/services/QtPictures.h"
#include "desktop/services/QtPrinter.h"
#include "savegame/SaveGameFixture.h"
#include "shell/Main.h"
#include "support/WholeGame.h"
#include "teams/LoadTeamsForm.h"

namespace {

using desktop_test::GameShot;
using desktop_test::Settle;

QRect InWindow(GameShot& shot, const forms::Control& control) {
    QWidget* widget = shot.view.WidgetOf(control);
    return QRect(widget->mapTo(&shot.view.Window(), QPoint(0, 0)), widget->size());
}

// What is wrong with the inning as the scoreboard shows it now, "" when nothing.
std::string InningFault(GameShot& shot) {
    shell::Main& m = shot.program.forms.Get<shell::Main>();
    auto* inning = qobject_cast<QLineEdit*>(shot.view.WidgetOf(m.tb_INN));
    if (!inning) return "the inning has no box";
    QWidget& window = shot.view.Window();
    if (inning->isVisibleTo(&window) != shot.view.WidgetOf(m.Frame8)->isVisibleTo(&window))
        return "the inning does not show with the scoreboard";
    if (inning->text().toStdString() != m.tb_INN.Text.get())
        return "the scoreboard shows inning " + inning->text().toStdString() + " in the " +
               m.tb_INN.Text.get();
    const QRect box = InWindow(shot, m.tb_INN);
    if (!InWindow(shot, m.Frame8).contains(box)) return "the inning is cut by the scoreboard's edge";
    for (const forms::Control* other : std::initializer_list<const forms::Control*>{
             &m.shp_out1, &m.shp_out2, &m.lbl_VisitorTeam, &m.lbl_HomeTeam, &m.lbl_VisitorScore,
             &m.lbl_HomeScore, &m.lbl_VisHit, &m.lbl_HomeHit, &m.lbl_VisitorErrors, &m.lbl_HomeErrors}) {
        if (box.intersects(InWindow(shot, *other))) return "the inning covers " + other->Name();
    }
    if (QFontMetrics(inning->font()).horizontalAdvance(inning->text()) > inning->contentsRect().width())
        return "the inning is cut";
    return "";
}

TEST(ScoreboardView, TheInningFollowsTheChangesOfSides) {
    GameShot shot;
    testing_support::WholeGameSettings game;
    game.visitor = testing_support::kFoxes;
    game.home = testing_support::kHerons;
    game.animations = false;
    game.maxPlays = 30;
    game.started = [&](Program& program) {
        shot.view.SetMainForm(program.forms.Get<shell::Main>());
        program.forms.Get<shell::Main>().Show();
        Settle();
    };
    std::vector<std::string> halves;  // "1T", "1B", "2T" ... in the order the board showed them
    game.afterPlay = [&](Program& program) {
        Settle();
        const shell::Main& m = program.forms.Get<shell::Main>();
        const std::string half = m.tb_INN.Text.get() + m.tb_INN_status.Text.get();
        if (halves.empty() || halves.back() != half) {
            halves.push_back(half);
            if (!GameShot::Folder().isEmpty()) {
                shot.view.WidgetOf(m.Frame8)->grab().save(
                    QDir(GameShot::Folder()).filePath(QString::fromStdString("scoreboard-" + half + ".png")));
            }
        }
        return InningFault(shot);
    };
    const testing_support::WholeGameResult result = testing_support::PlayWholeGame(shot.headless, game);
    EXPECT_EQ(result.fault, "");
    ASSERT_GE(result.plays, game.maxPlays) << result.stall;
    ASSERT_GE(halves.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(halves.begin(), halves.begin() + 3),
              (std::vector<std::string>{"1T", "1B", "2T"}));
}

struct SaveLoadView : savegame_test::SaveGameFixture {
    // Chooses a command of the game screen's menu as the player does.
    static void Choose(GameShot& shot, const forms::Menu& command) {
        auto* action = shot.view.Window().findChild<QAction*>(QString::fromStdString(command.Name()));
        ASSERT_NE(action, nullptr) << command.Name();
        action->trigger();
        Settle();
    }
    // The scoreboard as it shows: the inning, then the team names and the runs, hits and errors.
    static std::vector<std::string> Board(GameShot& shot) {
        shell::Main& m = shot.program.forms.Get<shell::Main>();
        std::vector<std::string> shown{
            qobject_cast<QLineEdit*>(shot.view.WidgetOf(m.tb_INN))->text().toStdString()};
        for (const forms::Label* count :
             {&m.lbl_VisitorTeam, &m.lbl_HomeTeam, &m.lbl_VisitorScore, &m.lbl_HomeScore, &m.lbl_VisHit,
              &m.lbl_HomeHit, &m.lbl_VisitorErrors, &m.lbl_HomeErrors})
            shown.push_back(
                static_cast<desktop::LabelWidget*>(shot.view.WidgetOf(*count))->Text().toStdString());
        return shown;
    }
};

TEST_F(SaveLoadView, AGameSavedAndLoadedThroughTheMenuShowsAsItWasSaved) {
    GameShot playing;
    shell::Main& played = playing.Start();
    PlayTo(playing.headless, 3);
    Settle();
    ASSERT_GE(std::stoi(played.tb_INN.Text.get()), 2) << "the game should be past its first inning";
    const std::vector<std::string> saved = Board(playing);
    EXPECT_EQ(InningFault(playing), "");
    const std::filesystem::path file = playing.headless.root / "gamedata" / "midgame.klv";
    playing.headless.io.dialogs.QueueSaveFile(file.string());
    Choose(playing, played.mnu_SaveGame);
    ASSERT_TRUE(std::filesystem::exists(file));

    // Another program, just started with its ballpark loaded: New Game shows a fresh scoreboard,
    // and the player, changing his mind before the first pitch, loads the saved game instead.
    GameShot shot;
    shell::Main& m = shot.Start();
    shot.headless.io.dialogs.QueueOpenFile(
        (testing_support::Ballparks(shot.headless) / testing_support::WholeGameSettings{}.ballpark).string());
    Choose(shot, m.mnu_Layout);
    shot.headless.io.clock.Advance(1000);
    shot.headless.io.modal.OnceModal("LoadTeamsForm", [](forms::Form& form) {
        auto& dialog = static_cast<teams::LoadTeamsForm&>(form);
        dialog.Combo1.Text = testing_support::kODowds;
        dialog.lbl_LoadVisitor.DeliverClick();
        dialog.Combo1.Text = testing_support::kFoxes;
        dialog.lbl_LoadHome.DeliverClick();
        dialog.lbl_SetLineups.DeliverClick();
    });
    Choose(shot, m.mnu_LoadTeams);
    const std::vector<std::string> fresh = Board(shot);
    EXPECT_EQ(fresh[0], "1");
    EXPECT_EQ(fresh[1], "*" + testing_support::kODowds);
    EXPECT_EQ(std::vector<std::string>(fresh.begin() + 3, fresh.end()), std::vector<std::string>(6, "0"));

    shot.headless.io.dialogs.QueueOpenFile(file.string());
    Choose(shot, m.mnu_LoadGame);
    EXPECT_FALSE(LastReport(shot.headless).has_value());
    EXPECT_TRUE(shot.view.WidgetOf(m.Frame8)->isVisibleTo(&shot.view.Window()));
    EXPECT_EQ(Board(shot), saved);
    EXPECT_EQ(InningFault(shot), "");
}

// A program in `folder` with the desktop's own boxes, file dialogs and picture reader.
struct OnTheDesktop {
    desktop::QtPrinter printer;
    desktop::QtDialogs dialogs{printer};
    desktop::QtPictures pictures;
    GameShot shot;
    explicit OnTheDesktop(const std::filesystem::path& folder) : shot(folder, dialogs, pictures) {}
};

// Picks `name` in the next file dialog, in the folder it opened in, and adds that folder, as the
// game names it, to `opened`. The wait ends with `owner`.
void Pick(const QString& name, std::vector<std::filesystem::path>& opened, QObject& owner) {
    desktop_test::Once([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                       [&opened, name](QWidget& widget) {
                           auto& dialog = static_cast<QFileDialog&>(widget);
                           opened.push_back(desktop::FromQPath(dialog.directory().absolutePath()));
                           dialog.selectFile(name);
                           static_cast<QDialog&>(dialog).accept();
                       },
                       &owner);
}

// Answers the next box in the game window with `button`, keeping its text in `text`.
void Answer(GameShot& shot, QMessageBox::StandardButton button, QString& text, QObject& owner) {
    desktop_test::Once([&shot] { return shot.view.Window().findChild<QMessageBox*>(); },
                       [button, &text](QWidget& widget) {
                           auto& box = static_cast<QMessageBox&>(widget);
                           text = box.text();
                           box.button(button)->click();
                       },
                       &owner);
}

// A step that failed leaves a dialog or a box open: from then on each one is closed as it comes,
// and the test fails.
void CloseEveryDialog(QObject& owner) {
    auto* sweep = new QTimer(&owner);
    QObject::connect(sweep, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
    sweep->start(100);
}

// The game copied to a folder whose name is not UTF-8 (a Latin-1 byte, as old archives unpack
// it), with the desktop's own file dialogs, boxes and picture reader: each file dialog opens in its
// folder of the game, the ballpark's photo shows, and a game played there saves and loads.
TEST_F(SaveLoadView, AGameInAFolderOfAnyNameLoadsItsBallparkSavesAndLoads) {
    testing_support::TempFolder temp;
    const std::filesystem::path root = temp.Path() / "Spiel_\xe4";
    QObject steps;
    // The folder each file dialog opened in, as the game names it.
    std::vector<std::filesystem::path> opened;
    const auto pick = [&](const QString& name) { Pick(name, opened, steps); };
    const desktop_test::Watchdog watchdog(120000, [&steps] { CloseEveryDialog(steps); });

    std::vector<std::string> saved;
    {
        OnTheDesktop saving(root);
        GameShot& playing = saving.shot;
        shell::Main& m = playing.Start();
        pick(QStringLiteral("LakeshoreYards.bpk"));
        PlayTo(playing.headless, 3);
        ASSERT_EQ(opened, std::vector<std::filesystem::path>{root / "ballparks"});
        ASSERT_TRUE(m.Picture2.HasPicture());
        // The photo shows: a picture of many colours, not the box's own back colour.
        const QImage photo = playing.view.WidgetOf(m.Picture2)->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < photo.height(); y += 7) {
            for (int x = 0; x < photo.width(); x += 7) colours.insert(photo.pixel(x, y));
        }
        EXPECT_GT(colours.size(), 50);
        saved = Board(playing);

        pick(QStringLiteral("midgame"));
        // "... does not exist. Do you want to create it?", naming the folder as it reads.
        QString prompt;
        Answer(playing, QMessageBox::Yes, prompt, steps);
        Choose(playing, m.mnu_SaveGame);
        EXPECT_TRUE(prompt.contains(QString::fromUtf8("/Spiel_\xc3\xa4/gamedata/midgame.klv")))
            << prompt.toStdString();
        ASSERT_TRUE(std::filesystem::exists(root / "gamedata" / "midgame.klv"));
    }

    OnTheDesktop loading(root);
    GameShot& shot = loading.shot;
    shell::Main& m = shot.Start();
    pick(QStringLiteral("LakeshoreYards.bpk"));
    Choose(shot, m.mnu_Layout);
    shot.headless.io.clock.Advance(1000);
    pick(QStringLiteral("midgame.klv"));
    Choose(shot, m.mnu_LoadGame);
    EXPECT_EQ(opened, (std::vector<std::filesystem::path>{root / "ballparks", root / "gamedata",
                                                          root / "ballparks", root / "gamedata"}));
    EXPECT_FALSE(LastReport(shot.headless).has_value());
    EXPECT_EQ(Board(shot), saved);
    EXPECT_FALSE(watchdog.Fired());
}

// The layout's save dialog in a folder whose name is not UTF-8: the name picked there reaches the
// game as the file's real path, not as the alias Qt was shown the folder by, both in the question
// whether to create it and as the file the layout is written to.
TEST_F(SaveLoadView, ALayoutSavedInAFolderOfAnyNameIsNamedByItsRealPath) {
    testing_support::TempFolder temp;
    const std::filesystem::path root = temp.Path() / "Spiel_\xe4";
    const std::filesystem::path file = root / "ballparks" / "Spielpark.bpk";
    QObject steps;
    std::vector<std::filesystem::path> opened;
    const desktop_test::Watchdog watchdog(60000, [&steps] { CloseEveryDialog(steps); });
    OnTheDesktop desktop(root);
    testing_support::OwnFolder(root / "ballparks");
    GameShot& shot = desktop.shot;
    shell::Main& m = shot.Start();
    Pick(QStringLiteral("LakeshoreYards.bpk"), opened, steps);
    Choose(shot, m.mnu_Layout);
    shot.headless.io.clock.Advance(1000);
    ASSERT_TRUE(m.Picture2.HasPicture());

    Pick(QStringLiteral("Spielpark"), opened, steps);
    QString prompt;
    Answer(shot, QMessageBox::Yes, prompt, steps);
    Choose(shot, m.mnu_SaveLayout);
    EXPECT_EQ(opened, (std::vector<std::filesystem::path>{root / "ballparks", root / "ballparks"}));
    EXPECT_EQ(prompt.split(QLatin1Char('\n')).first().toStdString(),
              desktop::ToQString(file.native()).toStdString());
    EXPECT_EQ(shot.program.forms.Get<Main_ctrls>().CommonDialog4.FileName, file.native());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(watchdog.Fired());
}

}  // namespace
