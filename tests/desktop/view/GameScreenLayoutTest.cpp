// The game screen in play as a player watches it, in both sample ballparks, at the starting size and
// at 1400 x 1000: no panel covers another, and the play-by-play box lies over none of the players
// around home plate, before and after "Default all control positions" and a resize round trip;
// the GAME OVER banner shows whole inside the field. Long team names show whole where they are
// picked and on the data cards.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "desktop/Fonts.h"
#include "desktop/GameShot.h"
#include "desktop/LabelWidget.h"
#include "options/OptionsForm.h"
#include "shell/Main.h"
#include "support/WholeGame.h"
#include "teams/LoadTeamsForm.h"

namespace {

struct Case {
    const char* ballpark;
    QSize size;  // the game window's inner size, or empty for the one the start-up gives it
};

class GameScreenLayout : public ::testing::TestWithParam<Case> {
  protected:
    desktop_test::GameShot shot;

    QRect Shown(const forms::Control& control) {
        QWidget* widget = shot.view.WidgetOf(control);
        QWidget& window = shot.view.Window();
        if (!widget || !widget->isVisibleTo(&window)) return {};
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    }

    // What covers what on the game screen now, each fault once.
    void Check(shell::Main& m, const std::string& when, std::set<std::string>& faults) {
        const std::vector<std::pair<const char*, const forms::Control*>> panels = {
            {"the scoreboard", &m.Frame8},
            {"the visitor logo", &m.Picture3},
            {"the home logo", &m.Picture4},
            {"the batter's card", &m.fra_RangeData[0]},
            {"the pitcher's card", &m.fra_RangeData[1]},
            {"the base tracker", &m.Picture1},
            {"the batting list", &m.Frame4},
            {"the control panel", &m.pbx_Controls},
            {"the play-by-play box", &m.lb_ResultsTicker}};
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const QRect a = Shown(*panels[i].second);
            if (a.isEmpty()) continue;
            for (std::size_t j = i + 1; j < panels.size(); ++j) {
                if (a.intersects(Shown(*panels[j].second)))
                    faults.insert(when + ": " + panels[i].first + " and " + panels[j].first + " overlap");
            }
        }
        // Home plate lies between the catcher and the pitcher; the batter stands on either side of
        // the catcher, as wide as his label.
        const QRect catcher = Shown(m.lbl_Catch);
        const QRect pitcher = Shown(m.lbl_Pitch);
        const QRect ticker = Shown(m.lb_ResultsTicker);
        if (catcher.isEmpty() || pitcher.isEmpty() || ticker.isEmpty()) {
            faults.insert(when + ": the catcher, the pitcher or the play-by-play box does not show");
            return;
        }
        const int batterWidth = shot.view.WidgetOf(m.lbl_Batter)->width();
        const QRect plate = catcher.united(pitcher).adjusted(-batterWidth, -catcher.height(), batterWidth, 0);
        if (ticker.intersects(plate))
            faults.insert(when +
                          ": the play-by-play box covers home plate, the batter, the catcher or the pitcher");
        const QRect field = Shown(m.Picture2);
        const QRect window = shot.view.Window().rect();
        for (const forms::Control* player : {&m.lbl_Catch, &m.lbl_Pitch}) {
            if (!window.contains(Shown(*player)) || !field.intersects(Shown(*player)))
                faults.insert(when + ": " + player->Name() + " is off the field");
        }
    }

    // The GAME OVER banner, as the end of the game shows it: whole inside the field, under no
    // panel and in its own size.
    void CheckGameOver(shell::Main& m, const std::string& when, std::set<std::string>& faults) {
        const bool shown = m.lbl_GameOver.Visible;
        m.lbl_GameOver.Visible = true;
        desktop_test::Settle();
        auto* banner = dynamic_cast<desktop::LabelWidget*>(shot.view.WidgetOf(m.lbl_GameOver));
        if (!banner) {
            faults.insert(when + ": no GAME OVER banner");
            return;
        }
        const QRect drawn =
            QFontMetrics(banner->DrawFont())
                .boundingRect(banner->TextArea(), Qt::AlignTop | Qt::TextWordWrap, banner->Text())
                .translated(Shown(m.lbl_GameOver).topLeft());
        if (!Shown(m.Picture2).intersected(shot.view.Window().rect()).contains(drawn))
            faults.insert(when + ": GAME OVER is cut by the field's edge");
        if (banner->DrawFont().pointSizeF() != banner->font().pointSizeF())
            faults.insert(when + ": GAME OVER shows smaller");
        for (const forms::Control* panel : std::vector<const forms::Control*>{
                 &m.fra_RangeData[0], &m.fra_RangeData[1], &m.Frame8, &m.Frame4, &m.pbx_Controls, &m.Picture1,
                 &m.lb_ResultsTicker}) {
            if (drawn.intersects(Shown(*panel)))
                faults.insert(when + ": GAME OVER lies under " + panel->Name());
        }
        m.lbl_GameOver.Visible = shown;
        desktop_test::Settle();
    }

    std::map<std::string, QRect> Places(shell::Main& m) {
        std::map<std::string, QRect> places;
        const std::vector<const forms::Control*> watched = {
            &m.Frame8,    &m.fra_logo,  &m.fra_RangeData[0], &m.fra_RangeData[1],
            &m.Picture1,  &m.Frame4,    &m.pbx_Controls,     &m.lb_ResultsTicker,
            &m.lbl_Catch, &m.lbl_Pitch, &m.Picture2};
        for (const forms::Control* c : watched) places[c->Name()] = Shown(*c);
        return places;
    }
};

TEST_P(GameScreenLayout, NothingAPlayerWatchesIsCoveredOrCut) {
    const Case& c = GetParam();
    testing_support::WholeGameSettings game;
    game.visitor = "Port Brannagh O'Dowds";
    game.home = "Bramblewick Foxes";
    game.ballpark = c.ballpark;
    game.animations = false;
    game.maxPlays = 4;
    game.started = [this](Program& program) {
        shell::Main& main = program.forms.Get<shell::Main>();
        shot.view.SetMainForm(main);
        main.Show();
        desktop_test::Settle();
    };
    std::set<std::string> faults;
    int plays = 0;
    QSize first;
    game.afterPlay = [&](Program& program) {
        shell::Main& m = program.forms.Get<shell::Main>();
        QWidget& window = shot.view.Window();
        desktop_test::Settle();
        switch (++plays) {
            case 1:
                first = window.size();
                if (!c.size.isEmpty()) {
                    window.resize(c.size);
                    desktop_test::Settle();
                }
                Check(m, "in play", faults);
                CheckGameOver(m, "in play", faults);
                break;
            case 2: {
                auto& options = program.forms.Get<options::OptionsForm>();
                forms::FormRegistry::DispatchScope scope(&program.forms);
                m.mnu_Options.DeliverClick();
                options.Command9.DeliverClick();
                if (options.Visible.get()) faults.insert("the options panel stays open");
                if (m.fra_RangeData[0].Left.Twips() != 50) faults.insert("the panels did not go back");
                desktop_test::Settle();
                Check(m, "after \"Default all control positions\"", faults);
                break;
            }
            case 3: {
                // To the other size and back: the same layout again, within a pixel.
                const std::map<std::string, QRect> before = Places(m);
                const QSize size = window.size();
                window.resize(size == first ? QSize(1400, 1000) : first);
                desktop_test::Settle();
                Check(m, "after a resize", faults);
                window.resize(size);
                desktop_test::Settle();
                for (const auto& [name, was] : Places(m)) {
                    const QRect is = before.at(name);
                    if (std::abs(is.left() - was.left()) > 1 || std::abs(is.top() - was.top()) > 1 ||
                        std::abs(is.width() - was.width()) > 1 || std::abs(is.height() - was.height()) > 1)
                        faults.insert(name + " moves in a resize round trip");
                }
                Check(m, "after a resize round trip", faults);
                break;
            }
            default:
                break;
        }
        return std::string();
    };
    const testing_support::WholeGameResult result = testing_support::PlayWholeGame(shot.headless, game);
    ASSERT_GE(result.plays, 3) << result.stall;

    shell::Main& m = shot.program.forms.Get<shell::Main>();
    CheckGameOver(m, "at the end", faults);

    // "PLAY BALL!" as the first plate appearance shows it: drawn on the field, not under it.
    m.lbl_PlayBall.Width = 4815;
    m.lbl_PlayBall.Visible = true;
    desktop_test::Settle();
    const QRect playBall = Shown(m.lbl_PlayBall);
    EXPECT_TRUE(Shown(m.Picture2).contains(playBall));
    EXPECT_TRUE(shot.view.WidgetOf(m.Picture2)->isAncestorOf(shot.view.WidgetOf(m.lbl_PlayBall)));

    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(BothParksBothSizes, GameScreenLayout,
                         ::testing::Values(Case{"GraniteHollowPark.bpk", {}}, Case{"LakeshoreYards.bpk", {}},
                                           Case{"GraniteHollowPark.bpk", {1400, 1000}},
                                           Case{"LakeshoreYards.bpk", {1400, 1000}}),
                         [](const auto& test) {
                             return std::string(test.param.ballpark).substr(0, 7) +
                                    (test.param.size.isEmpty() ? "AtTheStartingSize" : "At1400x1000");
                         });

}  // namespace

namespace {

// Whether a one-line box shows its whole text in the font it draws with.
bool ShowsWhole(const QLineEdit& edit) {
    return QFontMetrics(edit.font()).horizontalAdvance(edit.text()) <= edit.width() - 4;
}

TEST(LongTeamNames, ShowWholeInTheLoadingDialogAndOnTheDataCards) {
    desktop_test::GameShot shot;
    shell::Main& m = shot.Start();
    Program& program = shot.program;
    teams::LoadTeamsForm& dialog = program.forms.Get<teams::LoadTeamsForm>();
    dialog.Show();
    const std::string visitors = "Port Brannagh O'Dowds", home = "Cinder Falls Stokers";
    dialog.Combo1.Text = visitors;
    dialog.lbl_LoadVisitor.Click();
    dialog.Combo1.Text = home;
    dialog.lbl_LoadHome.Click();
    desktop_test::Settle();
    for (forms::TextBox* box : {&dialog.tb_VIS, &dialog.tb_HOME}) {
        auto* edit = qobject_cast<QLineEdit*>(shot.view.WidgetOf(*box));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(ShowsWhole(*edit)) << edit->text().toStdString();
    }
    // The open list is wide enough for its longest name.
    auto* combo = qobject_cast<QComboBox*>(shot.view.WidgetOf(dialog.Combo1));
    ASSERT_NE(combo, nullptr);
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, QFontMetrics(combo->view()->font()).horizontalAdvance(combo->itemText(i)));
    combo->showPopup();
    desktop_test::Settle();
    EXPECT_GE(combo->view()->width(), widest);
    combo->hidePopup();
    // A picked entry shows whole in the edit field.
    dialog.Combo1.ListIndex = combo->findText(QString::fromStdString(visitors));
    desktop_test::Settle();
    ASSERT_NE(combo->lineEdit(), nullptr);
    EXPECT_TRUE(ShowsWhole(*combo->lineEdit()));
    dialog.Hide();

    // The data cards' team boxes, with the team name whole in the box's own font.
    for (forms::TextBox* team : {&m.Text1[1], &m.Text2[1]}) {
        team->Text = visitors;
        auto* edit = qobject_cast<QLineEdit*>(shot.view.WidgetOf(*team));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->font().pointSizeF(), desktop::FontOf(*team).pointSizeF());
        EXPECT_TRUE(ShowsWhole(*edit)) << team->Name();
    }
    // The game compares the stored name, which stays whole.
    EXPECT_EQ(m.Text1[1].Text.get(), visitors);
}

}  // namespace
