// Player photos: the file of a player in the photo folder, and the matchup photos' two gates.
#include "Program.h"
#include "TeamsFixture.h"
#include "state/Vars.h"
#include "teams/MatchupPhotos.h"
#include "teams/Teams.h"

namespace teams_test {
namespace {

// PhotoFileFor appends the name and ".jpg" to the folder text exactly as given, adding no
// separator. It turns backslashes into forward slashes, so "C:\Photos\" and "P" give
// "C:/Photos/P.jpg". It returns nullopt when the name holds a slash or backslash, and when the
// folder text holds no separator at all, as with "photos" or "".
TEST(PhotoFileFor, JoinsFolderTextAndNameAsTheyStandInsideTheFolder) {
    struct Case {
        const char* folder;
        const char* name;
        // nullopt marks a pair that must give no file.
        std::optional<std::string> file;
    };
    const Case cases[] = {
        {"/srv/photos/", "Rex_Rathbone", "/srv/photos/Rex_Rathbone.jpg"},
        {"/srv/photos", "Rex_Rathbone", "/srv/photosRex_Rathbone.jpg"},  // beside the folder
        {"C:\\Photos\\", "P", "C:/Photos/P.jpg"},
        {"/srv/photos/", "../../etc/passwd", std::nullopt},
        {"/srv/photos/", "a/b", std::nullopt},
        {"/srv/photos/", "a\\b", std::nullopt},
        {"photos", "Rex", std::nullopt},  // no folder at all
        {"", "Rex", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
        const auto file = teams::PhotoFileFor(c.folder, c.name);
        // Presence is checked first so a mismatch stops the case before the file is dereferenced.
        ASSERT_EQ(file.has_value(), c.file.has_value());
        if (file) {
            EXPECT_EQ(file->string(), *c.file);
        }
    }
}

// The fixture fills a photo folder with three photos and points the options panel's photo path at
// it. The pitcher label and the first batting-order entry name two of those photos. Both pictures
// start as marker strings, so a test can tell whether Set_Photos replaced them.
class MatchupPhotosTest : public TeamsFixture {
  protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        m_photos = p.folder.Path() / "photos";
        std::filesystem::create_directories(m_photos);
        for (const char* name : {"Pitcher_One", "Batter_One", "Batter_Two"}) AddPhoto(name);
        // The trailing "/" is required because PhotoFileFor joins the folder text and the name
        // without a separator.
        panel().lbl_PhotoPath.Caption = m_photos.string() + "/";
        main().lbl_Pitch.Caption = "Pitcher_One";
        // Entries are "name=POS"; the batter's photo is found under the part before "=", here
        // "Batter_One.jpg".
        program().vars.BattingOrder[0] = "Batter_One=SS";
        main().img_PITCHER.Picture = "old-pitcher";
        main().img_BATTER.Picture = "old-batter";
    }
    void AddPhoto(const std::string& name) {
        // Each photo is a copy of the fixture's NoPhoto.jpg; only the file name matters to the
        // lookup.
        std::filesystem::copy_file(p.folder.Path() / "NoPhoto.jpg", m_photos / (name + ".jpg"));
    }
    std::string Photo(const std::string& name) { return (m_photos / (name + ".jpg")).string(); }
    options::OptionsForm& panel() { return program().forms.Get<options::OptionsForm>(); }
    std::pair<std::string, std::string> Pictures() {
        return {main().img_PITCHER.Picture.get(), main().img_BATTER.Picture.get()};
    }

    std::filesystem::path m_photos;
};

// With Check4 ticked, or Check6 unticked, neither picture changes. Otherwise TeamAtBat decides: 1
// loads only the pitcher, 2 loads both, and 0 loads neither. For example, {0, 1, 1} loads the
// pitcher's photo and leaves "old-batter".
TEST_F(MatchupPhotosTest, TheGatesAndTheSideAtBatDecideWhichPhotosLoad) {
    struct Case {
        const char* name;
        int check4;
        int check6;
        int atBat;
        bool pitcher;
        bool batter;
    };
    const Case cases[] = {
        {"markers shown", 1, 1, 2, false, false},  {"photos off", 0, 0, 2, false, false},
        {"visitors at bat", 0, 1, 1, true, false}, {"home team at bat", 0, 1, 2, true, true},
        {"no team at bat", 0, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes' own clicks reload the photos: tick them first.
        panel().Check4.Value = c.check4;
        panel().Check6.Value = c.check6;
        // The markers are put back each case so that a photo loaded by an earlier case cannot pass
        // as this case's result.
        main().img_PITCHER.Picture = "old-pitcher";
        main().img_BATTER.Picture = "old-batter";
        program().vars.TeamAtBat = static_cast<std::int16_t>(c.atBat);
        program().teams.Set_Photos();
        EXPECT_EQ(Pictures().first, c.pitcher ? Photo("Pitcher_One") : "old-pitcher");
        EXPECT_EQ(Pictures().second, c.batter ? Photo("Batter_One") : "old-batter");
    }
}

// A name with no photo file leaves that picture as it was, while the other picture still updates,
// and no message box is shown.
TEST_F(MatchupPhotosTest, AMissingPhotoKeepsThePictureThatWasThere) {
    program().vars.TeamAtBat = 2;
    panel().Check4.Value = 0;
    panel().Check6.Value = 1;
    program().teams.Set_Photos();
    ASSERT_EQ(Pictures(), std::make_pair(Photo("Pitcher_One"), Photo("Batter_One")));

    // With the pitcher's photo missing and the batter changed, only the batter's picture moves, to
    // Batter_Two.
    main().lbl_Pitch.Caption = "P";  // nobody set up: "P.jpg" is not there
    program().vars.BattingOrder[0] = "Batter_Two=C";
    program().teams.Set_Photos();
    EXPECT_EQ(Pictures(), std::make_pair(Photo("Pitcher_One"), Photo("Batter_Two")));
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
}

}  // namespace
}  // namespace teams_test
