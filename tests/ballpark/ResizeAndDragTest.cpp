/*
 * Checks how the ballpark window lays itself out on a resize and how its field markers follow a
 * drag, on a started fixture program. The resize tests set grid or window sizes in twips and call
 * either park().Form_Resize or the main form's Resize. They then compare column widths, row
 * heights and label places against fixed shares or the layout's fractions. Several tests first
 * load a written layout with Load(WriteLayout(...)) so the field is in play. The drag tests put a
 * label at a known place and send MouseMove with a button mask, a shift value and a pointer offset
 * inside the label. They check the label's Left and Top, and check through Places() that no other
 * layout label moved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ballpark/BallparkFixture.h"
#include "state/Vars.h"

namespace ballpark_test {
namespace {

using Resize = BallparkFixture;

// Both card grids get a width of 3290 and a height of 1000, with column 3 preset to 100. After
// Form_Resize, columns 0-2 and 4-6 each take 16% of the width, column 3 keeps its 100, and rows
// 0-5 each take 19% of the height: 1000 x 0.19 = 190.
TEST_F(Resize, CardGridsTakeFixedSharesOfTheirSize) {
    for (int g = 0; g < 2; ++g) {
        forms::FlexGrid& grid = main().MSFlexGrid1[g];
        grid.Width.SetTwips(3290);
        grid.Height.SetTwips(1000);
        grid.SetColWidth(3, 100);
    }
    park().Form_Resize();
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        const forms::FlexGrid& grid = main().MSFlexGrid1[g];
        for (int c : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(grid.ColWidth(c), 526);  // 3290 x 0.16 = 526.4
        EXPECT_EQ(grid.ColWidth(3), 100);
        for (int r = 0; r < 6; ++r) EXPECT_EQ(grid.RowHeight(r), 190);
    }
    // The same resize places pbx_Controls 175 twips below Frame4's top and 50 twips from the left,
    // and Option1 is expected set afterwards.
    EXPECT_FLOAT_EQ(main().pbx_Controls.Top.Twips(), main().Frame4.Top.Twips() + 175);
    EXPECT_FLOAT_EQ(main().pbx_Controls.Left.Twips(), 50);
    EXPECT_TRUE(options().Option1.Value);

    // The shares are doubles: 1050 x 0.19 is 199.5 exactly, which rounds to the even 200 (0.19 in
    // single precision would give 199.49999 and 199); 2025 x 0.16 = 324.
    struct Case {
        float width, height;
        int column, row;
    };
    // Only grid 0 is resized in this loop. In the second case 3290 x 0.16 = 526.4 gives 526, and
    // 1150 x 0.19 gives 218.5, which goes to the even 218 just as 199.5 goes to 200.
    for (const Case& c : {Case{2025, 1050, 324, 200}, Case{3290, 1150, 526, 218}}) {
        SCOPED_TRACE(c.height);
        forms::FlexGrid& grid = main().MSFlexGrid1[0];
        grid.Width.SetTwips(c.width);
        grid.Height.SetTwips(c.height);
        park().Form_Resize();
        EXPECT_EQ(grid.ColWidth(0), c.column);
        EXPECT_EQ(grid.RowHeight(5), c.row);
    }
}

// With no layout loaded, a resize to 24000 twips stretches Picture2 to the new width. The field
// stays hidden and has no picture.
TEST_F(Resize, BeforeALayoutTheFieldStaysHiddenAndEmpty) {
    main().Width.SetTwips(24000);
    main().Resize();
    EXPECT_FALSE(main().Picture2.Visible);
    EXPECT_EQ(main().Picture2.Picture.get(), "");
    EXPECT_FLOAT_EQ(main().Picture2.Width.Twips(), 24000);
}

// The layout is loaded in a 19200-wide window, so the marker dragged to 9600 sits at a fraction of
// 0.5. After the resize to 24000 x 14400, every label is expected at its layout fraction of the
// new size, and the dragged one at 24000 x 0.5 = 12000.
TEST_F(Resize, AfterALayoutTheFieldStaysInPlayWithItsLabelsAtTheLayoutFractions) {
    const std::vector<std::string> values = DistinctValues();
    Load(WriteLayout("Test.bpk", Join(values)));
    // A marker dragged after the load moves with the window like the rest.
    main().lbl_HomerLoc[2].Left.SetTwips(9600);  // half the window's width

    main().Width.SetTwips(24000);
    main().Height.SetTwips(14400);
    main().Resize();

    shell::Main& m = main();
    EXPECT_TRUE(m.Picture2.Visible);
    std::vector<std::string> moved = values;
    // The drag changes the stored fraction, so the expectation for that one value is rewritten
    // before the places are computed.
    moved[84] = "0.5";  // lbl_HomerLoc(2) Left
    ExpectPlaces(ExpectedPlaces(moved, 24000, 14400));
    EXPECT_FLOAT_EQ(m.lbl_HomerLoc[2].Left.Twips(), 12000);
    // The photo is read again and stretched to the field's new inner size.
    EXPECT_FLOAT_EQ(m.Picture2.Width.Twips(), 24000);
    EXPECT_EQ(m.Picture2.PictureWidth, 1598);  // 1600 pixels less the border
    // The picture height in pixels is the field's inner height at 15 twips a pixel, rounded to
    // nearest by adding 0.5 before the cast truncates.
    EXPECT_EQ(m.Picture2.PictureHeight, static_cast<int>(m.Picture2.ScaleHeight() / 15 + 0.5));
    // The field is anchored to the bottom of the form: its Top is the form's inner height less the
    // field's inner height.
    EXPECT_FLOAT_EQ(m.Picture2.Top.Twips(), static_cast<float>(m.ScaleHeight() - m.Picture2.ScaleHeight()));
    // The banner keeps its place in the field's proportion (4900 of the start-up's 10575).
    EXPECT_FLOAT_EQ(m.lbl_GameOver.Top.Twips(), 4900 * m.Picture2.Height.Twips() / 10575);
    // After the resize, the layout base size equals the new window size.
    EXPECT_EQ(m.LayoutBaseWidth, 24000);
    EXPECT_EQ(m.LayoutBaseHeight, 14400);
}

// Minimising clears both the Check10 box and the CrowdNoiseOn flag. Restoring to normal shows
// Picture2 again, with every label at the layout fractions of the 19200 x 11520 window.
TEST_F(Resize, MinimizingStopsTheCrowdAndRestoringBringsTheFieldBack) {
    const std::vector<std::string> values = DistinctValues();
    Load(WriteLayout("Test.bpk", Join(values)));
    options().Check10.Value = forms::vbChecked;
    program().vars.CrowdNoiseOn = true;

    main().WindowState = forms::vbMinimized;
    main().Resize();
    EXPECT_EQ(options().Check10.Value, forms::vbUnchecked);
    EXPECT_FALSE(program().vars.CrowdNoiseOn);

    main().WindowState = forms::vbNormal;
    main().Resize();
    EXPECT_TRUE(main().Picture2.Visible);
    ExpectPlaces(ExpectedPlaces(values, 19200, 11520));
}

// The layout's Test.bmp is deleted after the load, and the picture clock is moved on by
// kLookAgainAfter so the cache looks at the disk again. A resize then shows no message box and
// keeps the old picture width, the old path and the field's visibility.
TEST_F(Resize, APhotoRemovedAfterTheLoadLeavesTheFieldAsItWas) {
    Load(WriteLayout("Test.bpk", Join(DistinctValues())));
    const int width = main().Picture2.PictureWidth;
    std::filesystem::remove(Parks() / "Test.bmp");
    // The game may go on seeing a removed picture for up to a second.
    p.io.pictureClockShift += platform::CachedPictures::kLookAgainAfter;
    // Dropping the calls made during the load leaves Messages() holding only what the resize
    // shows.
    p.io.dialogs.ClearCalls();
    main().Width.SetTwips(24000);
    main().Resize();
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    EXPECT_EQ(main().Picture2.PictureWidth, width);
    EXPECT_EQ(main().Picture2.Picture.get(), (Parks() / "Test.bmp").string());
    EXPECT_TRUE(main().Picture2.Visible);
}

using Drag = BallparkFixture;

// lbl_TopWall(3) is 600 x 255 twips, starts at (1000, 2000), and gets the pointer at (500, 100)
// inside it. Only a button mask of 1 moves it, whatever the shift value, and it moves so the
// pointer sits at its centre: Left 1000 + 500 - 300 = 1200, Top 2000 + 100 - 127.5 = 1972.5. Masks
// 2, 4, 3, 5 and 0 leave it where it is.
TEST_F(Drag, OnlyTheLeftButtonAloneCentresTheMarkerOnThePointer) {
    const struct {
        int button;
        int shift;
        bool moves;
    } cases[] = {{1, 0, true},  {1, 1, true},  {1, 2, true},  {1, 4, true},  // modifiers do not matter
                 {2, 0, false}, {4, 0, false}, {3, 0, false}, {5, 0, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " shift " << c.shift);
        forms::Label& marker = main().lbl_TopWall[3];
        // Moving the marker back before each case keeps one case's drag from carrying into the
        // next.
        marker.Move(1000, 2000);  // 600 x 255
        marker.MouseMove(c.button, c.shift, 500, 100);
        EXPECT_FLOAT_EQ(marker.Left.Twips(), c.moves ? 1000 + 500 - 300 : 1000);
        EXPECT_FLOAT_EQ(marker.Top.Twips(), c.moves ? 2000 + 100 - 127.5f : 2000);
    }
}

// Gathers the four single markers and every element of the six marker arrays, then tests each of
// them the same way. A pointer at its centre keeps it at (100, 100), and a pointer at (-400, -300)
// takes it to negative coordinates with no clamping.
TEST_F(Drag, EveryMarkerFollowsTheOneRuleWithoutLimits) {
    shell::Main& m = main();
    std::vector<forms::Label*> markers = {&m.lbl_Lpole, &m.lbl_Rpole, &m.lbl_HomeToCF, &m.lbl_DX};
    for (auto* array : {&m.lbl_TopWall, &m.lbl_BottomWall, &m.lbl_HomerLoc, &m.lbl_NormPosOF,
                        &m.lbl_ShortPosOF, &m.lbl_InfPO}) {
        array->ForEach([&](forms::Label& marker, int) { markers.push_back(&marker); });
    }
    for (forms::Label* marker : markers) {
        SCOPED_TRACE(marker->Name() + "(" + std::to_string(marker->Index()) + ")");
        // Places() gives each layout label's Left and Top, in LayoutLabels order and two values
        // per label. The check below indexes it as 2i and 2i + 1.
        const std::vector<float> others = Places();
        marker->Move(100, 100);
        const float width = marker->Width.Twips();
        const float height = marker->Height.Twips();
        // A pointer at the centre leaves it where it is.
        marker->MouseMove(1, 0, width / 2, height / 2);
        EXPECT_FLOAT_EQ(marker->Left.Twips(), 100);
        EXPECT_FLOAT_EQ(marker->Top.Twips(), 100);
        // Dragged past the field's top left corner it takes the negative place.
        marker->MouseMove(1, 0, -400, -300);
        EXPECT_FLOAT_EQ(marker->Left.Twips(), 100 - 400 - width / 2);
        EXPECT_FLOAT_EQ(marker->Top.Twips(), 100 - 300 - height / 2);
        // Nothing else moved.
        std::vector<float> now = Places();
        const std::vector<ballpark::Ballpark::Placement> labels = ballpark::Ballpark::LayoutLabels(m);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i].label == marker) continue;
            EXPECT_EQ(now[2 * i], others[2 * i]);
            EXPECT_EQ(now[2 * i + 1], others[2 * i + 1]);
        }
        // Parks the marker at (0, 0) before the next marker's baseline is taken.
        marker->Move(0, 0);
    }
}

// Calls the array handlers directly, with button 1 and indexes 4, -1 and 7, which this test treats
// as outside lbl_InfPO, lbl_TopWall and lbl_BottomWall. No label's place may change.
TEST_F(Drag, AnIndexOutsideTheArrayMovesNothing) {
    const std::vector<float> before = Places();
    park().lbl_InfPO_MouseMove(4, 1, 0, 500, 500);
    park().lbl_TopWall_MouseMove(-1, 1, 0, 500, 500);
    park().lbl_BottomWall_MouseMove(7, 1, 0, 500, 500);
    EXPECT_EQ(Places(), before);
}

}  // namespace
}  // namespace ballpark_test
