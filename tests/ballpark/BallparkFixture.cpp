/*
 * Sets up a started game whose ballparks folder the tests may write into. Its helpers build layout
 * text, write it with a photo beside it, and drive the load and save menus through queued dialog
 * answers. DistinctValues and Join make the text, and WriteLayout puts it in a folder. Load and
 * Save queue the file before clicking the menu as the user, so the dialog the click opens answers
 * with that file. Places reads the labels back, ExpectedPlaces turns the same values into the
 * twips they should give, and ExpectPlaces compares the two.
 */
#include "ballpark/BallparkFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "support/HeadlessProgram.h"

namespace ballpark_test {

BallparkFixture::BallparkFixture() { testing_support::OwnFolder(Parks()); }

std::vector<std::string> BallparkFixture::DistinctValues() {
    std::vector<std::string> values;
    // The first seven values are the wall distances 301 to 307, which share no text with any
    // position.
    for (int z = 0; z < 7; ++z) values.push_back(std::to_string(301 + z));
    // 108 positions stepping by 0.0037 from 0.0105: the second is 0.0142 and the last is 0.0105 +
    // 0.0037 * 107 = 0.4064, so no two print alike at four digits.
    for (int i = 0; i < 108; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%.4f", 0.0105 + 0.0037 * i);
        values.push_back(text);
    }
    return values;
}

std::string BallparkFixture::Join(const std::vector<std::string>& values, const std::string& lineEnd) {
    std::string text;
    // Every value gets its line end, the last one too, so the text ends with one.
    for (const std::string& value : values) text += value + lineEnd;
    return text;
}

void BallparkFixture::WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // trunc drops any earlier content, and binary keeps CR LF exactly as given.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string BallparkFixture::ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path BallparkFixture::WriteLayout(const std::string& name, const std::string& text,
                                                   const std::filesystem::path& folder) {
    // An empty folder argument means the ballparks folder.
    const std::filesystem::path where = folder.empty() ? Parks() : folder;
    std::filesystem::create_directories(where);
    const std::filesystem::path file = where / name;
    WriteBytes(file, text);
    std::filesystem::path photo = file;
    // The photo takes the layout's name with a .bmp extension, e.g. Test.bpk gives Test.bmp.
    photo.replace_extension(".bmp");
    // A photo already there is kept, so a test can place its own photo under that name before
    // writing the layout.
    if (!std::filesystem::exists(photo)) std::filesystem::copy_file(SamplePhoto(), photo);
    return file;
}

void BallparkFixture::Load(const std::filesystem::path& file) {
    // The answer is queued before the click so that the open dialog the menu shows takes it.
    p.io.dialogs.QueueOpenFile(file.string());
    AsUser([&] { main().mnu_Layout.Click(); });
}

void BallparkFixture::Save(const std::filesystem::path& file) {
    p.io.dialogs.QueueSaveFile(file.string());
    AsUser([&] { main().mnu_SaveLayout.Click(); });
}

std::vector<float> BallparkFixture::Places() {
    std::vector<float> places;
    // Two values per label, Top then Left, in the order LayoutLabels gives the labels.
    for (const ballpark::Ballpark::Placement& placement : ballpark::Ballpark::LayoutLabels(main())) {
        places.push_back(placement.label->Top.Twips());
        places.push_back(placement.label->Left.Twips());
    }
    return places;
}

std::vector<float> BallparkFixture::ExpectedPlaces(const std::vector<std::string>& values, double width,
                                                   double height) {
    // The file's order: zone markers Top then Left, the 15 single labels Left then Top.
    std::vector<float> places;
    // 54 labels at two values each fill values 7 to 114, after the seven distances.
    for (int label = 0; label < 54; ++label) {
        const double first = std::stod(values[7 + 2 * label]);
        const double second = std::stod(values[8 + 2 * label]);
        // Labels 14 to 28 are the 15 single labels, whose values come Left first: label 14 reads
        // values 35 and 36.
        const bool single = label >= 14 && label < 29;
        const double top = single ? second : first;
        const double left = single ? first : second;
        // A position is a fraction of the window, e.g. 0.0105 * 11520 = 120.96 twips.
        places.push_back(static_cast<float>(top * height));
        places.push_back(static_cast<float>(left * width));
    }
    return places;
}

void BallparkFixture::ExpectPlaces(const std::vector<float>& expected) {
    const std::vector<float> places = Places();
    // Asserting the size first stops the test before indexing past the shorter vector.
    ASSERT_EQ(places.size(), expected.size());
    // 0.01 twips allows for the float rounding of a fraction times a size.
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_NEAR(places[i], expected[i], 0.01) << "place " << i;
}

std::string BallparkFixture::LastMessage() const {
    const auto last = p.io.dialogs.LastMessage();
    // With no message shown, the result is the empty string.
    return last ? last->text : "";
}

}  // namespace ballpark_test
