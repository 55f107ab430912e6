/*
 * Turns the statistics window's grids into finished-game text. BoxScoreHtml emits HTML lines: a
 * title, one table per team, the line score trimmed to the filled columns, and one escaped line of
 * comment and play-by-play. Both box report forms go through Report, which differs only in the
 * heading and row builders passed to it and in one blank line. HtmlEscape, via NextCodePoint,
 * makes every cell display as typed.
 */
#include "stats/BoxScoreText.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/forms/FlexGrid.h"
#include "stats/Tables.h"

namespace stats {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kCellStart = "<td><font color=#336699><font size=2><font face=courier new><b>";
constexpr std::string_view kCellEnd = "</b></td>";
constexpr std::string_view kWideTable =
    "<html><head></head><body><table border=0 cellspacing=2 cellpadding=2 bordercolor=#C0C0C0 width=800>";
constexpr std::string_view kNarrowTable =
    "<html><head></head><body><table border=0 cellspacing=0 cellpadding=4 bordercolor=#C0C0C0 width=400>";
// Each table has always ended this way (an opening tag where a closing one belongs); browsers
// read it as meant.
constexpr std::string_view kTableEnd = "</table></body><html>";
constexpr std::string_view kSpacer = "<td>&nbsp;</td>";

// The next code point of a UTF-8 text; a malformed byte counts as itself.
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte sets the sequence length: below 0x80 is one byte, 110xxxxx two, 1110xxxx three
    // and 11110xxx four. A stray continuation byte or any other lead gets 0.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // An invalid lead, or a sequence cut off by the end of the text, yields the lead byte itself
    // and advances by one, so a lone 0xA9 comes out as code point 169.
    if (length == 0 || i + length > text.size()) {
        ++i;
        return lead;
    }
    // The mask keeps the lead's payload bits; for two bytes, 0x7F >> 2 is 0x1F. For example, "é"
    // is C3 A9, so cp starts at 3 and then (3 << 6) | 0x29 gives 233.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return cp;
}

std::string CellLine(const std::string& text) {
    return std::string(kCellStart) + HtmlEscape(text) + std::string(kCellEnd);
}

void AddTeamTable(std::vector<std::string>& lines, const forms::FlexGrid& grid) {
    lines.emplace_back(kWideTable);
    for (int r = 0; r < grid.Rows; ++r) {
        lines.emplace_back("<tr>");
        // Column 0 is left out of every row, while row 0, the grid's headings, is written like the
        // rest.
        for (int c = 1; c < grid.Cols; ++c) lines.push_back(CellLine(grid.TextMatrix(r, c)));
        lines.emplace_back("</tr>");
    }
    lines.emplace_back(kTableEnd);
    lines.emplace_back(kSpacer);
}

// The pieces of a text cut at every CR LF, an empty last piece included.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // For example, "a\r\nb\r\n" gives "a", "b" and "", and an empty text gives one empty piece.
    for (std::size_t at = text.find(kCrLf); at != std::string::npos; at = text.find(kCrLf, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + kCrLf.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string Separator() { return std::string(kSeparatorLength, '='); }

// Characters, not bytes: an accented name ("Rubén") takes its place in the column like any other.
std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a UTF-8 continuation byte
    }));
}

std::string Padded(const std::string& name) {
    const std::size_t length = Characters(name);
    // A name already kPaddedNameLength characters or longer comes back uncut, so the columns after
    // it shift. A shorter name gets one blank per missing character, so "Rubén" gets as many as
    // any five-letter name.
    if (length >= static_cast<std::size_t>(kPaddedNameLength)) return name;
    return name + std::string(kPaddedNameLength - length, ' ');
}

// "Name<TAB>K  BB   1B  2B  3B   HR  SB  RBI  AB  VIS_Pitcher  <TAB>K   BB   H  HR   R   IP"
std::string FirstHeading(const std::string& team, bool home) {
    static constexpr std::array<std::string_view, 9> kBatting = {"K",   "BB", " 1B", "2B", "3B",
                                                                 " HR", "SB", "RBI", "AB"};
    static constexpr std::array<std::string_view, 5> kPitching = {"K", " BB", " H", "HR", " R"};
    std::string line = team + "\t";
    for (std::string_view heading : kBatting) line += std::string(heading) + "  ";
    line += std::string(home ? "HOM_Pitcher" : "VIS_Pitcher") + "  \t";
    for (std::string_view heading : kPitching) line += std::string(heading) + "  ";
    return line + " IP";
}

std::string SecondHeading(const std::string& team, bool home) {
    static constexpr std::array<std::string_view, 8> kBatting = {"BB", "1B", "2B", "3B",
                                                                 "HR", "SB", "BI", "AB"};
    static constexpr std::array<std::string_view, 5> kPitching = {" K", " BB", "H ", "HR", "R"};
    std::string line = team + "\t\tK  ";
    for (std::string_view heading : kBatting) line += std::string(heading) + " ";
    line += std::string(home ? "HOME_Pitcher" : "VIS_Pitcher") + "\t   ";
    for (std::string_view heading : kPitching) line += std::string(heading) + " ";
    return line + " IP";
}

std::string FirstRow(const forms::FlexGrid& grid, int r) {
    std::string line;
    // Columns 0 through the pitcher's name each end with a tab, and the first pitching count gets
    // a blank before its tab. Any columns strictly between the name and that count are not
    // written.
    for (int c = 0; c <= kPitcherNameCol; ++c) line += grid.TextMatrix(r, c) + "\t";
    line += grid.TextMatrix(r, kPitcherFirstCountCol) + " \t";
    for (int c = kPitcherFirstCountCol + 1; c < kInningsPitchedCol; ++c) line += grid.TextMatrix(r, c) + "\t";
    return line + grid.TextMatrix(r, kInningsPitchedCol);
}

std::string SecondRow(const forms::FlexGrid& grid, int r) {
    // Column 0 is joined to the padded batter name with no separator, skipping any columns between
    // them. After that, each count cell is followed by two blanks, and the pitcher's name is
    // padded like the batter's.
    std::string line = grid.TextMatrix(r, 0) + Padded(grid.TextMatrix(r, kBatterNameCol)) + " ";
    for (int c = kBatterFirstCountCol; c < kInningsPitchedCol; ++c) {
        const std::string& cell = grid.TextMatrix(r, c);
        line += (c == kPitcherNameCol ? Padded(cell) : cell) + "  ";
    }
    return line + grid.TextMatrix(r, kInningsPitchedCol);
}

// "Name<TAB>1_2_3___4_5_6___..._19_20_R_H_E": the innings in threes, the places of innings not
// played left empty.
std::string LineScoreRow(const forms::FlexGrid& line, int r) {
    std::string text = line.TextMatrix(r, 0) + "\t";
    for (int c = 1; c <= kErrorsCol; ++c) {
        text += line.TextMatrix(r, c);
        if (c == kErrorsCol) break;
        // Innings 3, 6, ... 18 are followed by "___", every other column by "_", and the errors
        // column by nothing, so cells a, b, c and d give "a_b_c___d_".
        text += (c % 3 == 0 && c <= 18) ? "___" : "_";
    }
    return text;
}

template <class Heading, class Row>
std::string Report(const GameSheet& sheet, const std::string& ticker, Heading heading, Row row,
                   bool gapBeforeHome) {
    std::string text;
    const auto add = [&text](const std::string& line) { text += line + std::string(kCrLf); };
    add("");
    add(Separator());
    add(heading(sheet.visitorName, false));
    add(Separator());
    // Rows start at 1 because row 0 of each grid holds its own headings, which the heading builder
    // replaces.
    for (int r = 1; r < sheet.visitors.Rows; ++r) add(row(sheet.visitors, r));
    if (gapBeforeHome) add("");
    add(Separator());
    add(heading(sheet.homeName, true));
    add(Separator());
    for (int r = 1; r < sheet.home.Rows; ++r) add(row(sheet.home, r));
    add("");
    add("");
    for (int r = 1; r < sheet.lineScore.Rows; ++r) add(LineScoreRow(sheet.lineScore, r));
    add("");
    add("");
    add(ticker);
    return text;
}

}  // namespace

std::string HtmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        switch (cp) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                // Only the five markup characters are replaced. Other ASCII is copied as is, and
                // each code point from 0x80 up becomes a decimal reference, so "é" gives "&#233;".
                if (cp < 0x80) {
                    out += static_cast<char>(cp);
                } else {
                    out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
                }
        }
    }
    return out;
}

std::vector<std::string> BoxScoreHtml(const GameSheet& sheet, const std::string& gameId,
                                      const std::string& comment, const std::string& ticker) {
    std::vector<std::string> lines;
    // The title cell opens the body and fonts itself. The names and game id are escaped together,
    // so "A", "B" and "7" give "A_at_B_7".
    lines.push_back("<td><font color=#336699><body bgcolor=#FFFFFF><font size=2><font face=courier new><b>" +
                    HtmlEscape(sheet.visitorName + "_at_" + sheet.homeName + "_" + gameId) +
                    std::string(kCellEnd));
    AddTeamTable(lines, sheet.visitors);
    AddTeamTable(lines, sheet.home);

    // The line score shows only the columns the visitors' row fills: the innings played and the
    // totals.
    const forms::FlexGrid& line = sheet.lineScore;
    lines.emplace_back(kNarrowTable);
    for (int r = 0; r < line.Rows; ++r) {
        lines.emplace_back("<tr>");
        for (int c = 0; c < line.Cols; ++c) {
            // A column is kept, for every row including the headings, only when the visitors' cell
            // in it is filled. Innings left blank for the visitors therefore disappear from the
            // home row too.
            if (line.TextMatrix(kVisitorRow, c).empty()) continue;
            lines.push_back(CellLine(line.TextMatrix(r, c)));
        }
        lines.emplace_back("</tr>");
    }
    lines.emplace_back(kTableEnd);

    std::string last;
    // The comment and ticker are joined by CR LF and cut back into pieces, each escaped and
    // followed by "<br>". An empty comment yields a leading "<br>", and the whole text becomes one
    // element.
    for (const std::string& piece : SplitLines(comment + std::string(kCrLf) + ticker)) {
        last += HtmlEscape(piece) + "<br>";
    }
    lines.push_back(std::move(last));
    return lines;
}

std::string BoxReportFirstForm(const GameSheet& sheet, const std::string& ticker) {
    return Report(sheet, ticker, FirstHeading, FirstRow, false);
}

std::string BoxReportSecondForm(const GameSheet& sheet, const std::string& ticker) {
    return Report(sheet, ticker, SecondHeading, SecondRow, true);
}

}  // namespace stats
