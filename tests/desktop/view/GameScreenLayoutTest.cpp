// The game screen in play as a player watches it, in both sample ballparks, at the starting size and
// at 1400 x 1000: no panel covers another, and the play-by-play box lies over none of the players
// around home plate, before and after "Default all control positions" and a resize round trip;
// the GAME OVER banner shows whole inside the field.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "desktop/GameShot.h"
#include "desktop/LabelWidget.h"
#include "options/OptionsForm.h"
#include "shell/Main.h"
#include "support/WholeGame.h"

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

    // The GAME OVER banner, as the end of the game shows it, whole inside the field.
    shell::Main& m = shot.program.forms.Get<shell::Main>();
    m.lbl_GameOver.Visible = true;
    desktop_test::Settle();
    auto* banner = dynamic_cast<desktop::LabelWidget*>(shot.view.WidgetOf(m.lbl_GameOver));
    ASSERT_NE(banner, nullptr);
    const QRect drawn = QFontMetrics(banner->DrawFont())
                            .boundingRect(banner->TextArea(), Qt::AlignTop | Qt::TextWordWrap, banner->Text())
                            .translated(Shown(m.lbl_GameOver).topLeft());
    EXPECT_TRUE(Shown(m.Picture2).intersected(shot.view.Window().rect()).contains(drawn))
        << "GAME OVER drawn at " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x"
        << drawn.height();
    EXPECT_EQ(banner->DrawFont().pointSizeF(), banner->font().pointSizeF()) << "GAME OVER shows smaller";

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
