// The player lists as drag sources and lookups, and the batting order buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LineupsFixture.h"
#include "options/OptionsForm.h"

namespace lineups_test {
namespace {

using Entries = std::vector<std::string>;

class LineupLists : public LineupsTest {};

TEST_F(LineupLists, APressRecordsItsListCarriesTheEntryAndSetsTheLookupAfterTheDrag) {
    teams::PlayerDataForm& s = store();
    Fill(s.lb_Team1Players, {"Ann=C", "Bob=1B"});
    s.lb_Team2Roster.ListIndex = 0;
    s.SSTab2.Tab = 1;
    Drag(s.lb_Team1Players, 1, nullptr);
    EXPECT_EQ(p.io.drag.Carried().back(), "Bob=1B");
    EXPECT_EQ(s.tb_Player_LB_Selected.Text.get(), "2");
    EXPECT_EQ(s.tb_Pitcher_LB_Selected.Text.get(), "0");
    EXPECT_EQ(main().tb_FindSelection.Text.get(), "Bob=1B");
    EXPECT_EQ(s.tb_SwapGuy.Text.get(), "Bob");
    EXPECT_EQ(s.tb_SwapExt.Text.get(), "=1B");
    EXPECT_EQ(s.lb_Team2Roster.ListIndex.get(), -1);
    EXPECT_EQ(s.SSTab2.Tab.get(), 0);
}

TEST_F(LineupLists, TheHomeBenchPressLeavesTheLookupKeyAndBenchesLeaveTheSwapFields) {
    teams::PlayerDataForm& s = store();
    s.tb_SwapGuy.Text = "Earlier";
    main().tb_FindSelection.Text = "Earlier key";
    Fill(s.lb_Team2Roster, {"Vic=C"});
    Drag(s.lb_Team2Roster, 0, nullptr);
    EXPECT_EQ(s.tb_Player_LB_Selected.Text.get(), "4");
    EXPECT_EQ(s.tb_SwapGuy.Text.get(), "Earlier");
    // The selection handler of the pressed list wrote the key; the press itself leaves it.
    EXPECT_EQ(main().tb_FindSelection.Text.get(), "Vic");
}

TEST_F(LineupLists, ASelectionInAListOtherThanThePressedOneIsIgnored) {
    teams::PlayerDataForm& s = store();
    Drag(s.lb_Team1Players, 0, nullptr);
    main().tb_FindSelection.Text = "kept";
    s.lb_Team2Roster.ListIndex = 0;  // the arrow keys in the home bench
    EXPECT_EQ(main().tb_FindSelection.Text.get(), "kept");
    // With no list pressed yet the visitor order claims the selection, the home order does not.
    s.tb_Player_LB_Selected.Text = "0";
    s.lb_Team2Players.ListIndex = 1;
    EXPECT_EQ(s.tb_Player_LB_Selected.Text.get(), "0");
    EXPECT_EQ(s.tb_Team2PlayersValidate.Text.get(), s.lb_Team2Players.List(1));
    s.lb_Team1Players.ListIndex = 1;
    EXPECT_EQ(s.tb_Player_LB_Selected.Text.get(), "2");
    EXPECT_EQ(s.tb_Team1PlayersValidate.Text.get(), s.lb_Team1Players.List(1));
}

TEST_F(LineupLists, AMissingPhotoShowsTheSubstituteAndTheLookupStillRuns) {
    teams::PlayerDataForm& s = store();
    s.Image1.Picture = "";
    s.tb_Player_LB_Selected.Text = "0";
    s.lb_Team1Players.ListIndex = 0;
    EXPECT_EQ(std::filesystem::path(s.Image1.Picture.get()).filename(), "NoPhoto.jpg");
    EXPECT_EQ(main().tb_FindSelection.Text.get(), lineups::NamePart(s.lb_Team1Players.List(0)));
    // The lookup found the player's row in the batting grid.
    EXPECT_EQ(s.MSHFlexGrid3.TextMatrix(s.MSHFlexGrid3.Row, 1), main().tb_FindSelection.Text.get());
}

// What is known of a photo is kept, but a photo the player puts in place, or breaks, shows as it
// is now at the next selection.
TEST_F(LineupLists, APhotoSwappedOnDiskShowsAtTheNextSelection) {
    teams::PlayerDataForm& s = store();
    const std::filesystem::path photos = p.folder.Path() / "photos";
    std::filesystem::create_directories(photos);
    program().forms.Get<options::OptionsForm>().lbl_PhotoPath.Caption = photos.string() + "/";
    s.tb_Player_LB_Selected.Text = "0";
    const std::string name = lineups::NamePart(s.lb_Team1Players.List(0));
    const std::filesystem::path photo = photos / (name + ".jpg");
    // The player takes more than the second the game may still show the old photo for.
    const auto select = [&] {
        p.io.pictureClockShift += platform::CachedPictures::kLookAgainAfter;
        s.lb_Team1Players.ListIndex = -1;
        s.lb_Team1Players.ListIndex = 0;
        return std::filesystem::path(s.Image1.Picture.get()).filename().string();
    };

    std::ofstream(photo, std::ios::binary) << "not a picture";
    EXPECT_EQ(select(), "NoPhoto.jpg");
    std::filesystem::copy_file(p.folder.Path() / "NoPhoto.jpg", photo,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(select(), name + ".jpg");
    std::ofstream(photo, std::ios::binary | std::ios::trunc) << "broken again";
    EXPECT_EQ(select(), "NoPhoto.jpg");
}

TEST_F(LineupLists, UpAndDownMoveTheSelectedBatterOnePlace) {
    struct Case {
        const char* what;
        Entries order;
        int selected;
        bool down;
        Entries after;
        int selectedAfter;
    };
    const Case cases[] = {
        {"down", {"A", "B", "C"}, 0, true, {"B", "A", "C"}, 1},
        {"down to the end", {"A", "B", "C"}, 1, true, {"A", "C", "B"}, 2},
        {"down on the last", {"A", "B", "C"}, 2, true, {"A", "B", "C"}, 2},
        {"up", {"A", "B", "C"}, 2, false, {"A", "C", "B"}, 1},
        {"up on the first", {"A", "B", "C"}, 0, false, {"A", "B", "C"}, 0},
        {"nothing selected", {"A", "B", "C"}, -1, true, {"A", "B", "C"}, -1},
        {"one entry", {"A"}, 0, true, {"A"}, 0},
    };
    teams::PlayerDataForm& s = store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool home : {false, true}) {
            forms::ListBox& order = home ? s.lb_Team2Players : s.lb_Team1Players;
            Fill(order, c.order);
            order.ListIndex = c.selected;
            forms::CommandButton& button =
                home ? (c.down ? s.cmdMoveDown2 : s.cmdMoveUp2) : (c.down ? s.cmdMoveDown : s.cmdMoveUp);
            button.Click();
            EXPECT_EQ(Items(order), c.after);
            EXPECT_EQ(order.ListIndex.get(), c.selectedAfter);
        }
    }
}

TEST_F(LineupLists, NineDownPressesTakeTheLeadoffManToNinthAndNoFurther) {
    teams::PlayerDataForm& s = store();
    s.tb_Player_LB_Selected.Text = "0";
    s.lb_Team1Players.ListIndex = 0;
    const std::string leadoff = s.lb_Team1Players.Text();
    for (int i = 0; i < 9; ++i) s.cmdMoveDown.Click();
    EXPECT_EQ(s.lb_Team1Players.List(8), leadoff);
    EXPECT_EQ(s.lb_Team1Players.ListIndex.get(), 8);
    // Each move selected the player again, which looked him up.
    EXPECT_EQ(main().tb_FindSelection.Text.get(), lineups::NamePart(leadoff));
}

}  // namespace
}  // namespace lineups_test
