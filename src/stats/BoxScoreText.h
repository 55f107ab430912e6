// The finished game as text: the HTML box score and the two forms of the box report, built from
// the statistics window's grids.
#pragma once

#include <string>
#include <vector>

namespace forms {
class FlexGrid;
}

namespace stats {

// What both reports read; nothing in it is changed.
struct GameSheet {
    const forms::FlexGrid& visitors;   // team stats grid
    const forms::FlexGrid& home;       // team stats grid
    const forms::FlexGrid& lineScore;  // row 1 visitors, row 2 home
    std::string visitorName;
    std::string homeName;
};

// The text as HTML shows it: markup characters become entities and every character beyond ASCII a
// numeric reference, so any name, comment or edited cell is shown as typed and never read as markup.
std::string HtmlEscape(const std::string& text);

// The HTML box score's lines, without line ends: the title, the visitors' and the home team's
// tables (headings, every row, the totals included), the line score with the innings played, then
// one line with the comment and the play-by-play, a "<br>" after each piece.
std::vector<std::string> BoxScoreHtml(const GameSheet& sheet, const std::string& gameId,
                                      const std::string& comment, const std::string& ticker);

// The box report's text, lines ended by CR LF. The first form is tab-separated for the rich text
// box's tab stops; the second lines up with blanks, names padded to 15 characters.
std::string BoxReportFirstForm(const GameSheet& sheet, const std::string& ticker);
std::string BoxReportSecondForm(const GameSheet& sheet, const std::string& ticker);

}  // namespace stats
