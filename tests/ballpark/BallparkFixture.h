// A started game with layout files written into its program folder, and the places of the labels
// a layout sets.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ballpark/Ballpark.h"
#include "shell/ShellFixture.h"

namespace ballpark_test {

class BallparkFixture : public shell_test::StartedShell {
  protected:
    // The tests write layouts and photos: the ballparks folder becomes a copy of the samples
    // rather than a link to the build's own.
    BallparkFixture();

    ballpark::Ballpark& park() { return program().ballpark; }
    std::filesystem::path Parks() const { return p.folder.Path() / "ballparks"; }
    std::filesystem::path SamplePhoto() const { return Parks() / "LakeshoreYards.bmp"; }

    // 115 values that all differ, each a plain decimal: distances 301 to 307, then positions
    // 0.0105, 0.0142, ... so a Top read as a Left (or one label read as another) shows.
    static std::vector<std::string> DistinctValues();
    // The values joined, each followed by `lineEnd`.
    static std::string Join(const std::vector<std::string>& values, const std::string& lineEnd = "\r\n");

    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
    static std::string ReadBytes(const std::filesystem::path& file);
    // Writes `text` as a layout and puts the sample photo beside it under the matching name.
    std::filesystem::path WriteLayout(const std::string& name, const std::string& text,
                                      const std::filesystem::path& folder = {});

    // Picks `file` in the open dialog of "Load Ballpark Layout".
    void Load(const std::filesystem::path& file);
    // Picks `file` in the save dialog of "Save ballpark layout".
    void Save(const std::filesystem::path& file);

    // Top and Left in twips of the 54 labels, in the file's order of their values.
    std::vector<float> Places();
    // The places the values give for a window of `width` x `height` twips.
    static std::vector<float> ExpectedPlaces(const std::vector<std::string>& values, double width,
                                             double height);

    // The labels stand at `expected`, within the precision of a fraction kept in single precision.
    void ExpectPlaces(const std::vector<float>& expected);

    // The last message box's text, "" when none was shown.
    std::string LastMessage() const;
};

}  // namespace ballpark_test
