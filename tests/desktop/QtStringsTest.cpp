// Texts and paths crossing into Qt: a folder or file of any name the file system holds is reached
// by Qt and comes back as the same bytes, and what the player is shown of it reads as a name.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

// The aliases' folder that holds the alias `shown`.
fs::path AliasesFolderOf(const QString& shown) {
    for (fs::path folder = QFile::encodeName(shown).toStdString(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (folder.filename().native().starts_with("kelvane-baseball-")) return folder;
    }
    return {};
}

bool OnlyItsOwnerEnters(const fs::path& folder) {
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && (status.st_mode & 077) == 0;
}

TEST(QtPaths, AnAliasGoneWhileTheGameRunsIsMadeAgain) {
    testing_support::TempFolder temp;
    const fs::path folder = temp.Path() / "Spiel_\xe4" / "ballparks";
    const fs::path file = folder / "park.bpk";
    fs::create_directories(folder);
    std::ofstream(file) << "park";

    const QString shown = ToQPath(file);
    // The link that stands in for "Spiel_\xe4".
    const fs::path link = fs::path(QFile::encodeName(shown).toStdString()).parent_path().parent_path();
    const fs::path aliases = AliasesFolderOf(shown);
    ASSERT_FALSE(aliases.empty()) << shown.toStdString();
    // An alias that still leads where it should is taken as it is, not made again at each picture.
    struct stat before {};
    struct stat after {};
    ASSERT_EQ(::lstat(link.c_str(), &before), 0);
    EXPECT_EQ(ToQPath(file), shown);
    ASSERT_EQ(::lstat(link.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_ctim.tv_nsec, after.st_ctim.tv_nsec);

    const struct {
        const char* what;
        fs::path removed;
    } cases[] = {{"the link", link}, {"the aliases' folder", aliases}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(c.removed);
        // Made again under the name Qt was given before: a dialog's folder still leads there.
        EXPECT_EQ(ToQPath(file), shown);
        EXPECT_EQ(ReadThroughQt(shown), "park");
        EXPECT_TRUE(QFileInfo(ToQPath(folder)).isDir());
        EXPECT_EQ(FromQPath(ToQPath(folder) + QStringLiteral("/new.bpk")).native(),
                  (folder / "new.bpk").native());
        EXPECT_TRUE(OnlyItsOwnerEnters(aliases));
    }
}

// The environment as it was, back when the scope ends.
class SavedEnvironment {
  public:
    explicit SavedEnvironment(std::vector<std::string> names) {
        for (const std::string& name : names) {
            const char* value = std::getenv(name.c_str());
            m_values[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    ~SavedEnvironment() {
        for (const auto& [name, value] : m_values) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

  private:
    std::map<std::string, std::optional<std::string>> m_values;
};

void SetOrUnset(const char* name, const std::optional<fs::path>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

TEST(QtPaths, WhereTMPDIRCannotHoldTheAliasesAnotherPrivateFolderDoes) {
    const SavedEnvironment saved({"TMPDIR", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"});
    testing_support::TempFolder temp;
    const fs::path file = temp.Path() / "Spiel_\xe4" / "park.bpk";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "park";
    const fs::path runtime = temp.Path() / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const fs::path missing = temp.Path() / "missing";
    std::vector<std::string> told;
    desktop::SetAliasProblemHandler([&told](const std::string& message) { told.push_back(message); });

    struct Case {
        const char* what;
        std::optional<fs::path> runtime;
        std::optional<fs::path> cache;
        fs::path holder;  // where the aliases' folder goes; empty: nowhere
    };
    const Case cases[] = {
        {"the runtime folder", runtime, std::nullopt, runtime},
        {"no runtime folder: the cache folder, made", std::nullopt, temp.Path() / "cache",
         temp.Path() / "cache"},
        {"a runtime folder that is missing, and no cache folder can be made", missing, missing / "cache", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The aliases' folder of the run goes, and another takes its name: the aliases cannot be
        // made again where they were.
        const fs::path before = AliasesFolderOf(ToQPath(file));
        ASSERT_FALSE(before.empty());
        fs::remove_all(before);
        std::ofstream(before) << "another's";
        setenv("TMPDIR", missing.c_str(), 1);
        SetOrUnset("XDG_RUNTIME_DIR", c.runtime);
        SetOrUnset("XDG_CACHE_HOME", c.cache);

        const QString shown = ToQPath(file);
        if (c.holder.empty()) {
            // Qt is given the name it cannot hold, and the player is told why, once.
            EXPECT_TRUE(shown.contains(QChar::ReplacementCharacter));
            EXPECT_EQ(ToQPath(file), shown);
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].find(file.parent_path().native()), std::string::npos) << told[0];
            EXPECT_NE(told[0].find("TMPDIR " + missing.native() + ": No such file or directory"),
                      std::string::npos)
                << told[0];
            EXPECT_NE(told[0].find("XDG_RUNTIME_DIR " + missing.native()), std::string::npos) << told[0];
            EXPECT_NE(told[0].find("XDG_CACHE_HOME " + (missing / "cache").native()), std::string::npos)
                << told[0];
        } else {
            EXPECT_EQ(ReadThroughQt(shown), "park");
            EXPECT_EQ(AliasesFolderOf(shown).parent_path(), c.holder);
            EXPECT_TRUE(OnlyItsOwnerEnters(AliasesFolderOf(shown)));
            EXPECT_EQ(FromQPath(shown).native(), file.native());
            EXPECT_TRUE(told.empty());
        }
        fs::remove(before);
        // With a temporary folder again, Qt reaches the file (for the next case, and the next test).
        setenv("TMPDIR", temp.Path().c_str(), 1);
        EXPECT_EQ(ReadThroughQt(ToQPath(file)), "park");
    }
    desktop::SetAliasProblemHandler(nullptr);
}

}  // namespace
