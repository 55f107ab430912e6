// Invented players and their season lines: batting, pitching and fielding, by era.
#pragma once

#include "sampledata/Rng.h"

namespace sampledata {

enum class Position { C, First, Second, Third, Short, Left, Center, Right, DH, P };

// The position code the databases store: "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "P".
const char* PositionCode(Position position);

// How a season's play differs from a neutral one: factors of 1 are a neutral season.
struct Era {
    double average;  // batting averages
    double runs;     // earned run averages
    double power;    // home runs
    double strikeouts;
    double steals;
    double completeGames;  // share of starts finished
    double closerSaves;    // saves of the best reliever
    double fielding;       // added to every fielding percentage
    int games;             // schedule length
};
Era EraOf(int year);

struct BatterSkill {
    double contact;  // batting average in a neutral season
    double power;    // share of hits that are home runs
    double gap;      // share of hits that are doubles
    double eye;      // walks per plate appearance
    double whiff;    // strikeouts per at-bat
    double speed;    // 0 to 1
    double glove;    // -1 to 1: fielding above or below his position's norm
    double platoon;  // gap between his averages against either hand
    char bats;       // 'L', 'R' or 'B' (both sides: a switch hitter)
    char throws;     // 'L' or 'R'
};

struct PitcherSkill {
    double era;         // earned run average in a neutral season
    double strikeouts;  // per nine innings
    double walks;       // per nine innings
    double homers;      // per nine innings
    double platoon;     // gap between the averages allowed to either hand
    double glove;
    char bats;
    char throws;
};

BatterSkill RandomBatter(Rng& rng, Position position);
// A pitcher at the plate: weak hitter, his own batting side.
BatterSkill PitcherAsBatter(Rng& rng, const PitcherSkill& pitcher);
PitcherSkill RandomPitcher(Rng& rng);

// Skills change with age: players peak in their late twenties.
BatterSkill Aged(const BatterSkill& skill, int age);
PitcherSkill Aged(const PitcherSkill& skill, int age);

struct BattingLine {
    int g = 0, ab = 0, r = 0, h = 0, doubles = 0, triples = 0, hr = 0, rbi = 0;
    int bb = 0, so = 0, sb = 0, cs = 0, hbp = 0, sf = 0;
    double vsLeft = 0, vsRight = 0;  // averages against left- and right-handed pitchers, 3 decimals

    double Obp() const;
};

struct FieldingLine {
    Position position = Position::P;
    int g = 0, po = 0, a = 0, e = 0;

    double Fpct() const;
};

struct PitchingLine {
    int g = 0, gs = 0, cg = 0, sv = 0, ipouts = 0, h = 0, r = 0, er = 0, hr = 0, bb = 0, so = 0, bfp = 0;
    double era = 0;                  // 2 decimals
    double vsLeft = 0, vsRight = 0;  // averages allowed to left- and right-handed batters, 3 decimals
};

// A season of `atBats` at-bats; `regular` players play most days, others come off the bench.
BattingLine MakeBattingLine(Rng& rng, const BatterSkill& skill, int atBats, bool regular, const Era& era);
FieldingLine MakeFieldingLine(Rng& rng, Position position, int games, double glove, const Era& era);
FieldingLine MakePitcherFielding(Rng& rng, const PitchingLine& pitching, double glove, const Era& era);

enum class PitcherRole { Starter, Closer, Reliever };
PitchingLine MakePitchingLine(Rng& rng, const PitcherSkill& skill, PitcherRole role, const Era& era);

}  // namespace sampledata
