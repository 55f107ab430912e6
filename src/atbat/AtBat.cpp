// The range cards: building them from the data cards, their grids on the game screen, the lit
// label of the result, and the formatting of the data card boxes.
#include "atbat/AtBat.h"

#include "Program.h"
#include "lineups/PlayerEntry.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "shell/Main.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "teams/PlayerDataForm.h"

namespace atbat {

namespace {

// Copies the code into a std::string for the Trap calls below.
std::string Code(std::string_view code) { return std::string(code); }

}  // namespace

// Card::Batter is grid 0 and Card::Pitcher grid 1, the same indices RangeData and
// RangeDataResetBatter use directly.
forms::FlexGrid& AtBat::Grid(Card card) const {
    return m_program.forms.Get<shell::Main>().MSFlexGrid1[card == Card::Batter ? 0 : 1];
}

// Writes four rows starting at row 1, under the fixed Lo/Hi header, with each row's low value in
// firstCol and its high value in firstCol+1; skipFirstLow leaves row 1's low cell as it stands.
void AtBat::WriteHalf(Card card, int firstCol, const HalfTexts& half, bool skipFirstLow) {
    forms::FlexGrid& grid = Grid(card);
    for (int row = 0; row < 4; ++row) {
        if (!(skipFirstLow && row == 0)) grid.SetTextMatrix(row + 1, firstCol, half[row][0]);
        grid.SetTextMatrix(row + 1, firstCol + 1, half[row][1]);
    }
}

// The inverse of WriteHalf: hits reads the two columns starting at the Single range's low column,
// otherwise those of the Walk range.
HalfTexts AtBat::ReadHalf(Card card, bool hits) const {
    const forms::FlexGrid& grid = Grid(card);
    const int firstCol = hits ? CellOf(Range::Single).lowCol : CellOf(Range::Walk).lowCol;
    HalfTexts half;
    for (int row = 0; row < 4; ++row) {
        half[row][0] = grid.TextMatrix(row + 1, firstCol);
        half[row][1] = grid.TextMatrix(row + 1, firstCol + 1);
    }
    return half;
}

// Compares the name part of the first entry of the now-batting list with the visiting and home
// pitcher captions on the roster form.
bool AtBat::PitcherIsBatting() const {
    Program& p = m_program;
    const std::string name = lineups::NamePart(p.forms.Get<shell::Main>().lb_NowBatting.List(0));
    if (name.empty()) return false;  // nobody is being set up
    const teams::PlayerDataForm& rosters = p.forms.Get<teams::PlayerDataForm>();
    return name == rosters.lbl_VisPitcher.Caption.get() || name == rosters.lbl_HomePitcher.Caption.get();
}

// Passes each listed box through Guarded in place: Text1 boxes for the batter, Text2 boxes for the
// pitcher.
void AtBat::ZeroGuard(Card card) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    auto guard = [](forms::TextBox& box) { box.Text = Guarded(box.Text); };
    if (card == Card::Batter) {
        for (int i : kBatterGuardedBoxes) guard(m.Text1[i]);
    } else {
        for (int i : kPitcherGuardedBoxes) guard(m.Text2[i]);
    }
}

// Box 0 is not checked. The first box that BatterBoxRead marks as read but that holds no text
// colours the controls panel and stops here, before any box is guarded or the card rebuilt.
void AtBat::CalcBatterCardData() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    for (int i = 1; i < kDataCardBoxes; ++i) {
        if (BatterBoxRead(i) && m.Text1[i].Text.get().empty()) {
            m.pbx_Controls.BackColor = kBlankBoxPanelColour;
            return;
        }
    }
    ZeroGuard(Card::Batter);
    BuildBatterCard(/*withPitcherSplits=*/true);
}

void AtBat::BuildBatterCard(bool withPitcherSplits) {
    Vars& v = m_program.vars;
    shell::Main& m = m_program.forms.Get<shell::Main>();
    // Narrowed to float; this is the average passed to BatterNoHits below.
    v.BatterAverage = static_cast<float>(v.BatterVsRight);

    const BatterHitHalf hits = BatterHits(v.BatterHits, v.BatterDoubles, v.BatterTriples, v.BatterHomers);
    v.BatterDoubleShare = hits.doubleShare;
    v.BatterTripleShare = hits.tripleShare;
    v.BatterHomerShare = hits.homerShare;
    v.BatterSingleShare = hits.singleShare;
    v.BatterDoublePermille = hits.doublePermille;
    v.BatterTriplePermille = hits.triplePermille;
    v.BatterHomerPermille = hits.homerPermille;
    v.BatterSinglePermille = hits.singlePermille;
    WriteHalf(Card::Batter, CellOf(Range::Single).lowCol, hits.cells, /*skipFirstLow=*/true);
    // A pitcher at bat shows the fixed splits; the rebuild at resolution uses his own line.
    const bool pitcherSplits = withPitcherSplits && PitcherIsBatting();
    if (pitcherSplits)
        WriteHalf(Card::Batter, CellOf(Range::Single).lowCol, FixedHalf(kBattingPitcherHits), false);

    const NoHitHalf noHits =
        BatterNoHits(basic::Val(m.Text1[kBoxAtBats].Text.get()), basic::Val(m.Text1[kBoxWalks].Text.get()),
                     basic::Val(m.Text1[kBoxStrikeouts].Text.get()), v.BatterAverage);
    v.BatterStrikeoutRate = noHits.strikeoutRate;
    v.BatterWalkRate = noHits.walkRate;
    v.BatterOutRate = noHits.outRate;
    v.BatterStrikeoutPermille = noHits.strikeoutPermille;
    v.BatterWalkPermille = noHits.walkPermille;
    v.BatterOutPermille = noHits.outPermille;
    WriteHalf(Card::Batter, CellOf(Range::Walk).lowCol, noHits.cells, false);
    if (pitcherSplits)
        WriteHalf(Card::Batter, CellOf(Range::Walk).lowCol, FixedHalf(kBattingPitcherNoHits), false);
}

// Unlike the batter's build, nothing checks for blank boxes. The boxes are guarded before Val
// reads them, and the no-hit half uses whatever PitcherHitRate the variables already hold.
void AtBat::CalcPitcherCardData() {
    Vars& v = m_program.vars;
    shell::Main& m = m_program.forms.Get<shell::Main>();
    ZeroGuard(Card::Pitcher);
    WriteHalf(Card::Pitcher, CellOf(Range::Single).lowCol, PitcherHitHalf(), false);
    const NoHitHalf noHits = PitcherNoHits(
        basic::Val(m.Text2[kBoxPitcherFaced].Text.get()), basic::Val(m.Text2[kBoxPitcherWalks].Text.get()),
        basic::Val(m.Text2[kBoxPitcherStrikeouts].Text.get()), v.PitcherHitRate);
    v.PitcherStrikeoutRate = noHits.strikeoutRate;
    v.PitcherWalkRate = noHits.walkRate;
    v.PitcherOutRate = noHits.outRate;
    v.PitcherStrikeoutPermille = noHits.strikeoutPermille;
    v.PitcherWalkPermille = noHits.walkPermille;
    v.PitcherOutPermille = noHits.outPermille;
    WriteHalf(Card::Pitcher, CellOf(Range::Walk).lowCol, noHits.cells, false);
}

// Each grid has one fixed header row and no fixed column. Columns 0 and 4 hold the labels, 1–2 and
// 5–6 the Lo/Hi numbers, and column 3 is the narrow spacer between the two halves.
void AtBat::RangeData() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    for (int card : {0, 1}) {
        forms::FlexGrid& grid = m.MSFlexGrid1[card];
        grid.Rows = kCardRows;
        grid.Cols = kCardCols;
        grid.FixedRows = 1;
        grid.FixedCols = 0;
        grid.LeftCol = 0;  // no fixed column: the labels column scrolls, and shows first
        for (int row = 0; row < kCardRows - 1; ++row) grid.SetRowHeight(row, kCardRowHeight);
        // The last row gets height 0, so it never shows.
        grid.SetRowHeight(kCardRows - 1, 0);
        for (int col = 0; col < kCardCols; ++col)
            grid.SetColWidth(col, col == 3 ? kCardSpacerWidth : kCardColWidth);
        grid.FontSize = kCardFontSize;
        grid.ForeColor = kCardNumberColour;
        grid.Width = kCardGridWidth;
        grid.Height = kCardGridHeight;
        m.Picture5[card].Width = kCardPictureWidth;
        m.Picture5[card].Height = kCardPictureHeight;
        m.fra_RangeData[card].Width = kCardFrameWidth;
        m.fra_RangeData[card].Height = kCardFrameHeight;

        for (int col : {1, 5}) {
            grid.SetTextMatrix(0, col, "Lo");
            grid.SetTextMatrix(0, col + 1, "Hi");
        }
        for (int row = 1; row <= 4; ++row) {
            grid.SetTextMatrix(row, 0, std::string(kHitLabels[row - 1]));
            grid.SetTextMatrix(row, 4, std::string(kNoHitLabels[row - 1]));
            for (int col : {1, 2, 5, 6}) grid.SetTextMatrix(row, col, "0");
        }
        // A cell's colour is set through the current Row and Col, so each label cell is selected
        // before its colour is written.
        for (int col : {0, 4}) {
            for (int row = 1; row < kCardRows; ++row) {
                grid.Row = row;
                grid.Col = col;
                grid.CellForeColor = kCardLabelColour;
            }
        }
    }
    LoadDieFaces();
}

void AtBat::LoadDieFaces() {
    // The faces are pictures of the program folder; a face that will not load stays blank and the
    // die still rolls (its value is what counts).
    Program& p = m_program;
    p.forms.Get<shell::Main>().img_RedDie.ForEach([&](forms::Image& face, int i) {
        // ForEach's index starts at 0, so face i loads the file numbered i+1.
        const std::string name =
            std::string(kDieFacePrefix) + std::to_string(i + 1) + std::string(kDieFaceSuffix);
        const std::string file = p.services.folder.Join(name).string();
        if (p.services.pictures.CanLoad(file)) face.Picture = file;
    });
}

// Only the batter's numbers are zeroed; the pitcher's stay. Every cell of both grids, header and
// labels included, goes back to background 0, which clears the marks Highlight left.
void AtBat::RangeDataResetBatter() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    forms::FlexGrid& batter = m.MSFlexGrid1[0];
    for (int row = 1; row <= 4; ++row) {
        for (int col : {1, 2, 5, 6}) batter.SetTextMatrix(row, col, "0");
    }
    for (int card : {0, 1}) {
        forms::FlexGrid& grid = m.MSFlexGrid1[card];
        for (int row = 0; row < grid.Rows; ++row) {
            for (int col = 0; col < grid.Cols; ++col) {
                grid.Row = row;
                grid.Col = col;
                grid.CellBackColor = 0;  // the grid's own black
            }
        }
    }
}

// Selects the range's row and its label column. Strikeout, Groundout and Flyout take
// kHighlightOut, and every other range takes CardUsedColour.
void AtBat::Highlight(Card card, Range range) {
    forms::FlexGrid& grid = Grid(card);
    const RangeCell cell = CellOf(range);
    grid.Row = cell.row;
    grid.Col = cell.labelCol;
    const bool out = range == Range::Strikeout || range == Range::Groundout || range == Range::Flyout;
    grid.CellBackColor = out ? kHighlightOut : CardUsedColour;
}

// Runs under Trap, so an error is reported under the kText1Change code instead of escaping.
// Nothing is reformatted while the game-in-progress box reads 0; otherwise every patterned box is
// rewritten through its own cache, not just the one that changed.
void AtBat::Text1_Change() {
    basic::Trap(m_program.errorReport, Code(codes::kText1Change), [&] {
        Program& p = m_program;
        if (basic::Val(p.forms.Get<Main_ctrls>().tb_GameInProgress.Text.get()) == 0) return;
        shell::Main& m = p.forms.Get<shell::Main>();
        for (std::size_t i = 0; i < kBatterBoxPatterns.size(); ++i) {
            const BoxPattern& box = kBatterBoxPatterns[i];
            m.Text1[box.box].Text = m_batterBoxes[i].Of(m.Text1[box.box].Text.get(), box.pattern);
        }
    });
}

// Formats only when nothing is cached or the text differs from the last one asked. The result is
// built in a local before the cache is touched, so the stored text and result change together; for
// example, Of("12", p) called twice formats once and returns the same string both times.
std::string AtBat::BoxFormat::Of(const std::string& text, std::string_view pattern) {
    if (!m_known || text != m_text) {
        // A text that does not format (an overflowing number) raises as before and is not kept.
        std::string formatted = basic::Format(basic::Val(text), pattern);
        m_text = text;
        m_formatted = std::move(formatted);
        m_known = true;
    }
    return m_formatted;
}

// The same rewrite for the pitcher boxes, reported under kText2Change, with no game-in-progress
// check.
void AtBat::Text2_Change() {
    basic::Trap(m_program.errorReport, Code(codes::kText2Change), [&] {
        shell::Main& m = m_program.forms.Get<shell::Main>();
        for (std::size_t i = 0; i < kPitcherBoxPatterns.size(); ++i) {
            const BoxPattern& box = kPitcherBoxPatterns[i];
            m.Text2[box.box].Text = m_pitcherBoxes[i].Of(m.Text2[box.box].Text.get(), box.pattern);
        }
    });
}

}  // namespace atbat
