// Texts and paths crossing into Qt: a folder or file of any name the file system holds is reached
// by Qt and comes back as the same bytes, and what the player is shown of it reads as a name.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/QtStrings.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using desktop::FromQPath;
using desktop::ToQPath;

// What Qt reads from the file at `path`.
std::string ReadThroughQt(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(cannot open)";
    return file.readAll().toStdString();
}

TEST(QtStrings, AStrayByteInATextReadsAsItsLatin1Character) {
    const auto shown = [](const std::string& text) { return desktop::ToQString(text).toStdString(); };
    EXPECT_EQ(shown("Spiel_\xe4.klv cannot be found"), "Spiel_\xc3\xa4.klv cannot be found");
    EXPECT_EQ(shown("\xe6\x9d\xb1\xe4\xba\xac_\xe4"), "\xe6\x9d\xb1\xe4\xba\xac_\xc3\xa4");
    EXPECT_EQ(shown("\xef\xbf\xbd"), "\xef\xbf\xbd");
}

TEST(QtPaths, QtReachesEveryNameAndGivesItBack) {
    testing_support::TempFolder temp;
    struct Case {
        std::string path;         // below the temporary folder; its last name is a file
        std::string shownFolder;  // how Qt shows the folder that holds the file
    };
    const Case cases[] = {
        {"Spiel/park.bpk", "Spiel"},
        {"\xe6\x9d\xb1\xe4\xba\xac/park.bpk", "\xe6\x9d\xb1\xe4\xba\xac"},
        // A Latin-1 byte: the folder as old archives unpack it, then a file of such a name, then
        // both, and a folder named so inside another.
        {"Spiel_\xe4/park.bpk", "Spiel_\xc3\xa4"},
        {"Spiel/park_\xe4.bpk", "Spiel"},
        {"Spiel_\xe4/park_\xe4.bpk", "Spiel_\xc3\xa4"},
        {"Spiel_\xe4/inner_\xfc/park.bpk", "inner_\xc3\xbc"},
        // Bytes that start a character and break off, and one that starts none.
        {"Spiel_\xe6\x9d/park.bpk", "Spiel_\xc3\xa6\xc2\x9d"},
        {"\x80_Spiel/park.bpk", "\xc2\x80_Spiel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const fs::path file = temp.Path() / c.path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << c.path;

        const QString qtFile = ToQPath(file);
        EXPECT_FALSE(qtFile.contains(QChar::ReplacementCharacter));
        EXPECT_EQ(ReadThroughQt(qtFile), c.path);
        EXPECT_EQ(FromQPath(qtFile).native(), file.native());
        const QString qtFolder = ToQPath(file.parent_path());
        EXPECT_EQ(QFileInfo(qtFolder).fileName().toStdString(), c.shownFolder);
        // A file Qt names in the folder (a new saved game) belongs in the real folder.
        EXPECT_EQ(FromQPath(qtFolder + QStringLiteral("/new.klv")).native(),
                  (file.parent_path() / "new.klv").native());
        // The folder written with a final separator, as the game gives its logos folder.
        EXPECT_EQ(FromQPath(ToQPath(file.parent_path() / "")).native(), (file.parent_path() / "").native());
    }
}

TEST(QtPaths, TwoFoldersOfOneShownNameStayApart) {
    testing_support::TempFolder temp;
    // One odd name in two places: each reaches its own folder.
    const fs::path latin = temp.Path() / "a" / "Spiel_\xe4";
    const fs::path other = temp.Path() / "b" / "Spiel_\xe4";
    for (const fs::path& folder : {latin, other}) {
        fs::create_directories(folder);
        std::ofstream(folder / "which") << folder.parent_path().filename().string();
    }
    const QString first = ToQPath(latin / "which");
    const QString second = ToQPath(other / "which");
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadThroughQt(first), "a");
    EXPECT_EQ(ReadThroughQt(second), "b");
    EXPECT_EQ(FromQPath(second).native(), (other / "which").native());
}

}  // namespace
