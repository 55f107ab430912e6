/*
 * Tests Save Ballpark Layout. Each of the 115 values is written from the control the format table
 * gives it, a saved file loads back to the same places, and numbers keep a point under a comma
 * locale. The save dialog, the new-name question, cancel and a failed write are covered too.
 * LayoutSave loads a layout of distinct values before each test, records every CustMsgBox in
 * notices and clears the dialog calls. LayoutFormat looks up controls by name and index to check
 * the table against both the read and the written file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <locale>
#include <string>
#include <vector>

#include "ballpark/BallparkFixture.h"
#include "shell/CustMsgBox.h"

namespace ballpark_test {
namespace {

using platform::MsgBoxResult;

// A locale whose numbers use a comma, as a user's regional settings may.
struct CommaNumbers : std::numpunct<char> {
    // Only the decimal point changes; everything else comes from the base numpunct.
    char do_decimal_point() const override { return ','; }
};

class LayoutSave : public BallparkFixture {
  protected:
    // The hook goes in after the setup load and the calls are cleared last, so the setup load
    // leaves nothing in the dialog calls.
    void SetUp() override {
        BallparkFixture::SetUp();
        Load(WriteLayout("Test.bpk", Join(values)));
        // Each modal CustMsgBox is recorded as "caption: text".
        p.io.modal.OnModal("CustMsgBox", [this](forms::Form& form) {
            auto& box = static_cast<shell::CustMsgBox&>(form);
            notices.push_back(box.Caption.get() + ": " + box.Label1.Caption.get());
        });
        p.io.dialogs.ClearCalls();
    }
    // Splits the bytes at each CR LF; any text after the last CR LF is not returned as a line.
    static std::vector<std::string> Lines(const std::string& bytes) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        // start reaches the end only when the bytes end with CR LF or are empty.
        EXPECT_EQ(start, bytes.size()) << "every value ends with CR LF";
        return lines;
    }

    std::vector<std::string> values = DistinctValues();
    std::vector<std::string> notices;
};

// The 115 values of the layout file as the format lays them out: each value's control and what
// of it the value holds, written from the format's own table rather than from the code's.
struct LayoutValue {
    int value;
    std::string control;
    int index;      // in its control array, -1 for a single control
    char property;  // 'D' the wall distance text, 'T' Top, 'L' Left
};

// Built from the format alone, apart from LayoutLabels, so a label order that differs from the
// format fails.
std::vector<LayoutValue> FormatTable() {
    std::vector<LayoutValue> table;
    // Values 0 to 6 are the distance texts of tb_WallDX(0) to (6).
    for (int z = 0; z < 7; ++z) table.push_back({z, "tb_WallDX", z, 'D'});
    // The marker arrays store each element Top then Left.
    const auto markers = [&](int first, const char* name, int count) {
        // Element k takes values first + 2k and first + 2k + 1, e.g. TopWall(3) takes 13 and 14.
        for (int k = 0; k < count; ++k) {
            table.push_back({first + 2 * k, name, k, 'T'});
            table.push_back({first + 2 * k + 1, name, k, 'L'});
        }
    };
    markers(7, "lbl_TopWall", 7);
    markers(21, "lbl_BottomWall", 7);
    // The single labels store Left then Top.
    const char* singles[] = {"lbl_Pitch",    "lbl_Catch",    "lbl_1st",    "lbl_2nd",   "lbl_3rd",
                             "lbl_SS",       "lbl_LF",       "lbl_CF",     "lbl_RF",    "lbl_1Brunner",
                             "lbl_2Brunner", "lbl_3Brunner", "lbl_Batter", "lbl_Lpole", "lbl_Rpole"};
    // Values 35 to 64: the Left at 35 + 2i and the Top at 36 + 2i, e.g. the Batter, at i = 12,
    // takes 59 and 60.
    for (int i = 0; i < 15; ++i) {
        table.push_back({35 + 2 * i, singles[i], -1, 'L'});
        table.push_back({36 + 2 * i, singles[i], -1, 'T'});
    }
    // Each array of seven takes 14 values, so InfPO's four take 107 to 114.
    markers(65, "lbl_NormPosOF", 7);
    markers(79, "lbl_HomerLoc", 7);
    markers(93, "lbl_ShortPosOF", 7);
    markers(107, "lbl_InfPO", 4);
    return table;
}

class LayoutFormat : public LayoutSave {
  protected:
    // Distances live on the options form and places on the main form. A control that is not found
    // records a failure and returns the main form so the test can go on.
    forms::Control& ControlOf(const LayoutValue& v) {
        const forms::Form& form =
            v.property == 'D' ? static_cast<forms::Form&>(options()) : static_cast<forms::Form&>(main());
        for (forms::Control* c : form.Controls()) {
            // An index of -1 matches a single control.
            if (c->Name() == v.control && c->Index() == v.index) return *c;
        }
        ADD_FAILURE() << "no control " << v.control << "(" << v.index << ")";
        return main();
    }
};

TEST_F(LayoutFormat, EveryValueIsReadIntoItsLabelAndWrittenFromIt) {
    const std::vector<LayoutValue> table = FormatTable();
    // One entry per value, in value order, lets the saved lines be indexed by value.
    ASSERT_EQ(table.size(), 115u);
    for (std::size_t i = 0; i < table.size(); ++i) ASSERT_EQ(table[i].value, static_cast<int>(i));

    // Read: the test layout's values all differ.
    for (const LayoutValue& v : table) {
        SCOPED_TRACE(v.control + "(" + std::to_string(v.index) + ") " + v.property);
        forms::Control& c = ControlOf(v);
        const std::string& text = values[static_cast<std::size_t>(v.value)];
        if (v.property == 'D') {
            EXPECT_EQ(static_cast<forms::TextBox&>(c).Text.get(), text);
        } else {
            // Read places are scaled by the loaded window: height for a Top, width for a Left.
            const double scale = v.property == 'T' ? 11520 : 19200;
            const forms::ScaledProp& place = v.property == 'T' ? c.Top : c.Left;
            EXPECT_FLOAT_EQ(static_cast<float>(place.Twips()), static_cast<float>(std::stod(text) * scale));
        }
    }

    // Written: each label moved to a place of its own, each distance a text of its own.
    for (const LayoutValue& v : table) {
        forms::Control& c = ControlOf(v);
        // Every control gets a setting of its own, 500 + value for texts and 1000 + 7 * value
        // twips for places, so a line written from the wrong control shows.
        if (v.property == 'D') static_cast<forms::TextBox&>(c).Text = std::to_string(500 + v.value);
        if (v.property == 'T') c.Top.SetTwips(static_cast<float>(1000 + 7 * v.value));
        if (v.property == 'L') c.Left.SetTwips(static_cast<float>(1000 + 7 * v.value));
    }
    Save(Parks() / "Placed.bpk");
    const std::vector<std::string> lines = Lines(ReadBytes(Parks() / "Placed.bpk"));
    ASSERT_EQ(lines.size(), 115u);
    for (const LayoutValue& v : table) {
        SCOPED_TRACE(v.control + "(" + std::to_string(v.index) + ") " + v.property);
        const std::string& line = lines[static_cast<std::size_t>(v.value)];
        if (v.property == 'D') {
            EXPECT_EQ(line, std::to_string(500 + v.value));
        } else {
            // Saved places are fractions of the current window size, so scaling them back should
            // give the twips that were set.
            const double scale = v.property == 'T' ? main().Height.Twips() : main().Width.Twips();
            EXPECT_NEAR(std::stod(line) * scale, 1000 + 7 * v.value, 0.01);
        }
    }
}

// Load, save and reload keep every place within 0.01 twips.
TEST_F(LayoutSave, WritesWhatLoadsBackToTheSamePlaces) {
    const std::vector<float> loaded = Places();
    Save(Parks() / "Copy.bpk");
    EXPECT_EQ(notices, std::vector<std::string>{"Layout saved: Your layout changes have been saved."});
    const std::vector<std::string> lines = Lines(ReadBytes(Parks() / "Copy.bpk"));
    ASSERT_EQ(lines.size(), 115u);
    // Distances are written back as their text.
    for (int z = 0; z < 7; ++z) EXPECT_EQ(lines[z], values[z]);

    // A second save of the same places writes the same bytes.
    Save(Parks() / "Again.bpk");
    EXPECT_EQ(ReadBytes(Parks() / "Again.bpk"), ReadBytes(Parks() / "Copy.bpk"));

    // Saving writes no photo, so the reload needs one beside the copy.
    std::filesystem::copy_file(SamplePhoto(), Parks() / "Copy.bmp");
    Load(Parks() / "Copy.bpk");
    const std::vector<float> reloaded = Places();
    ASSERT_EQ(reloaded.size(), loaded.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) EXPECT_NEAR(reloaded[i], loaded[i], 0.01) << i;
}

TEST_F(LayoutSave, NumbersUseAPointWhateverTheLocale) {
    // Only the global C++ locale is swapped, and the earlier one is restored straight after the
    // save.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    Save(Parks() / "Comma.bpk");
    std::locale::global(before);
    const std::vector<std::string> lines = Lines(ReadBytes(Parks() / "Comma.bpk"));
    ASSERT_EQ(lines.size(), 115u);
    // Every position, from value 7 on, must be written without a comma.
    for (std::size_t i = 7; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].find(','), std::string::npos) << lines[i];

    // The same layout written with commas, as another locale's game wrote it, loads the same.
    std::vector<std::string> comma = values;
    // Starts at 7 because the distances have no point to replace.
    for (std::size_t i = 7; i < comma.size(); ++i) comma[i][comma[i].find('.')] = ',';
    const std::vector<float> withPoint = Places();
    p.io.dialogs.ClearCalls();
    Load(WriteLayout("Commas.bpk", Join(comma)));
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    // Exact equality: a comma value reads the same as its point twin.
    EXPECT_EQ(Places(), withPoint);
}

TEST_F(LayoutSave, StoresDraggedPlacesAndEmptyDistances) {
    // -600 twips puts the marker off the field's left edge.
    main().lbl_TopWall[3].Left.SetTwips(-600);
    main().lbl_Batter.Top.SetTwips(12345);
    options().tb_WallDX[4].Text = "";
    Save(Parks() / "Edited.bpk");
    const std::vector<std::string> lines = Lines(ReadBytes(Parks() / "Edited.bpk"));
    ASSERT_EQ(lines.size(), 115u);
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[14], "-0.03125");                                   // -600 / 19200
    EXPECT_EQ(lines[60], ballpark::PositionText(12345.0f / 11520.0f));  // Batter Top
    // The Batter's Left was never moved, so value 59 holds the loaded place.
    EXPECT_EQ(lines[59], ballpark::PositionText(main().lbl_Batter.Left.Twips() / 19200.0f));

    std::filesystem::copy_file(SamplePhoto(), Parks() / "Edited.bmp");
    Load(Parks() / "Edited.bpk");
    EXPECT_EQ(options().tb_WallDX[4].Text.get(), "");
    EXPECT_NEAR(main().lbl_TopWall[3].Left.Twips(), -600, 0.01);
    EXPECT_NEAR(main().lbl_Batter.Top.Twips(), 12345, 0.01);
}

// A save truncates: a 300-value file becomes exactly 115 values.
TEST_F(LayoutSave, ReplacesALongerFileWithExactly115Values) {
    WriteBytes(Parks() / "Long.bpk", Join(std::vector<std::string>(300, "0.5")));
    Save(Parks() / "Long.bpk");
    EXPECT_EQ(Lines(ReadBytes(Parks() / "Long.bpk")).size(), 115u);
    // An existing file is not a new one: no question before writing it.
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
}

// The first save offers no name; the next offers the full path of the last one saved.
TEST_F(LayoutSave, ADialogSetUpForLayoutsThatRemembersTheName) {
    Save(Parks() / "First.bpk");
    const auto& request = p.io.dialogs.Calls().front().file;
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->filter, "BPK (*.bpk)|*.bpk");
    EXPECT_EQ(request->defaultExtension, "bpk");
    EXPECT_EQ(request->initialFolder, Parks());
    EXPECT_EQ(request->fileName, "");
    p.io.dialogs.ClearCalls();
    Save(Parks() / "Second.bpk");
    EXPECT_EQ(p.io.dialogs.Calls().front().file->fileName, (Parks() / "First.bpk").string());
}

// New.bpk is a new name, so a Yes/No question names it; No reopens the dialog, which takes
// Other.bpk, and only that file is written.
TEST_F(LayoutSave, ANewNameIsConfirmedAndNoGoesBackToTheDialog) {
    p.io.dialogs.QueueSaveFile((Parks() / "New.bpk").string());
    p.io.dialogs.QueueSaveFile((Parks() / "Other.bpk").string());
    p.io.dialogs.QueueAnswer(MsgBoxResult::No);
    AsUser([&] { main().mnu_SaveLayout.Click(); });
    EXPECT_FALSE(std::filesystem::exists(Parks() / "New.bpk"));
    EXPECT_TRUE(std::filesystem::exists(Parks() / "Other.bpk"));
    const auto messages = p.io.dialogs.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].text.find("New.bpk"), std::string::npos);
    EXPECT_EQ(messages[0].buttons, platform::MsgBoxButtons::YesNo);
}

// A cancel shows no saved notice and clears the name the dialog remembers.
TEST_F(LayoutSave, CancelWritesNothingAndForgetsTheName) {
    Save(Parks() / "Named.bpk");
    p.io.dialogs.ClearCalls();
    notices.clear();
    p.io.dialogs.QueueSaveFile(std::nullopt);
    AsUser([&] { main().mnu_SaveLayout.Click(); });
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(program().forms.Get<Main_ctrls>().CommonDialog4.FileName, "");
}

TEST_F(LayoutSave, AFailedSaveReportsAndLeavesTheOldFileWhole) {
    const std::string old = Join(values);
    WriteBytes(Parks() / "Keep.bpk", old);
    // The new content cannot be written beside the file.
    std::filesystem::create_directory(Parks() / "Keep.bpk.saving~");
    // The failure goes to errorReport with its code, and no saved notice is shown.
    Save(Parks() / "Keep.bpk");
    EXPECT_EQ(ReadBytes(Parks() / "Keep.bpk"), old);
    ASSERT_TRUE(program().errorReport.LastReport().has_value());
    EXPECT_EQ(program().errorReport.LastReport()->code, "001F-216");
    EXPECT_TRUE(notices.empty());

    // A save into a folder that does not exist is reported too, here with error number 76.
    Save(p.folder.Path() / "no such folder" / "Lost.bpk");
    EXPECT_EQ(program().errorReport.LastReport()->number, 76);
}

}  // namespace
}  // namespace ballpark_test
