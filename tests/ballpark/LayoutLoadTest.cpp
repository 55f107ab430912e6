/*
 * Drives Load Ballpark Layout through the fixture and checks what the game shows afterwards. A
 * good file sets every label, distance and photo setting, and the odd files the format still
 * allows load as well. A bad file, an out-of-range wall distance or a cancel leaves the shown
 * state as it was. BadLayout snapshots that state with Now before a load and compares it after.
 * Its Cases only write each bad file when make is called inside the loop.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ballpark/BallparkFixture.h"
#include "ballpark/LayoutFile.h"
#include "ballpark/Tables.h"
#include "state/Vars.h"

namespace ballpark_test {
namespace {

using platform::MsgBoxIcon;

using LayoutLoad = BallparkFixture;

// With all values different, a label read from the wrong value, or a Top and Left swapped, lands
// in a wrong place.
TEST_F(LayoutLoad, PutsEveryLabelDistanceAndThePhotoWhereTheFileSays) {
    const std::vector<std::string> values = DistinctValues();
    Load(WriteLayout("Test.bpk", Join(values)));

    shell::Main& m = main();
    // The base size follows the window's size in twips, and ExpectedPlaces scales by it.
    EXPECT_EQ(m.LayoutBaseWidth, 19200);
    EXPECT_EQ(m.LayoutBaseHeight, 11520);
    EXPECT_EQ(Places(), ExpectedPlaces(values, 19200, 11520));
    // Spot checks of the table's corners: the first value, a single label, the last value.
    EXPECT_FLOAT_EQ(m.lbl_TopWall[0].Top.Twips(), 0.0105f * 11520);
    // Value 35 is the first single label's Left.
    EXPECT_FLOAT_EQ(m.lbl_Pitch.Left.Twips(), static_cast<float>(std::stod(values[35]) * 19200));
    // Value 114 is the last one: the Left of InfPO(3), the fourth of its four.
    EXPECT_FLOAT_EQ(m.lbl_InfPO[3].Left.Twips(), static_cast<float>(std::stod(values[114]) * 19200));
    // Distances are taken as text, exactly as written.
    for (int z = 0; z < 7; ++z) EXPECT_EQ(options().tb_WallDX[z].Text.get(), values[z]);

    EXPECT_EQ(rosters().lbl_BallparkPathPart2.Caption.get(), "Test.bpk");
    // The photo path is built from the ballparks folder and the layout's name with .bmp.
    EXPECT_EQ(program().vars.BallparkPhotoPath, (Parks() / "Test.bmp").string());
    EXPECT_EQ(m.Caption.get(), "CURRENT BALLPARK:  Test.bmp");
    EXPECT_EQ(rosters().tb_FieldMarkers.Text.get(), "");
    EXPECT_EQ(m.ChangeParkLayout, 777);
    EXPECT_FALSE(m.lbl_billboard.Visible);
    EXPECT_TRUE(m.Picture2.Visible);
    EXPECT_TRUE(m.mnu_GameSetup.Visible);
    EXPECT_FLOAT_EQ(m.Picture1.Left.Twips(), 11736);
    EXPECT_FLOAT_EQ(m.Picture1.Top.Twips(), 1620);

    // The photo is stretched to the field's inner size and the field stands on the window's
    // bottom edge: 19200 twips wide with a one-pixel flat border each side.
    EXPECT_EQ(m.Picture2.Picture.get(), (Parks() / "Test.bmp").string());
    // 19200 twips at 15 twips a pixel is 1280 pixels, less one border pixel on each side gives
    // 1278.
    EXPECT_EQ(m.Picture2.PictureWidth, 1278);
    // The height is the inner height in twips divided by 15 and rounded to the nearest pixel.
    EXPECT_EQ(m.Picture2.PictureHeight, static_cast<int>(m.Picture2.ScaleHeight() / 15 + 0.5));
    EXPECT_FLOAT_EQ(m.Picture2.Top.Twips(), static_cast<float>(m.ScaleHeight() - m.Picture2.ScaleHeight()));
    EXPECT_FLOAT_EQ(m.lbl_GameOver.Top.Twips(), 4900);
    EXPECT_TRUE(p.io.dialogs.Messages().empty());

    // The first dialog call is the open dialog, whose title, filter and start folder are checked.
    const auto& request = p.io.dialogs.Calls().front().file;
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->title, "Open Layout");
    EXPECT_EQ(request->filter, "BPK Files (*.bpk)|*.bpk");
    EXPECT_EQ(request->initialFolder, Parks());
}

// A layout from the copied samples loads without any message.
TEST_F(LayoutLoad, ASampleParkLoadsAndShowsGameSetup) {
    Load(Parks() / "GraniteHollowPark.bpk");
    EXPECT_TRUE(main().mnu_GameSetup.Visible);
    EXPECT_EQ(main().Caption.get(), "CURRENT BALLPARK:  GraniteHollowPark.bmp");
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
}

// All three files share the same odd values, so one set of checks covers every case.
TEST_F(LayoutLoad, OddFilesThatTheFormatAllowsLoad) {
    std::vector<std::string> values = DistinctValues();
    values[2] = "";        // an empty wall distance
    values[7] = "-0.05";   // a marker above the field
    values[36] = "0,125";  // a comma-written number
    std::vector<std::string> longer = values;
    longer.push_back("0.9");  // more than 115 values
    longer.push_back("not read");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"Plain.bpk", Join(values)},
        {"Longer.bpk", Join(longer)},
        {"NoLastEnd.bpk", Join(values).substr(0, Join(values).size() - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls are cleared so that the message check sees only this load.
        p.io.dialogs.ClearCalls();
        Load(WriteLayout(c.name, c.text));
        EXPECT_TRUE(p.io.dialogs.Messages().empty());
        EXPECT_EQ(options().tb_WallDX[2].Text.get(), "");
        // -0.05 * 11520 = -576 twips: a marker above the field loads as written.
        EXPECT_FLOAT_EQ(main().lbl_TopWall[0].Top.Twips(), -0.05f * 11520);
        // Value 36 is the first single label's Top, so "0,125" gives 0.125 * 11520 = 1440 twips.
        EXPECT_FLOAT_EQ(main().lbl_Pitch.Top.Twips(), 0.125f * 11520);
        // The caption names the photo: the file's stem with .bmp.
        EXPECT_EQ(main().Caption.get(), std::string("CURRENT BALLPARK:  ") +
                                            std::filesystem::path(c.name).stem().string() + ".bmp");
    }
}

// What the game shows of a layout, to compare before and after a load that fails.
struct Shown {
    std::vector<float> places;
    std::vector<std::string> distances;
    std::string caption, photoPath, picture, layoutName;
    int pictureWidth = 0;
    bool fieldVisible = false, menuVisible = false, billboardVisible = false;
    // Holds ChangeParkLayout.
    int state = 0;

    // The defaulted comparison covers every field, so a change to any one of them fails the check.
    bool operator==(const Shown&) const = default;
};

class BadLayout : public LayoutLoad {
  protected:
    // Reads the shown state from the main, options and rosters forms at the moment of the call.
    Shown Now() {
        Shown s;
        s.places = Places();
        for (int z = 0; z < 7; ++z) s.distances.push_back(options().tb_WallDX[z].Text);
        s.caption = main().Caption;
        s.photoPath = program().vars.BallparkPhotoPath;
        s.picture = main().Picture2.Picture;
        s.pictureWidth = main().Picture2.PictureWidth;
        s.layoutName = rosters().lbl_BallparkPathPart2.Caption;
        s.fieldVisible = main().Picture2.Visible;
        s.menuVisible = main().mnu_GameSetup.Visible;
        s.billboardVisible = main().lbl_billboard.Visible;
        s.state = main().ChangeParkLayout;
        return s;
    }

    // Each bad file, as its own layout: the warning, and nothing of the game changed.
    struct Case {
        const char* what;
        std::function<std::filesystem::path()> make;
    };
    // The lambdas copy good and the helper lambdas and use the fixture through this, so the cases
    // can run after Cases returns.
    std::vector<Case> Cases() {
        const std::vector<std::string> good = DistinctValues();
        // Copies the good values, replaces one and joins them.
        auto with = [good](int index, const std::string& value) {
            std::vector<std::string> v = good;
            v[static_cast<std::size_t>(index)] = value;
            return Join(v);
        };
        // All but the last value: 114 of them.
        std::vector<std::string> shortValues(good.begin(), good.end() - 1);
        // In the format's order, value 60 is the Batter's Top, 114 the last position, 9
        // TopWall(1)'s Top and 80 HomerLoc(0)'s Left. LF-only line ends, a name under four
        // characters and a file never written complete the faults.
        return {
            {"114 values", [=, this] { return WriteLayout("Short.bpk", Join(shortValues)); }},
            {"a word", [=, this] { return WriteLayout("Word.bpk", with(60, "left")); }},
            {"an empty position", [=, this] { return WriteLayout("Empty.bpk", with(114, "")); }},
            {"not finite", [=, this] { return WriteLayout("Inf.bpk", with(9, "1E+999")); }},
            {"nan", [=, this] { return WriteLayout("Nan.bpk", with(80, "nan")); }},
            {"LF line ends", [=, this] { return WriteLayout("Unix.bpk", Join(good, "\n")); }},
            {"no photo",
             [=, this] {
                 // The layout is written with its photo, and the photo is then removed.
                 const auto file = WriteLayout("NoPhoto.bpk", Join(good));
                 std::filesystem::remove(Parks() / "NoPhoto.bmp");
                 return file;
             }},
            {"a photo that is no picture",
             [=, this] {
                 // Written before the layout, so WriteLayout finds this photo and keeps it.
                 WriteBytes(Parks() / "Broken.bmp", "this is not a bitmap");
                 return WriteLayout("Broken.bpk", Join(good));
             }},
            {"a name under four characters", [=, this] { return WriteLayout("abc", Join(good)); }},
            {"a missing file", [=, this] { return Parks() / "Gone.bpk"; }},
            // Read as a file it would wait for a writer for good.
            {"a named pipe",
             [=, this] {
                 // The layout is written only to get its path; the file is then removed and a FIFO
                 // made under that name.
                 const auto pipe = WriteLayout("X.bpk", Join(good));
                 std::filesystem::remove(pipe);
                 EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
                 return pipe;
             }},
        };
    }
};

// Every bad case shows the same photo warning, even when the fault is in the values.
TEST_F(BadLayout, LeavesALoadedLayoutAsItWas) {
    Load(WriteLayout("Good.bpk", Join(DistinctValues())));
    const Shown before = Now();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        p.io.dialogs.ClearCalls();
        // make runs here, after the calls are cleared, so each file is written just before its own
        // load.
        Load(c.make());
        const auto message = p.io.dialogs.LastMessage();
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->text, "Ballpark photo not found or not a .BMP file.");
        EXPECT_EQ(message->icon, MsgBoxIcon::Exclamation);
        // Each case compares against the same snapshot, so a bad load that changed anything also
        // fails every later case.
        EXPECT_EQ(Now(), before);
    }
}

// With no layout loaded yet, each bad file still warns and nothing shown changes, Game Setup
// staying hidden.
TEST_F(BadLayout, BeforeTheFirstLayoutKeepsTheGettingStartedScreen) {
    const Shown before = Now();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        Load(c.make());
        EXPECT_EQ(LastMessage(), "Ballpark photo not found or not a .BMP file.");
        EXPECT_EQ(Now(), before);
    }
    EXPECT_FALSE(main().mnu_GameSetup.Visible);
}

// A wall distance the home-run tag could not measure by: named with its zone, and nothing of the
// layout taken, whether a layout was loaded before or not.
TEST_F(BadLayout, AWallDistanceOutOfReachIsNamedAndChangesNothing) {
    const std::vector<std::string> good = DistinctValues();
    const struct {
        int zone;
        std::string value;
        std::string shown;
    } cases[] = {
        {0, "1e309", "1e309"},     {1, std::string(400, '9'), std::string(20, '9') + "..."},
        {2, "nan", "nan"},         {3, "-400", "-400"},
        {4, "deep", "deep"},       {5, "99", "99"},
        {6, "1000", "1000"},       {3, "4 00", "4 00"},
        {3, "400.5.5", "400.5.5"}, {3, "&H190", "&H190"},
    };
    // Runs every case first with no layout, then after a good one, each pass against its own
    // snapshot.
    for (const bool loadedBefore : {false, true}) {
        if (loadedBefore) Load(WriteLayout("Good.bpk", Join(good)));
        const Shown before = Now();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.value + (loadedBefore ? " after a layout" : " as the first layout"));
            std::vector<std::string> values = good;
            // Only the one zone's distance is replaced; every position stays good.
            values[static_cast<std::size_t>(c.zone)] = c.value;
            p.io.dialogs.ClearCalls();
            Load(WriteLayout("Far.bpk", Join(values)));
            const auto message = p.io.dialogs.LastMessage();
            ASSERT_TRUE(message.has_value());
            // The message quotes the distance as shown, the zone's name from kWallZoneNames and
            // the layout's file name.
            EXPECT_EQ(message->text,
                      "The wall distance \"" + c.shown + "\" of zone " +
                          std::string(ballpark::kWallZoneNames[static_cast<std::size_t>(c.zone)]) +
                          " is not a number of feet from 100 to 999.\r\n\r\n"
                          "The layout Far.bpk was not loaded.");
            EXPECT_EQ(message->icon, MsgBoxIcon::Exclamation);
            EXPECT_EQ(Now(), before);
        }
    }
}

// Distances from 100 to 999 load with their text unchanged: a fraction, surrounding spaces, a
// trailing point, a leading zero, and empty text too.
TEST_F(LayoutLoad, WallDistancesWithinReachLoadAsWritten) {
    std::vector<std::string> values = DistinctValues();
    const std::vector<std::string> distances = {"100", "999", "330.5", " 400 ", "", "385.", "0355"};
    // Overwrites the first seven values, the distances.
    std::copy(distances.begin(), distances.end(), values.begin());
    Load(WriteLayout("Edges.bpk", Join(values)));
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    for (int z = 0; z < 7; ++z)
        EXPECT_EQ(options().tb_WallDX[z].Text.get(), distances[static_cast<std::size_t>(z)]);
    EXPECT_TRUE(main().mnu_GameSetup.Visible);
}

// Cancelled, or answered with no file named (no name, a folder), which is a cancel too.
TEST_F(LayoutLoad, CancelChangesNothingButTheWindowSize) {
    // Three answers: no answer at all, an empty name, and a folder's path.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional(Parks().string())}) {
        SCOPED_TRACE(answer.value_or("cancelled"));
        // The width is set before the click, so the base width shows it was taken even though the
        // load was cancelled.
        main().Width.SetTwips(21000);
        p.io.dialogs.QueueOpenFile(answer);
        AsUser([&] { main().mnu_Layout.Click(); });
        EXPECT_EQ(main().LayoutBaseWidth, 21000);
        // No photo is put on the field.
        EXPECT_EQ(main().Picture2.Picture.get(), "");
        EXPECT_EQ(main().ChangeParkLayout, 0);
        EXPECT_TRUE(main().lbl_billboard.Visible);
        EXPECT_TRUE(p.io.dialogs.Messages().empty());
    }
}

// The base width keeps 40000, more than a 16-bit signed value holds, and places scale by the full
// size.
TEST_F(LayoutLoad, AWindowWiderThan32767TwipsLoads) {
    main().Width.SetTwips(40000);
    main().Height.SetTwips(36000);
    const std::vector<std::string> values = DistinctValues();
    Load(WriteLayout("Wide.bpk", Join(values)));
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    EXPECT_EQ(main().LayoutBaseWidth, 40000);
    EXPECT_EQ(Places(), ExpectedPlaces(values, 40000, 36000));
}

TEST_F(LayoutLoad, TakesThePhotoFromTheChosenFolder) {
    const std::filesystem::path away = p.folder.Path() / "elsewhere";
    // The layout and its photo go to a folder outside the ballparks folder.
    Load(WriteLayout("Away.bpk", Join(DistinctValues()), away));
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    // The photo path still names the ballparks folder, where no such photo is: the field keeps
    // the photo from the chosen folder.
    EXPECT_EQ(program().vars.BallparkPhotoPath, (Parks() / "Away.bmp").string());
    EXPECT_EQ(main().Picture2.Picture.get(), (away / "Away.bmp").string());
}

// While Game Over shows, the menu opens no dialog at all.
TEST_F(LayoutLoad, DoesNothingWhileGameOverShows) {
    main().lbl_GameOver.Visible = true;
    AsUser([&] { main().mnu_Layout.Click(); });
    EXPECT_TRUE(p.io.dialogs.Calls().empty());
}

// A double click on the main form shows ChangeParkLayout in an information box: 0 before any load
// and 777 after.
TEST_F(LayoutLoad, DoubleClickShowsTheLayoutState) {
    main().DblClick();
    EXPECT_EQ(LastMessage(), "ChangeParkLayout = 0");
    EXPECT_EQ(p.io.dialogs.LastMessage()->icon, MsgBoxIcon::Information);
    Load(WriteLayout("Test.bpk", Join(DistinctValues())));
    main().DblClick();
    EXPECT_EQ(LastMessage(), "ChangeParkLayout = 777");
}

}  // namespace
}  // namespace ballpark_test
