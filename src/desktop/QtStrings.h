// The one pair of conversions between the core's strings (UTF-8 std::string) and QString, and the
// one pair for file paths, which the core keeps as the file system's own bytes.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>

namespace desktop {

// Text that is not UTF-8 (a path's bytes in a message) shows each stray byte as the Latin-1
// character it mostly stands for, so the name still reads.
QString ToQString(const std::string& text);

inline std::string ToStdString(const QString& text) { return text.toUtf8().toStdString(); }

// A path as Qt can open it. Qt names files in UTF-8 alone, so a path holding a folder or file
// whose name is other bytes (a Latin-1 name, as old archives unpack) reaches the same place
// through a private alias: a link with a readable name in a folder of the game's own, in the
// temporary folder, else in the user's runtime or cache folder. An alias that has gone while the
// game runs is made again.
QString ToQPath(const std::filesystem::path& path);
// A path Qt gives back (a file dialog's choice), with an alias turned back into the real bytes.
std::filesystem::path FromQPath(const QString& path);
// Told, once a run, why a path needs an alias and none can be made: the message to show the
// player (until set: one line on stderr). Qt then finds nothing there.
void SetAliasProblemHandler(std::function<void(const std::string& message)> handler);

}  // namespace desktop
