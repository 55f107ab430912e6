#include "desktop/QtStrings.h"

#include <stdlib.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <algorithm>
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

// The aliases of this run of the game, in a folder only its player can enter, removed at the end.
class Aliases {
  public:
    ~Aliases() {
        std::error_code ignored;
        // Removes the links, never what they lead to.
        if (!m_folder.empty()) fs::remove_all(m_folder, ignored);
    }

    // The alias of `real` (a folder or file that exists); empty when none can be made.
    QString For(const fs::path& real) {
        for (const Alias& alias : m_aliases) {
            if (alias.real == real) return alias.shown;
        }
        if (!MakeFolder()) return {};
        // The link bears the name as it reads; a second of the same name goes into a folder of
        // its own, so that a file's alias keeps its name whole.
        const QString name = ToQString(real.filename().native());
        fs::path link = m_folder;
        for (int n = 2; Taken(QFile::decodeName(Bytes((link / "").native())) + name); ++n)
            link = m_folder / std::to_string(n);
        std::error_code failed;
        fs::create_directories(link, failed);
        const QString shown = QFile::decodeName(Bytes((link / "").native())) + name;
        if (!failed) fs::create_symlink(real, QFile::encodeName(shown).toStdString(), failed);
        if (failed) return {};
        m_aliases.push_back({real, shown});
        return shown;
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

  private:
    struct Alias {
        fs::path real;
        QString shown;
    };

    bool MakeFolder() {
        if (!m_folder.empty()) return true;
        std::error_code failed;
        std::string pattern = (fs::temp_directory_path(failed) / "kelvane-baseball-XXXXXX").native();
        if (failed || !mkdtemp(pattern.data())) return false;
        m_folder = pattern;
        return true;
    }

    bool Taken(const QString& shown) const {
        for (const Alias& alias : m_aliases) {
            if (alias.shown == shown) return true;
        }
        return false;
    }

    fs::path m_folder;
    std::vector<Alias> m_aliases;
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

fs::path FromQPath(const QString& path) {
    if (std::optional<fs::path> real = TheAliases().Real(path)) return std::move(*real);
    return fs::path(QFile::encodeName(path).toStdString());
}

}  // namespace desktop
