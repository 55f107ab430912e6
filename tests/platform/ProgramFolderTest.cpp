/*
 * Checks how game file names are joined to the program folder and to a data folder.
 */
#include <gtest/gtest.h>

#include "platform/ProgramFolder.h"

using platform::ProgramFolder;

TEST(ProgramFolder, JoinTakesTheGamesRelativeNamesWithEitherSeparator) {
    const ProgramFolder folder("/opt/klv");
    // Backslashes and slashes both separate; a leading separator is dropped, a trailing one kept,
    // and an empty name gives the folder itself.
    EXPECT_EQ(folder.Join("\\media\\DiceRoll.wav"), "/opt/klv/media/DiceRoll.wav");
    EXPECT_EQ(folder.Join("teams\\LDB.db"), "/opt/klv/teams/LDB.db");
    EXPECT_EQ(folder.Join("/KLVBB.db"), "/opt/klv/KLVBB.db");
    EXPECT_EQ(folder.Join("\\gamedata\\"), "/opt/klv/gamedata/");
    EXPECT_EQ(folder.Join(""), "/opt/klv");
}

TEST(ProgramFolder, JoinInsideKeepsDataNamesInTheirFolder) {
    const std::filesystem::path logos = "/opt/klv/logos";
    EXPECT_EQ(ProgramFolder::JoinInside(logos, "Cubs 1969.jpg"), "/opt/klv/logos/Cubs 1969.jpg");
    // Two dots at the start of a name are no parent reference, so this name is kept.
    EXPECT_EQ(ProgramFolder::JoinInside(logos, "..hidden.jpg"), "/opt/klv/logos/..hidden.jpg");

    // Refused: empty names, dot names, any separator, a drive, an absolute path and an embedded
    // NUL.
    const std::string_view refused[] = {
        "",
        ".",
        "..",
        "../KLVBB.db",
        "photos/x.jpg",
        "..\\KLVBB.db",
        "C:\\x.jpg",
        "/etc/passwd",
        "\\x",
        std::string_view("a\0b", 3),
    };
    for (const std::string_view name : refused) {
        EXPECT_EQ(ProgramFolder::JoinInside(logos, name), std::nullopt) << name;
    }
}
