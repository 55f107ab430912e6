// The switches that act at once on the game screen: label transparency, field markers and nudging,
// panel positions, base tracker, photos, autoplay, crowd noise, card panels and the tracer.
#include <filesystem>
#include <map>
#include <utility>

#include "OptionsFixture.h"
#include "options/Options.h"
#include "state/Vars.h"

namespace options_test {
namespace {

using forms::vbChecked;
using forms::vbUnchecked;

// Helpers that collect the game-screen label groups the switches act on, and snapshot where labels
// stand.
class OptionSwitchesTest : public OptionsFixture {
  protected:
    // These are the nine fielder labels that Check1 (defence transparency) acts on.
    std::vector<forms::Label*> Fielders() {
        shell::Main& m = main();
        return {&m.lbl_LF,  &m.lbl_CF,  &m.lbl_RF,    &m.lbl_3rd,  &m.lbl_SS,
                &m.lbl_2nd, &m.lbl_1st, &m.lbl_Pitch, &m.lbl_Catch};
    }
    // These are the batter and three base-runner labels that Check2 and the markers act on.
    std::vector<forms::Label*> Offense() {
        shell::Main& m = main();
        return {&m.lbl_Batter, &m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner};
    }
    // Every field dimension marker.
    std::vector<forms::Label*> Markers() {
        shell::Main& m = main();
        // Four single markers are listed, and each element of the six marker control arrays is
        // appended through ForEach.
        std::vector<forms::Label*> all = {&m.lbl_Lpole, &m.lbl_Rpole, &m.lbl_HomeToCF, &m.lbl_DX};
        for (auto* markers : {&m.lbl_TopWall, &m.lbl_BottomWall, &m.lbl_HomerLoc, &m.lbl_NormPosOF,
                              &m.lbl_ShortPosOF, &m.lbl_InfPO}) {
            markers->ForEach([&](forms::Label& marker, int) { all.push_back(&marker); });
        }
        return all;
    }
    // Where every label of the game screen stands, in twips.
    std::map<forms::Control*, std::pair<float, float>> LabelPlaces() {
        std::map<forms::Control*, std::pair<float, float>> places;
        for (forms::Control* c : main().Controls()) {
            if (c->GetKind() == forms::Kind::Label) places[c] = {c->Left.Twips(), c->Top.Twips()};
        }
        return places;
    }
};

TEST_F(OptionSwitchesTest, TransparencyOptionsSetTheBackStyleOfTheirLabels) {
    StartGame();
    // Check1 makes only the fielders transparent; the offense labels stay opaque until Check2 is
    // ticked. Unticking Check1 turns the fielders opaque again.
    panel().Check1.Value = vbChecked;
    for (forms::Label* l : Fielders()) EXPECT_EQ(l->BackStyle.get(), forms::vbTransparent) << l->Name();
    for (forms::Label* l : Offense()) EXPECT_EQ(l->BackStyle.get(), forms::vbOpaque) << l->Name();

    panel().Check2.Value = vbChecked;
    for (forms::Label* l : Offense()) EXPECT_EQ(l->BackStyle.get(), forms::vbTransparent) << l->Name();

    panel().Check1.Value = vbUnchecked;
    for (forms::Label* l : Fielders()) EXPECT_EQ(l->BackStyle.get(), forms::vbOpaque) << l->Name();
}

TEST_F(OptionSwitchesTest, MarkersWithoutAGameShowXPlaceholdersAndPutThemBack) {
    // With no game started, ticking Check4 fills the offense labels with "X" placeholders, shows
    // them, ticks chk_move on the game screen and shows every marker.
    panel().Check4.Value = vbChecked;
    for (forms::Label* l : Offense()) {
        EXPECT_EQ(l->Caption.get(), "X") << l->Name();
        EXPECT_TRUE(l->Visible.get()) << l->Name();
    }
    EXPECT_EQ(main().chk_move.Value.get(), vbChecked);
    for (forms::Label* l : Markers()) EXPECT_TRUE(l->Visible.get()) << l->Name() << l->Index();

    // Unticking puts back "." captions, hides the offense labels, unticks chk_move and hides every
    // marker.
    panel().Check4.Value = vbUnchecked;
    for (forms::Label* l : Offense()) {
        EXPECT_EQ(l->Caption.get(), ".") << l->Name();
        EXPECT_FALSE(l->Visible.get()) << l->Name();
    }
    EXPECT_EQ(main().chk_move.Value.get(), vbUnchecked);
    for (forms::Label* l : Markers()) EXPECT_FALSE(l->Visible.get()) << l->Name() << l->Index();
}

TEST_F(OptionSwitchesTest, MarkersDuringAGameKeepTheNamesAndHideEvenOccupiedBases) {
    StartGame();
    main().lbl_Batter.Caption = "Ada Brook";
    main().lbl_2Brunner.Caption = "Cy Dale";

    // During a game the names stay and an empty base keeps its ".". Unticking hides all four
    // offense labels, occupied bases included.
    panel().Check4.Value = vbChecked;
    EXPECT_EQ(main().lbl_Batter.Caption.get(), "Ada Brook");
    EXPECT_EQ(main().lbl_1Brunner.Caption.get(), ".");
    for (forms::Label* l : Offense()) EXPECT_TRUE(l->Visible.get()) << l->Name();

    panel().Check4.Value = vbUnchecked;
    EXPECT_EQ(main().lbl_2Brunner.Caption.get(), "Cy Dale");
    for (forms::Label* l : Offense()) EXPECT_FALSE(l->Visible.get()) << l->Name();
    EXPECT_EQ(main().chk_move.Value.get(), vbUnchecked);
}

TEST_F(OptionSwitchesTest, AMarkerFailureIsReportedWithItsCode) {
    // A "?" in tb_GameInProgress makes the marker switch fail. The failure is reported with the
    // code and number below, and the markers stay hidden.
    program().forms.Get<Main_ctrls>().tb_GameInProgress.Text = "?";
    panel().Check4.Value = vbChecked;
    ASSERT_TRUE(program().errorReport.LastReport().has_value());
    EXPECT_EQ(program().errorReport.LastReport()->code, "006F-017");
    EXPECT_EQ(program().errorReport.LastReport()->number, 13);
    EXPECT_FALSE(main().lbl_DX.Visible.get());
}

struct NudgeCase {
    const char* button;
    float dx;
    float dy;
};

TEST_F(OptionSwitchesTest, EachNudgeMovesTheFiftyFiveLabelsButNotTheDistanceMarker) {
    StartGame();
    const NudgeCase cases[] = {
        {"Command5", 0, -50}, {"Command6", 0, 50}, {"Command7", 50, 0}, {"Command8", -50, 0}};
    // The markers are shown first, because nudges act only while they are visible.
    panel().Check4.Value = vbChecked;
    for (const NudgeCase& c : cases) {
        SCOPED_TRACE(c.button);
        const auto before = LabelPlaces();
        // Each button moves labels by 50 twips in one direction. Exactly 55 labels must move by
        // that step, and lbl_DX must not be among them.
        panel().FindControl(c.button)->Click();
        int moved = 0;
        for (const auto& [label, place] : LabelPlaces()) {
            if (place == before.at(label)) continue;
            ++moved;
            EXPECT_EQ(place.first, before.at(label).first + c.dx) << label->Name();
            EXPECT_EQ(place.second, before.at(label).second + c.dy) << label->Name();
            EXPECT_NE(label, &main().lbl_DX);
        }
        EXPECT_EQ(moved, 55);
    }
}

TEST_F(OptionSwitchesTest, NudgesDoNothingWhileTheMarkersAreHidden) {
    StartGame();
    const auto before = LabelPlaces();
    // Check4 is unticked by design, so all four nudges leave every label where it was.
    for (const char* button : {"Command5", "Command6", "Command7", "Command8"})
        panel().FindControl(button)->Click();
    EXPECT_EQ(LabelPlaces(), before);
}

TEST_F(OptionSwitchesTest, DefaultPositionsWithoutAGameOnlyCloseThePanel) {
    program().options.ShowOptions();
    const float tracerLeft = main().Picture1.Left.Twips();
    // With no game running, Command9 only hides the panel and leaves the tracker (Picture1) where
    // it is.
    panel().Command9.Click();
    EXPECT_FALSE(panel().Visible.get());
    EXPECT_EQ(main().Picture1.Left.Twips(), tracerLeft);
}

TEST_F(OptionSwitchesTest, DefaultPositionsDuringAGamePutThePanelsBack) {
    StartGame();
    shell::Main& m = main();
    // Four panels are moved away and Option2 is selected, so the restore has something to undo.
    m.pb_OnFieldResult.Move(100, 100);
    m.fra_RangeData[1].Move(300, 300);
    m.Picture1.Move(500, 500);
    m.pbx_Controls.Move(700, 700);
    panel().Option2.Value = true;
    program().options.ShowOptions();

    panel().Command9.Click();

    EXPECT_FALSE(panel().Visible.get());
    EXPECT_EQ(m.pb_OnFieldResult.Left.Twips(), 7830);
    EXPECT_EQ(m.pb_OnFieldResult.Top.Twips(), 1665);
    EXPECT_EQ(m.pbx_Controls.Left.Twips(), 50);
    EXPECT_EQ(m.pbx_Controls.Top.Twips(), m.Frame4.Top.Twips() + 175);
    EXPECT_EQ(m.fra_RangeData[0].Left.Twips(), 50);
    EXPECT_EQ(m.fra_RangeData[0].Top.Twips(), m.Picture2.Top.Twips() + 50);
    const forms::Frame& pitcherCard = m.fra_RangeData[1];
    // The pitcher card ends 275 twips from the right edge of the game screen and starts 150 twips
    // right of the tracker.
    EXPECT_EQ(m.Width.Twips() - (pitcherCard.Left.Twips() + pitcherCard.Width.Twips()), 275);
    EXPECT_EQ(pitcherCard.Top.Twips(), m.Picture2.Top.Twips() + 50);
    EXPECT_EQ(pitcherCard.Left.Twips() - (m.Picture1.Left.Twips() + m.Picture1.Width.Twips()), 150);
    // Level with the card the tracker would cover the logos: it stands just below their frame.
    const float logosBottom = m.Picture2.Top.Twips() + m.fra_logo.Top.Twips() + m.fra_logo.Height.Twips();
    // The logos frame's top is relative to Picture2, hence the sum. The tracker is placed 60 twips
    // below the logos' bottom, and Option1 is selected again.
    EXPECT_EQ(m.Picture1.Top.Twips(), logosBottom + 60);
    EXPECT_TRUE(panel().Option1.Value.get());

    // With the logos dragged out of its way, the tracker is level with the card.
    m.fra_logo.Move(100, 5000);
    program().options.ShowOptions();
    panel().Command9.Click();
    EXPECT_EQ(m.Picture1.Top.Twips(), pitcherCard.Top.Twips());
}

// Check5 flips Picture1 by its current visibility, not by the box value. So when the tracker was
// hidden elsewhere, unticking shows it.
TEST_F(OptionSwitchesTest, TheTrackerBoxFlipsTheTrackerWithoutReadingItself) {
    StartGame();
    shell::Main& m = main();
    m.Picture1.Visible = true;
    panel().Check5.Value = vbUnchecked;
    EXPECT_FALSE(m.Picture1.Visible.get());
    panel().Check5.Value = vbChecked;
    EXPECT_TRUE(m.Picture1.Visible.get());

    // Hidden by something else while the box stays ticked: the next click unticks and shows.
    m.Picture1.Visible = false;
    panel().Check5.Value = vbUnchecked;
    EXPECT_TRUE(m.Picture1.Visible.get());
}

TEST_F(OptionSwitchesTest, ThePhotoBoxShowsThePhotosUnlessTheMarkersAreShown) {
    StartGame();
    shell::Main& m = main();
    panel().Check6.Value = vbUnchecked;
    EXPECT_FALSE(m.img_BATTER.Visible.get());
    EXPECT_FALSE(m.img_PITCHER.Visible.get());
    panel().Check6.Value = vbChecked;
    EXPECT_TRUE(m.img_BATTER.Visible.get());
    EXPECT_TRUE(m.img_PITCHER.Visible.get());

    // With the markers shown (Check4 ticked), unticking Check6 leaves both photos visible.
    panel().Check4.Value = vbChecked;
    panel().Check6.Value = vbUnchecked;
    EXPECT_TRUE(m.img_BATTER.Visible.get());
    EXPECT_TRUE(m.img_PITCHER.Visible.get());
}

TEST_F(OptionSwitchesTest, TickingThePhotoBoxLoadsThePitchersPhoto) {
    StartGame();
    const std::filesystem::path photos = p.folder.Path() / "photos";
    std::filesystem::create_directories(photos);
    // A picture file is copied under the pitcher's name into a photos folder. The caption ends
    // with "/" so the folder and the name join directly.
    std::filesystem::copy_file(p.folder.Path() / "NoPhoto.jpg", photos / "Cy Dale.jpg");
    panel().lbl_PhotoPath.Caption = photos.string() + "/";
    program().vars.TeamAtBat = 1;
    main().lbl_Pitch.Caption = "Cy Dale";
    // The box is unticked and the picture cleared first, so the path seen after ticking can only
    // come from the tick.
    panel().Check6.Value = forms::vbUnchecked;
    main().img_PITCHER.Picture = "";

    panel().Check6.Value = vbChecked;

    EXPECT_EQ(main().img_PITCHER.Picture.get(), (photos / "Cy Dale.jpg").string());
}

TEST_F(OptionSwitchesTest, AutoplayStopsTheCrowdAndTheAnnouncerAndShowsStop) {
    StartGame();
    options::OptionsForm& f = panel();
    f.chk_PBP.Value = vbChecked;
    f.Check10.Value = vbChecked;
    EXPECT_TRUE(program().vars.CrowdNoiseOn);
    p.io.sound.Clear();

    // Ticking autoplay shows lbl_Stop, unticks the announcer and the crowd, clears CrowdNoiseOn
    // and makes exactly one StopLoop sound call.
    f.Check7.Value = vbChecked;
    EXPECT_TRUE(main().lbl_Stop.Visible.get());
    EXPECT_EQ(f.chk_PBP.Value.get(), vbUnchecked);
    EXPECT_EQ(f.Check10.Value.get(), vbUnchecked);
    EXPECT_FALSE(program().vars.CrowdNoiseOn);
    ASSERT_EQ(p.io.sound.Calls().size(), 1u);
    EXPECT_EQ(p.io.sound.Calls()[0].action, platform::SoundAction::StopLoop);

    // Unticking autoplay hides lbl_Stop but does not tick the announcer or the crowd again.
    f.Check7.Value = vbUnchecked;
    EXPECT_FALSE(main().lbl_Stop.Visible.get());
    EXPECT_EQ(f.chk_PBP.Value.get(), vbUnchecked);
    EXPECT_EQ(f.Check10.Value.get(), vbUnchecked);
}

TEST_F(OptionSwitchesTest, UntickingTheCrowdStopsTheIdlePlayerWithoutError) {
    StartGame();
    panel().Check10.Value = vbChecked;
    p.io.sound.Clear();
    // Unticking the crowd sends one StopLoop and leaves no error report.
    panel().Check10.Value = vbUnchecked;
    EXPECT_FALSE(program().vars.CrowdNoiseOn);
    ASSERT_EQ(p.io.sound.Calls().size(), 1u);
    EXPECT_EQ(p.io.sound.Calls()[0].action, platform::SoundAction::StopLoop);
    EXPECT_FALSE(program().errorReport.LastReport().has_value());
}

TEST_F(OptionSwitchesTest, TheCardBoxHidesAndShowsBothCardPanels) {
    StartGame();
    shell::Main& m = main();
    // Check13 hides both fra_RangeData panels, indexes 0 and 1, and unticking shows both again.
    panel().Check13.Value = vbChecked;
    EXPECT_FALSE(m.fra_RangeData[0].Visible.get());
    EXPECT_FALSE(m.fra_RangeData[1].Visible.get());
    panel().Check13.Value = vbUnchecked;
    EXPECT_TRUE(m.fra_RangeData[0].Visible.get());
    EXPECT_TRUE(m.fra_RangeData[1].Visible.get());
}

TEST_F(OptionSwitchesTest, TheTracerBoxClearsEarlierTracesEitherWay) {
    StartGame();
    forms::PictureBox& park = main().Picture2;
    // A line is drawn before each change of the tracer box. Ticking and unticking must each leave
    // the park canvas with no drawing operations.
    park.Line(0, 0, 100, 100);
    panel().chk_Tracer.Value = vbChecked;
    EXPECT_TRUE(park.canvas.Ops().empty());
    park.Line(0, 0, 100, 100);
    panel().chk_Tracer.Value = vbUnchecked;
    EXPECT_TRUE(park.canvas.Ops().empty());
}

}  // namespace
}  // namespace options_test
