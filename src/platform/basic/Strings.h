// String functions on byte strings, as the game's logic is written against them: 1-based
// positions, error 5 on invalid arguments.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace basic {

enum CompareMethod { kBinaryCompare = 0, kTextCompare = 1 };  // text: ASCII letters ignore case

int Len(const std::string& s);

// Mid from `start` (1-based) to the end, or `length` bytes of it; "" when start is past the end.
// Error 5 when start < 1 or length < 0; Left and Right raise it for a negative length.
std::string Mid(const std::string& s, int start);
std::string Mid(const std::string& s, int start, int length);
std::string Left(const std::string& s, int length);
std::string Right(const std::string& s, int length);

// 1-based position of `find` in `s` from `start`, 0 when absent; an empty `find` gives `start`
// (0 when start is past the end). Error 5 when start < 1.
int InStr(const std::string& s, const std::string& find);
int InStr(int start, const std::string& s, const std::string& find);
// The last match that ends at or before `start` (-1: the end of `s`). Error 5 when start is 0 or
// below -1.
int InStrRev(const std::string& s, const std::string& find, int start = -1);

// Spaces only: tabs and line breaks stay.
std::string Trim(const std::string& s);
std::string LTrim(const std::string& s);
std::string RTrim(const std::string& s);
// Every blank of the game's character set, Windows-1252, at both ends: the space, the no-break
// space (U+00A0, as the UTF-8 strings hold it), the tab and the line breaks.
std::string TrimBlanks(const std::string& s);
// The no-break space as the game's UTF-8 strings hold it.
inline constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
// Those blanks, each character once, as a set of UTF-8 characters (SQLite's trim takes one).
inline constexpr std::string_view kBlankCharacters = " \t\n\v\f\r\xC2\xA0";
std::string UCase(const std::string& s);
std::string LCase(const std::string& s);

// Every occurrence of `find` replaced, left to right; an empty `find` changes nothing.
std::string Replace(const std::string& s, const std::string& find, const std::string& with);
// "" gives no parts at all; an empty delimiter gives the whole text as the one part.
std::vector<std::string> Split(const std::string& s, const std::string& delimiter = " ");
std::string Join(const std::vector<std::string>& parts, const std::string& delimiter = " ");

// `count` spaces or copies of `ch`; error 5 when count < 0.
std::string Space(int count);
std::string StringOf(int count, char ch);
// The character of a code 0..255 (error 5 otherwise) and the code of a text's first byte (error 5
// for "").
std::string Chr(int code);
int Asc(const std::string& s);

// At most `bytes` bytes of the UTF-8 `text`, cut before a whole character rather than inside one.
std::string_view WholeCharacters(std::string_view text, std::size_t bytes);

// -1, 0 or 1 as `a` sorts before, with or after `b`.
int StrComp(const std::string& a, const std::string& b, CompareMethod compare = kBinaryCompare);

}  // namespace basic
