// Picture answers kept per file until the file changes on disk.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/CachedPictures.h"
#include "support/TempFolder.h"

namespace {

using platform::PictureSize;

// Answers from the file's first byte ('y' loads, with the file's length as its width), and counts
// how often each file was really looked at.
class CountingPictures : public platform::Pictures {
  public:
    bool CanLoad(const std::filesystem::path& file) override {
        ++reads[file.filename().string()];
        return FirstByte(file) == 'y';
    }
    std::optional<PictureSize> SizeOf(const std::filesystem::path& file) override {
        ++reads[file.filename().string()];
        if (FirstByte(file) != 'y') return std::nullopt;
        return PictureSize{static_cast<int>(std::filesystem::file_size(file)), 1};
    }
    std::map<std::string, int> reads;

  private:
    static char FirstByte(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        char c = 0;
        in.get(c);
        return c;
    }
};

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A clock the test moves: the cache looks at the disk again only once its second has passed.
struct ManualClock {
    std::chrono::steady_clock::time_point now{};
    void LetASecondPass() { now += platform::CachedPictures::kLookAgainAfter; }
    platform::CachedPictures::Clock Reader() {
        return [this] { return now; };
    }
};

TEST(CachedPictures, AnUnchangedFileIsReadOnceAndAChangedOneAgain) {
    testing_support::TempFolder folder;
    CountingPictures inner;
    ManualClock clock;
    platform::CachedPictures pictures(inner, clock.Reader());
    const auto photo = folder / "photo.jpg";
    Write(photo, "yes");

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pictures.CanLoad(photo));
    EXPECT_EQ(pictures.SizeOf(photo), (PictureSize{3, 1}));
    EXPECT_EQ(pictures.SizeOf(photo), (PictureSize{3, 1}));
    EXPECT_EQ(inner.reads["photo.jpg"], 2) << "one read for each kind of answer";

    // The player swaps the photo for a broken one of another size: within the second the old
    // answer stands, after it the file is looked at again.
    Write(photo, "no");
    EXPECT_TRUE(pictures.CanLoad(photo));
    clock.LetASecondPass();
    EXPECT_FALSE(pictures.CanLoad(photo));
    EXPECT_EQ(pictures.SizeOf(photo), std::nullopt);
    EXPECT_EQ(inner.reads["photo.jpg"], 4);

    // Same size, another modification time: the stamp is the size and the time, not the size alone.
    std::filesystem::last_write_time(photo, std::filesystem::last_write_time(photo) - std::chrono::hours(1));
    Write(photo, "ye");
    std::filesystem::last_write_time(photo, std::filesystem::last_write_time(photo) + std::chrono::hours(2));
    clock.LetASecondPass();
    EXPECT_TRUE(pictures.CanLoad(photo));
    EXPECT_EQ(inner.reads["photo.jpg"], 5);

    // A second with no change reads nothing again.
    clock.LetASecondPass();
    EXPECT_TRUE(pictures.CanLoad(photo));
    EXPECT_EQ(inner.reads["photo.jpg"], 5);

    // Another file renamed over it, size and times kept, is another file.
    const auto other = folder / "other.jpg";
    Write(other, "no");
    std::filesystem::last_write_time(other, std::filesystem::last_write_time(photo));
    std::filesystem::rename(other, photo);
    clock.LetASecondPass();
    EXPECT_FALSE(pictures.CanLoad(photo));
}

TEST(CachedPictures, AMissingFileOrAFolderIsNoPictureUntilItAppears) {
    testing_support::TempFolder folder;
    CountingPictures inner;
    ManualClock clock;
    platform::CachedPictures pictures(inner, clock.Reader());
    const auto photo = folder / "late.jpg";

    EXPECT_FALSE(pictures.CanLoad(photo));
    EXPECT_EQ(pictures.SizeOf(photo), std::nullopt);
    EXPECT_FALSE(pictures.CanLoad(folder.Path()));
    EXPECT_FALSE(pictures.CanLoad(""));
    EXPECT_TRUE(inner.reads.empty()) << "nothing to read in a file that is not there";

    // Added later, it shows within a second; removed again, it is gone within a second.
    Write(photo, "yes");
    clock.LetASecondPass();
    EXPECT_TRUE(pictures.CanLoad(photo));
    std::filesystem::remove(photo);
    clock.LetASecondPass();
    EXPECT_FALSE(pictures.CanLoad(photo));
    EXPECT_EQ(pictures.SizeOf(photo), std::nullopt);
    EXPECT_EQ(inner.reads["late.jpg"], 1);
}

}  // namespace
