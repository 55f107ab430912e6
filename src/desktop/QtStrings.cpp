#include "desktop/QtStrings.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {

namespace fs = std::filesystem;

namespace {

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether Qt names these bytes as they are.
bool RoundTrips(std::string_view bytes) {
    const QByteArray raw = Bytes(bytes);
    return QFile::encodeName(QFile::decodeName(raw)) == raw;
}

// `bytes`, not UTF-8 as a whole: its UTF-8 characters as they are, each other byte as Latin-1.
QString MendedText(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes.front());
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const QByteArrayView character(bytes.data(), static_cast<qsizetype>(std::min(length, bytes.size())));
        if (length <= bytes.size() && character.isValidUtf8()) {
            text += QString::fromUtf8(character);
            bytes.remove_prefix(length);
        } else {
            text += QLatin1Char(static_cast<char>(lead));
            bytes.remove_prefix(1);
        }
    }
    return text;
}

// Where the last name of `path` that Qt cannot hold ends; 0 when it holds every one.
std::size_t EndOfLastOddName(std::string_view path) {
    std::size_t end = 0;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t stop = path.find('/', start);
        if (stop == std::string_view::npos) stop = path.size();
        if (!RoundTrips(path.substr(start, stop - start))) end = stop;
        start = stop + 1;
    }
    return end;
}

// Whether `folder` is a folder of this user's that no one else can enter, as an aliases' folder
// is made: one gone and made again by another under the same name serves no alias.
bool Private(const fs::path& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 077) == 0;
}

// A folder the aliases' folder may be made in, and what the player is told of it.
struct Place {
    std::string shown;
    fs::path folder;
    std::string unset;             // why there is no such folder at all; empty when there is
    bool madeWhenMissing = false;  // as every program that keeps a cache folder makes it
};

// Where the aliases' folder is made, in order: the temporary folder, else the user's runtime
// folder, else the user's cache folder.
std::vector<Place> Places() {
    std::vector<Place> places;
    const char* tmpdir = std::getenv("TMPDIR");
    std::error_code failed;
    const fs::path temp = fs::temp_directory_path(failed);
    const std::string tempShown =
        tmpdir && *tmpdir ? std::string("TMPDIR ") + tmpdir : "the temporary folder " + temp.native();
    places.push_back({tempShown, temp, failed ? failed.message() : ""});
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/') {
        places.push_back({std::string("XDG_RUNTIME_DIR ") + runtime, runtime, ""});
    } else {
        places.push_back({"XDG_RUNTIME_DIR", {}, "not set"});
    }
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache && *cache == '/') {
        places.push_back({std::string("XDG_CACHE_HOME ") + cache, cache, "", true});
    } else if (home && *home == '/') {
        const fs::path folder = fs::path(home) / ".cache";
        places.push_back({"the cache folder " + folder.native(), folder, "", true});
    } else {
        places.push_back({"the cache folder", {}, "no HOME"});
    }
    return places;
}

// The aliases of this run of the game, in folders only its player can enter, removed at the end.
// An alias is looked at before each use and made again when it is gone (a cleaner of temporary
// files removes it while the game runs).
class Aliases {
  public:
    ~Aliases() {
        std::error_code ignored;
        // Removes the links, never what they lead to.
        for (const fs::path& folder : m_folders) {
            if (Private(folder)) fs::remove_all(folder, ignored);
        }
    }

    // The alias of `real` (a folder or file that exists); empty when none can be made.
    QString For(const fs::path& real) {
        // The newest alias of `real`: an older one may lie in a folder that could not be made again.
        for (auto alias = m_aliases.rbegin(); alias != m_aliases.rend(); ++alias) {
            if (alias->real != real) continue;
            if (Resolves(*alias) || Remake(*alias)) return alias->shown;
            break;
        }
        return Make(real);
    }

    // `path` with the alias it starts with turned back into its real path; nullopt for none.
    std::optional<fs::path> Real(const QString& path) const {
        for (const Alias& alias : m_aliases) {
            if (path == alias.shown) return alias.real;
            if (path.startsWith(alias.shown + QLatin1Char('/')))
                return fs::path(alias.real.native() +
                                QFile::encodeName(path.mid(alias.shown.size())).toStdString());
        }
        return std::nullopt;
    }

    // Told once why an alias could not be made.
    void SetProblemHandler(std::function<void(const std::string&)> handler) {
        m_problem = std::move(handler);
    }

  private:
    struct Alias {
        fs::path real;
        QString shown;
        fs::path link;    // the link as the file system names it
        fs::path folder;  // the aliases' folder that holds it
    };

    // Two looks: the folder is still the game's own and the link still leads to `real`.
    static bool Resolves(const Alias& alias) {
        std::error_code failed;
        return Private(alias.folder) && fs::read_symlink(alias.link, failed) == alias.real && !failed;
    }

    // The alias made again where it was, so that every name Qt was given of it still leads there.
    static bool Remake(const Alias& alias) {
        if (!Private(alias.folder) && ::mkdir(alias.folder.c_str(), 0700) != 0) return false;
        std::error_code failed;
        fs::create_directories(alias.link.parent_path(), failed);
        if (failed) return false;
        fs::remove(alias.link, failed);
        fs::create_symlink(alias.real, alias.link, failed);
        return !failed;
    }

    QString Make(const fs::path& real) {
        std::string why;
        if (!Folder(why)) {
            Tell("no such folder could be made (" + why + ").", real);
            return {};
        }
        // The link bears the name as it reads; a second of the same name goes into a folder of
        // its own, so that a file's alias keeps its name whole.
        const QString name = ToQString(real.filename().native());
        fs::path link = m_folder;
        for (int n = 2; Taken(QFile::decodeName(Bytes((link / "").native())) + name); ++n)
            link = m_folder / std::to_string(n);
        std::error_code failed;
        fs::create_directories(link, failed);
        const QString shown = QFile::decodeName(Bytes((link / "").native())) + name;
        link /= QFile::encodeName(name).toStdString();
        if (!failed) fs::create_symlink(real, link, failed);
        if (failed) {
            Tell("no link could be made in its folder " + m_folder.native() + ": " + failed.message() + ".",
                 real);
            return {};
        }
        m_aliases.push_back({real, shown, link, m_folder});
        return shown;
    }

    // The aliases' folder, made again where it was when it is gone, else made anew in the first
    // place that holds it.
    bool Folder(std::string& why) {
        if (!m_folder.empty() && (Private(m_folder) || ::mkdir(m_folder.c_str(), 0700) == 0)) return true;
        for (const Place& place : Places()) {
            std::string failure = place.unset;
            if (failure.empty() && !RoundTrips(place.folder.native())) failure = "its name is not UTF-8";
            if (failure.empty() && place.madeWhenMissing) ::mkdir(place.folder.c_str(), 0700);
            std::string pattern = (place.folder / "kelvane-baseball-XXXXXX").native();
            if (failure.empty() && !mkdtemp(pattern.data())) failure = std::strerror(errno);
            if (failure.empty()) {
                m_folder = pattern;
                m_folders.push_back(m_folder);
                return true;
            }
            why += (why.empty() ? "" : "; ") + place.shown + ": " + failure;
        }
        m_folder.clear();
        return false;
    }

    // Once a run: the same cause would be told again at every picture.
    void Tell(const std::string& cause, const fs::path& real) {
        if (m_told) return;
        m_told = true;
        const std::string why =
            "The game cannot reach \"" + real.native() + "\": its name is not UTF-8, so the game reaches " +
            "it only through a link in a private folder of its own, and " + cause +
            "\r\n\r\nSet TMPDIR to a folder you can write in, or give the folder a UTF-8 name, "
            "then start the game again.";
        if (m_problem) {
            m_problem(why);
        } else {
            std::fprintf(stderr, "kelvane-baseball: %s\n", ToStdString(ToQString(why)).c_str());
        }
    }

    bool Taken(const QString& shown) const {
        for (const Alias& alias : m_aliases) {
            if (alias.shown == shown) return true;
        }
        return false;
    }

    fs::path m_folder;
    std::vector<fs::path> m_folders;  // every aliases' folder made, removed at the end
    std::vector<Alias> m_aliases;
    bool m_told = false;
    std::function<void(const std::string&)> m_problem;
};

Aliases& TheAliases() {
    static Aliases aliases;
    return aliases;
}

}  // namespace

QString ToQString(const std::string& text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (bytes.isValidUtf8()) return QString::fromUtf8(bytes);
    return MendedText(text);
}

QString ToQPath(const fs::path& path) {
    const std::string& bytes = path.native();
    const QString named = QFile::decodeName(Bytes(bytes));
    const std::size_t end = EndOfLastOddName(bytes);
    if (end == 0) return named;
    std::error_code failed;
    const fs::path real = fs::absolute(bytes.substr(0, end), failed);
    // A path that leads nowhere needs no alias: Qt finds nothing there either way.
    if (failed || !fs::exists(real, failed)) return named;
    const QString alias = TheAliases().For(real);
    if (alias.isEmpty()) return named;
    return alias + QFile::decodeName(Bytes(std::string_view(bytes).substr(end)));
}

void SetAliasProblemHandler(std::function<void(const std::string& message)> handler) {
    TheAliases().SetProblemHandler(std::move(handler));
}

fs::path FromQPath(const QString& path) {
    if (std::optional<fs::path> real = TheAliases().Real(path)) return std::move(*real);
    return fs::path(QFile::encodeName(path).toStdString());
}

}  // namespace desktop
