// Player cards and at-bat resolution: the batter's and the pitcher's range cards, the data card
// boxes, the card die and the two rolls with their animations, and the resolution of every plate
// appearance on the card the die chose.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "atbat/Cards.h"
#include "atbat/Tables.h"

class Program;

namespace forms {
class FlexGrid;
}  // namespace forms

namespace atbat {

// The two cards a plate appearance can be decided on.
enum class Card { Batter, Pitcher };

// The procedures of the game screen that build, show and use the range cards. The game screen
// binds its die, number, data card and pitch events to the ones below.
class AtBat {
  public:
    explicit AtBat(Program& program) : m_program(program) {}
    AtBat(const AtBat&) = delete;
    AtBat& operator=(const AtBat&) = delete;

    // --- Range cards ---
    void CalcBatterCardData();
    void CalcPitcherCardData();
    // Lays out both card grids, once at start-up; also puts the die faces in place.
    void RangeData();
    // Before each plate appearance: the batter's numbers back to "0", no label lit on either card.
    void RangeDataResetBatter();

    // --- Data card boxes (change events of Text1 and Text2) ---
    void Text1_Change();
    void Text2_Change();

    // --- Card die and the two rolls ---
    // The die and the numbers as a plate appearance starts from them, whatever rolled before:
    // neither animation runs, the die reads "0" with no face shown, both numbers are hidden and
    // read "0000", and their frame takes no click. "Next Up...", New Game and Load Game start here.
    void RollsAtRest();
    void img_RedDie_Click();
    void tmrDieRoll_Timer();
    void tmrDice1_Timer();

    // --- At-bat start and card choice ---
    void BeginAtBat();
    void Start();
    void Die_Roll();
    void Batter_Stats();
    void Pitcher_Stats();

    // --- The lit label of the result on each card ---
    // Marks the range's label cell on the card, red for an out; the marks stay until the reset.
    void Highlight(Card card, Range range);

  private:
    // Card builds and display.
    void BuildBatterCard(bool withPitcherSplits);
    void WriteHalf(Card card, int firstCol, const HalfTexts& half, bool skipFirstLow);
    HalfTexts ReadHalf(Card card, bool hits) const;
    forms::FlexGrid& Grid(Card card) const;
    bool PitcherIsBatting() const;
    void ZeroGuard(Card card);
    void LoadDieFaces();

    // Resolution (Batter_Stats2 and Pitcher_Stats2 are the twins of one procedure).
    void Batter_Stats2() { Stats2(Card::Batter); }
    void Pitcher_Stats2() { Stats2(Card::Pitcher); }
    void Stats2(Card card);
    void HitType(Card card, bool hitAndRun);
    void NoHitResult(Card card);
    void OutInPlay(Card card);
    void WalkMoves(Card card);

    // Play calls.
    bool HitAndRunFails(Card card);
    void SqueezeBunt();
    void SacrificeBunt(Card card);
    void CloseBunt(bool batterSingled);

    // Shared steps.
    std::string& ResultColour(Card card);
    int Draw(int k);
    int Bases() const;
    void SetBases(int mask);
    void MoveQueue(const QueueMoves& moves);
    void ShowQueueOnLabels();
    void AddPitcherOwnedRunner();
    void AppendTickerLine(std::string_view line);
    bool Autoplay() const;

    // Format(Val(text), pattern) of one data card box, kept for the last text it was asked of: every
    // change of a box reformats every box, dozens of times as a card fills.
    class BoxFormat {
      public:
        std::string Of(const std::string& text, std::string_view pattern);

      private:
        bool m_known = false;
        std::string m_text;
        std::string m_formatted;
    };

    Program& m_program;
    std::array<BoxFormat, kBatterBoxPatterns.size()> m_batterBoxes;
    std::array<BoxFormat, kPitcherBoxPatterns.size()> m_pitcherBoxes;
};

}  // namespace atbat
