// A team saved with the looks the team builder starts with, its colours never chosen: its name reads
// on the game screen's scoreboard, in the rosters window and in the statistics window, as drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <map>

#include "builder/Tables.h"
#include "desktop/GameShot.h"
#include "reports/Form1.h"
#include "reports/Tables.h"
#include "stats/StatsForm.h"

namespace {

// The pixels of a drawn label that stand out from its background (its most common colour) by at
// least half the grey scale: the ink of its caption.
int InkPixels(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) std::tie(background, most) = std::tie(colour, count);
    }
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (std::abs(qGray(picture.pixel(x, y)) - qGray(background)) >= 128) ++ink;
        }
    }
    return ink;
}

TEST(DefaultLooks, ASavedTeamsNameReadsOnTheScoreboardRostersAndStatistics) {
    desktop_test::GameShot shot;
    shell::Main& m = shot.Start();
    Program& program = shot.program;
    const std::string name = "Harbor \"Big\" O'Malley's";
    {
        forms::FormRegistry::DispatchScope scope(&program.forms);
        m.mnuStats.DeliverClick();
        reports::Form1& f = program.forms.Get<reports::Form1>();
        f.SSTab1.DeliverUserSelect(reports::kTeamBuilderTab);
        f.Check1.DeliverUserToggle();
        f.Text16.DeliverClick();
        f.Text16.DeliverTextEdit(name);
        f.Command23.DeliverClick();
        shot.headless.io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
        f.Command22.DeliverClick();
        f.lbl_exit[5].DeliverClick();
    }
    ASSERT_EQ(shot.headless.io.dialogs.LastMessage()->text, std::string(builder::kTeamSaved));

    // The home team: its colours reach the statistics window as it is loaded.
    program.forms.Get<teams::LoadTeamsForm>().Show();
    testing_support::LoadTeams(program, testing_support::kODowds, name);
    m.Frame8.Visible = true;
    program.forms.Get<stats::StatsForm>().Show();
    desktop_test::Settle();

    teams::PlayerDataForm& rosters = program.forms.Get<teams::PlayerDataForm>();
    stats::StatsForm& statistics = program.forms.Get<stats::StatsForm>();
    struct Shown {
        const char* where;
        forms::Label& label;
    };
    const Shown shown[] = {
        {"scoreboard", m.lbl_HomeTeam},
        {"rosters window", rosters.lbl_HomeTeam},
        {"statistics window", statistics.lbl_HomeTeam},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.where);
        EXPECT_EQ(s.label.Caption.get(), name);
        QWidget* widget = shot.view.WidgetOf(s.label);
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible());
        // A caption of 23 letters leaves far more ink than this; none when it wears its background.
        EXPECT_GE(InkPixels(widget->grab().toImage()), 100);
    }
}

}  // namespace
