// The right click on a fielder: the rosters window at his row and photo, the pitching change from
// the pitcher's label, the batter brought under the catcher, and a game screen that stays usable.
#include <filesystem>

#include "PopupsFixture.h"
#include "stats/StatsForm.h"

namespace popups_test {
namespace {

class PlayerViewTest : public PopupsTest {
  protected:
    void SetUp() override {
        PopupsTest::SetUp();
        m_photos = p.folder.Path() / "photos";
        std::filesystem::create_directories(m_photos);
        program().forms.Get<options::OptionsForm>().lbl_PhotoPath.Caption = m_photos.string() + "/";
        store().Image1.Picture = "old.jpg";
        // The visitors bat; the home team fields.
        shell::Main& m = main();
        m.lbl_Pitch.Caption = store().MSHFlexGrid2.TextMatrix(2, 1);
        m.lbl_SS.Caption = "Bravo_5";
        m.lbl_Batter.Move(7000, 9300);
        m.lbl_Catch.Move(8000, 9000);
        store().lbl_VisPitcher.Caption = "Alpha_P1";
        store().lbl_HomePitcher.Caption = "Bravo_P1";
    }
    void AddPhoto(const std::string& name) {
        std::filesystem::copy_file(p.folder.Path() / "NoPhoto.jpg", m_photos / (name + ".jpg"));
    }
    std::string Photo() { return store().Image1.Picture; }
    std::string PhotoOf(const std::string& name) { return (m_photos / (name + ".jpg")).string(); }
    std::vector<forms::Label*> Fielders() {
        shell::Main& m = main();
        return {&m.lbl_Pitch, &m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd,
                &m.lbl_SS,    &m.lbl_LF,    &m.lbl_CF,  &m.lbl_RF};
    }
    // The window closed again and the game screen given back, as "X" would.
    void Close() {
        store().Hide();
        main().Enabled = true;
    }

    std::filesystem::path m_photos;
};

TEST_F(PlayerViewTest, OnlyTheRightButtonOpensTheViewAndAnyButtonBringsTheBatterUnderTheCatcher) {
    shell::Main& m = main();
    m.tb_FindSelection.Text = "key";
    for (forms::Label* fielder : Fielders()) {
        for (int button : {forms::vbLeftButton, forms::vbMiddleButton}) {
            SCOPED_TRACE(fielder->Name() + " " + std::to_string(button));
            m.lbl_Batter.Move(7000, 9300);
            Release(*fielder, button);
            EXPECT_FALSE(store().Visible.get());
            EXPECT_EQ(m.tb_FindSelection.Text.get(), "key");
            EXPECT_EQ(
                std::make_pair(m.lbl_Batter.Left.get(), m.lbl_Batter.Top.get()),
                fielder == &m.lbl_Catch ? std::make_pair(8000.0, 9255.0) : std::make_pair(7000.0, 9300.0));
        }
    }
    EXPECT_EQ(Photo(), "old.jpg");
}

TEST_F(PlayerViewTest, AFielderOpensAtHisBattingRowWithHisPhotoOrTheOneShownBefore) {
    AddPhoto("Bravo_5");
    Release(main().lbl_SS, forms::vbRightButton);
    EXPECT_TRUE(store().Visible.get());
    EXPECT_FALSE(main().Enabled.get());
    EXPECT_EQ(store().SSTab1.Tab.get(), 0);
    EXPECT_EQ(store().MSHFlexGrid4.TextMatrix(store().MSHFlexGrid4.GetRow(), 1), "Bravo_5");
    EXPECT_EQ(Photo(), PhotoOf("Bravo_5"));

    // Bravo_6 has no photo: the window opens with the one shown before.
    Close();
    main().lbl_SS.Caption = "Bravo_6";
    Release(main().lbl_SS, forms::vbRightButton);
    EXPECT_TRUE(store().Visible.get());
    EXPECT_EQ(Photo(), PhotoOf("Bravo_5"));
    // A caption that would lead out of the photo folder names no photo, though a file lies there.
    Close();
    main().lbl_LF.Caption = "../NoPhoto";
    ASSERT_TRUE(std::filesystem::exists(m_photos / "../NoPhoto.jpg"));
    Release(main().lbl_LF, forms::vbRightButton);
    EXPECT_EQ(Photo(), PhotoOf("Bravo_5"));
    EXPECT_TRUE(ErrorCodes().empty());
}

TEST_F(PlayerViewTest, DuringAPlayTheKeyAndPhotoFollowButNoWindowOpensAndTheCatcherIgnoresIt) {
    AddPhoto("Bravo_5");
    AddPhoto("Bravo_1");
    main().lbl_Catch.Caption = "Bravo_1";
    main().lbl_Command3.Enabled = false;
    Release(main().lbl_SS, forms::vbRightButton);
    EXPECT_FALSE(store().Visible.get());
    EXPECT_TRUE(main().Enabled.get());
    EXPECT_EQ(main().tb_FindSelection.Text.get(), "Bravo_5");
    EXPECT_EQ(Photo(), PhotoOf("Bravo_5"));

    Release(main().lbl_Catch, forms::vbRightButton);
    EXPECT_EQ(main().tb_FindSelection.Text.get(), "Bravo_5");
    EXPECT_EQ(Photo(), PhotoOf("Bravo_5"));
    EXPECT_EQ(main().lbl_Batter.Left.get(), 7000.0);
}

TEST_F(PlayerViewTest, ThePitchersLabelOpensAPitchingChangeForTheFieldingSide) {
    const std::string pitcher = main().lbl_Pitch.Caption;
    for (forms::FlexGrid* g :
         {&store().MSHFlexGrid1, &store().MSHFlexGrid2, &store().MSHFlexGrid3, &store().MSHFlexGrid4})
        g->HighLight = forms::flexHighlightAlways;
    store().lb_VisPitchers.Enabled = true;
    store().lb_HomePitchers.Enabled = true;
    main().tb_FindSelection.Text = pitcher;
    main().PopCardFilled = 1;

    Release(main().lbl_Pitch, forms::vbRightButton);
    // Both pitchers in the game are the ones a change replaces.
    EXPECT_EQ(store().tb_VisPreviousPitcher.Text.get(), "Alpha_P1");
    EXPECT_EQ(store().tb_HomePreviousPitcher.Text.get(), "Bravo_P1");
    // The key was emptied on the way: the card is filled anew for the same name.
    EXPECT_EQ(main().tb_FindSelection.Text.get(), pitcher);
    EXPECT_EQ(main().PopCardFilled, 0);
    // The home pitching tab, at his row; only the home staff can be pressed.
    EXPECT_TRUE(store().Visible.get());
    EXPECT_EQ(store().SSTab1.Tab.get(), 1);
    EXPECT_EQ(store().MSHFlexGrid2.GetRow(), 2);
    EXPECT_TRUE(store().lb_HomePitchers.Enabled.get());
    EXPECT_FALSE(store().lb_VisPitchers.Enabled.get());
    EXPECT_EQ(store().MSHFlexGrid1.HighLight.get(), 2);
    EXPECT_EQ(store().MSHFlexGrid3.HighLight.get(), 2);
    EXPECT_EQ(store().MSHFlexGrid4.HighLight.get(), 2);
    EXPECT_FALSE(main().Enabled.get());
    EXPECT_TRUE(ErrorCodes().empty());
}

TEST_F(PlayerViewTest, ACaptionNamingNoFieldingPlayerLeavesTheGameScreenUsable) {
    // The labels' design captions, as before the first defense of the run is placed.
    shell::Main& m = main();
    const char* captions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    const std::vector<forms::Label*> fielders = Fielders();
    stats::StatsForm& statistics = program().forms.Get<stats::StatsForm>();
    const double statsLeft = statistics.Left;
    for (std::size_t i = 0; i < fielders.size(); ++i) {
        SCOPED_TRACE(captions[i]);
        fielders[i]->Caption = captions[i];
        Release(*fielders[i], forms::vbRightButton);
        EXPECT_FALSE(store().Visible.get());
        EXPECT_TRUE(m.Enabled.get());
        EXPECT_EQ(m.tb_FindSelection.Text.get(), captions[i]);
    }
    EXPECT_EQ(statistics.Left.get(), statsLeft);
    // A player of the side at bat is no fielder either.
    m.lbl_CF.Caption = "Alpha_3";
    Release(m.lbl_CF, forms::vbRightButton);
    EXPECT_TRUE(m.Enabled.get());
    EXPECT_TRUE(ErrorCodes().empty());
}

}  // namespace
}  // namespace popups_test
