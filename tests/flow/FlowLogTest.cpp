/*
 * Checks the base-state log that MenOnBase appends to gamedata/BaseStateData.csv. The log is
 * written only while chk_BaseState is checked, and fields are quoted in CSV style. A write that
 * fails is reported, leaves "Next Up..." usable and does not stop the next write.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/FlowFixture.h"
#include "platform/TextFile.h"

namespace flow_test {
namespace {

namespace fs = std::filesystem;

TEST_F(FlowTest, BaseStateLogQuotesWhatNeedsIt) {
    const fs::path log = p.folder.Path() / "gamedata" / "BaseStateData.csv";
    fs::remove(log);
    main().fra_RangeData[0].Caption = "Smith, Jr.";
    main().Text1[1].Text = "The \"Nines\"";
    main().lbl_1Brunner.Visible = true;
    main().lbl_2Brunner.Visible = false;
    main().lbl_3Brunner.Visible = true;
    flow().MenOnBase();
    EXPECT_FALSE(fs::exists(log));  // unticked: nothing written
    main().chk_BaseState.Value = forms::vbChecked;
    flow().MenOnBase();
    const auto lines = platform::TextFile::ReadLines(log);
    ASSERT_EQ(lines.size(), 1u);
    // The name is quoted for its comma and the team for its quotes, which are doubled. The line
    // starts with 2.66, the code for runners on first and third.
    EXPECT_EQ(lines[0], "2.66,\"Smith, Jr.\",\"The \"\"Nines\"\"\"");
    EXPECT_EQ(program().vars.BaseStateLine, "");
}

TEST_F(FlowTest, AFailedLogWriteIsReportedAndTheNextOneWorks) {
    const fs::path folder = p.folder.Path() / "gamedata";
    // With the gamedata folder removed the write fails; recreating the folder lets the next "Next
    // Up..." write one line.
    fs::remove_all(folder);
    main().chk_BaseState.Value = forms::vbChecked;
    main().lbl_Command3.Enabled = true;
    NextUp();
    ASSERT_TRUE(LastReport());
    EXPECT_EQ(LastReport()->code, "001F-102");
    EXPECT_EQ(ctrls().tb_GameInProgress.Text.get(), "0");
    EXPECT_TRUE(main().lbl_Command3.Enabled.get());
    fs::create_directory(folder);
    NextUp();
    EXPECT_EQ(platform::TextFile::ReadLines(folder / "BaseStateData.csv").size(), 1u);
}

}  // namespace
}  // namespace flow_test
