/*
 * Turns random draws into season statistics. EraOf blends a year-keyed table of league factors;
 * RandomBatter and RandomPitcher draw talents, Aged bends them for age, and the Make*Line
 * functions expand one season's talent and playing time into counting stats and left/right split
 * averages. Every value comes from the caller's Rng in a fixed order, so adding, removing or
 * reordering a draw in any function shifts every later value taken from that generator.
 */
#include "sampledata/SeasonLines.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace sampledata {

namespace {

// Seasons between two anchors are interpolated; the schedule grew from 154 to 162 games in 1961.
struct EraAnchor {
    int year;
    Era era;
};
// EraOf's search needs these anchors sorted by ascending year.
constexpr std::array<EraAnchor, 9> kEras = {{
    //     average runs  power  K     steals CG    saves fielding games
    {1920, {1.04, 1.10, 0.55, 0.62, 1.00, 0.50, 6, -0.012, 154}},
    {1930, {1.08, 1.22, 0.80, 0.68, 0.55, 0.45, 8, -0.008, 154}},
    {1942, {0.98, 0.95, 0.75, 0.72, 0.55, 0.40, 10, -0.005, 154}},
    {1950, {1.00, 1.05, 1.00, 0.80, 0.40, 0.33, 12, -0.003, 154}},
    {1961, {1.00, 1.02, 1.10, 0.92, 0.55, 0.25, 18, 0.000, 162}},
    {1968, {0.92, 0.80, 0.85, 1.02, 0.75, 0.22, 22, 0.000, 162}},
    {1975, {0.97, 0.93, 0.90, 0.93, 0.95, 0.20, 26, 0.002, 162}},
    {1987, {1.00, 1.02, 1.15, 1.05, 1.25, 0.10, 32, 0.004, 162}},
    {1995, {1.01, 1.05, 1.12, 1.08, 1.05, 0.06, 36, 0.005, 162}},
}};
constexpr int kFirst162GameSeason = 1961;

// What a regular at each position does in the field per game, and how surely.
struct FieldingNorm {
    double putouts, assists, fpct, fpctSpread;
};
// Per-game putouts and assists, the centre of the fielding percentage, and how far a glove of -1
// to 1 moves it. A DH makes no plays and fields perfectly.
constexpr FieldingNorm Norm(Position position) {
    switch (position) {
        case Position::C:
            return {6.0, 0.80, 0.984, 0.008};
        case Position::First:
            return {8.8, 0.65, 0.990, 0.004};
        case Position::Second:
            return {2.3, 3.00, 0.977, 0.010};
        case Position::Third:
            return {1.0, 2.10, 0.952, 0.015};
        case Position::Short:
            return {2.0, 3.10, 0.958, 0.014};
        case Position::Left:
            return {1.9, 0.08, 0.973, 0.012};
        case Position::Center:
            return {2.6, 0.08, 0.978, 0.010};
        case Position::Right:
            return {1.9, 0.10, 0.972, 0.012};
        case Position::DH:
            return {0.0, 0.00, 1.000, 0.000};
        case Position::P:
            return {0.7, 1.40, 0.955, 0.030};  // per nine innings
    }
    // Reached only for a value outside the enum's listed members.
    return {};
}

// Rounds half away from zero by truncating after the shift: Round(2.5) is 3, Round(-2.5) is -3.
int Round(double x) { return static_cast<int>(x < 0 ? x - 0.5 : x + 0.5); }
int NonNegative(double x) { return std::max(0, Round(x)); }
double Clamp(double x, double lo, double hi) { return std::min(hi, std::max(lo, x)); }
// Keeps three decimals: 0.2876 becomes 288 / 1000 = 0.288.
double Thousandths(double x) { return Round(x * 1000.0) / 1000.0; }

// A count of `n` trials with chance `p`, approximately binomial.
int Binomial(Rng& rng, double n, double p) {
    const double mean = n * p;
    double variance = mean * (1.0 - p);
    if (variance < 0) variance = 0;
    // Square root by Newton's method keeps the draws free of library maths.
    double sd = variance > 1 ? variance / 2 : 1;
    for (int i = 0; i < 30; ++i) sd = 0.5 * (sd + variance / sd);
    return Round(Clamp(mean + rng.Normal() * sd, 0, n));
}

// The averages against either hand around the season's average: the favoured side is the hand
// opposite his own, which he meets less often.
void Split(Rng& rng, char side, double average, double platoon, double& vsLeft, double& vsRight) {
    const double noise = 0.008;
    if (side == 'L') {
        vsLeft = average - 0.7 * platoon + rng.Normal() * noise;
        vsRight = average + 0.3 * platoon + rng.Normal() * noise / 2;
    } else if (side == 'R') {
        vsLeft = average + 0.7 * platoon + rng.Normal() * noise;
        vsRight = average - 0.3 * platoon + rng.Normal() * noise / 2;
    } else {
        vsLeft = average + rng.Normal() * noise;
        vsRight = average + rng.Normal() * noise / 2;
    }
    vsLeft = Thousandths(Clamp(vsLeft, 0, 1));
    vsRight = Thousandths(Clamp(vsRight, 0, 1));
}

// 58% right, 30% left, 12% both.
char BattingSide(Rng& rng) {
    const double x = rng.Unit();
    return x < 0.58 ? 'R' : x < 0.88 ? 'L' : 'B';
}

}  // namespace

// Gives an empty string for a value outside the listed members.
const char* PositionCode(Position position) {
    switch (position) {
        case Position::C:
            return "C";
        case Position::First:
            return "1B";
        case Position::Second:
            return "2B";
        case Position::Third:
            return "3B";
        case Position::Short:
            return "SS";
        case Position::Left:
            return "LF";
        case Position::Center:
            return "CF";
        case Position::Right:
            return "RF";
        case Position::DH:
            return "DH";
        case Position::P:
            return "P";
    }
    return "";
}

// Years before the first anchor or after the last take that anchor's factors. Otherwise the loop
// stops at the first anchor not earlier than the year, and each factor is interpolated linearly:
// 1925 lies halfway between 1920 and 1930, so average is (1.04 + 1.08) / 2 = 1.06. An anchor year
// gives t = 1, which is exactly that anchor. Schedule length is not interpolated but switches at
// 1961.
Era EraOf(int year) {
    if (year <= kEras.front().year) return kEras.front().era;
    if (year >= kEras.back().year) return kEras.back().era;
    std::size_t i = 1;
    while (kEras[i].year < year) ++i;
    const Era& a = kEras[i - 1].era;
    const Era& b = kEras[i].era;
    const double t = static_cast<double>(year - kEras[i - 1].year) / (kEras[i].year - kEras[i - 1].year);
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return Era{mix(a.average, b.average),
               mix(a.runs, b.runs),
               mix(a.power, b.power),
               mix(a.strikeouts, b.strikeouts),
               mix(a.steals, b.steals),
               mix(a.completeGames, b.completeGames),
               mix(a.closerSaves, b.closerSaves),
               mix(a.fielding, b.fielding),
               year >= kFirst162GameSeason ? 162 : 154};
}

// Each trait is a normal draw around a position-dependent mean, clamped to a plausible range.
// Strikeout rate rises with power: a slugger's power centre of 0.13 gives a whiff centre of 0.155.
BatterSkill RandomBatter(Rng& rng, Position position) {
    // Corner men and outfielders hit for power; middle infielders and catchers field first.
    const bool slugger = position == Position::First || position == Position::Left ||
                         position == Position::Right || position == Position::DH;
    const bool glove = position == Position::C || position == Position::Short || position == Position::Second;
    BatterSkill s;
    s.contact = Clamp(rng.Normal(glove ? 0.255 : 0.268, 0.020), 0.205, 0.335);
    s.power = Clamp(rng.Normal(slugger ? 0.13 : glove ? 0.05 : 0.09, 0.035), 0.005, 0.30);
    s.gap = Clamp(rng.Normal(0.18, 0.03), 0.10, 0.28);
    s.eye = Clamp(rng.Normal(0.085, 0.022), 0.035, 0.17);
    s.whiff = Clamp(rng.Normal(0.09 + 0.5 * s.power, 0.025), 0.04, 0.30);
    s.speed =
        Clamp(rng.Normal(position == Position::Center || position == Position::Short ? 0.6 : 0.4, 0.2), 0, 1);
    s.glove = Clamp(rng.Normal(0, 0.45), -1, 1);
    s.platoon = Clamp(rng.Normal(0.030, 0.012), 0.005, 0.070);
    s.bats = BattingSide(rng);
    // Catchers and infielders other than the first baseman throw right-handed.
    const bool mustThrowRight = position == Position::C || position == Position::Second ||
                                position == Position::Third || position == Position::Short;
    // Chance is drawn only for a left-handed batter at a position free to throw left, so the
    // number of draws per batter varies. Switch hitters always throw right.
    s.throws = !mustThrowRight && s.bats == 'L' && rng.Chance(0.6) ? 'L' : 'R';
    return s;
}

// The hitting traits are drawn independently of the pitcher's skill; only his glove and sides are
// carried over.
BatterSkill PitcherAsBatter(Rng& rng, const PitcherSkill& pitcher) {
    BatterSkill s;
    s.contact = Clamp(rng.Normal(0.150, 0.030), 0.070, 0.240);
    s.power = Clamp(rng.Normal(0.02, 0.015), 0, 0.08);
    s.gap = Clamp(rng.Normal(0.12, 0.03), 0.05, 0.2);
    s.eye = Clamp(rng.Normal(0.04, 0.015), 0.01, 0.08);
    s.whiff = Clamp(rng.Normal(0.32, 0.06), 0.15, 0.5);
    s.speed = Clamp(rng.Normal(0.2, 0.1), 0, 0.6);
    s.glove = pitcher.glove;
    s.platoon = 0.02;
    s.bats = pitcher.bats;
    s.throws = pitcher.throws;
    return s;
}

// Strikeout, walk and home-run centres move with the drawn ERA: an ERA of 3.15 gives centres of
// 6.44 strikeouts, 2.88 walks and 0.73 homers per nine.
PitcherSkill RandomPitcher(Rng& rng) {
    PitcherSkill s;
    s.era = Clamp(rng.Normal(3.95, 0.55), 2.40, 5.80);
    // Better pitchers strike out more and walk fewer.
    s.strikeouts = Clamp(rng.Normal(5.8 - 0.8 * (s.era - 3.95), 1.1), 2.5, 10.5);
    s.walks = Clamp(rng.Normal(3.2 + 0.4 * (s.era - 3.95), 0.6), 1.4, 5.5);
    s.homers = Clamp(rng.Normal(0.85 + 0.15 * (s.era - 3.95), 0.18), 0.3, 1.6);
    s.platoon = Clamp(rng.Normal(0.025, 0.010), 0.0, 0.06);
    s.glove = Clamp(rng.Normal(0, 0.45), -1, 1);
    s.throws = rng.Chance(0.28) ? 'L' : 'R';
    // 5% switch hitters; of the rest, 85% bat on their throwing side. The later Chance calls are
    // drawn only when the earlier ones fail.
    s.bats = rng.Chance(0.05) ? 'B' : (rng.Chance(0.85) ? s.throws : (s.throws == 'L' ? 'R' : 'L'));
    return s;
}

// `form` falls with the square of the distance from 28. Contact loses half as much as power: at 38
// contact is ×0.89 and power ×0.78. Speed loses 4% of itself per year past 27, so at 32 it is
// ×0.80. Contact and power are not clamped afterwards.
BatterSkill Aged(const BatterSkill& skill, int age) {
    const double d = age - 28;
    const double form = -0.0022 * d * d;  // 0 at the peak, -0.08 at 22, -0.22 at 38
    BatterSkill s = skill;
    s.contact *= 1.0 + 0.5 * form;
    s.power *= 1.0 + form;
    s.speed = Clamp(s.speed * (1.0 - 0.04 * std::max(0, age - 27)), 0, 1);
    return s;
}

// ERA rises and strikeouts fall with the square of the distance from 28: at 34, d = 6, ERA is
// ×1.054 and strikeouts ×0.964.
PitcherSkill Aged(const PitcherSkill& skill, int age) {
    const double d = age - 28;
    PitcherSkill s = skill;
    s.era *= 1.0 + 0.0015 * d * d;
    s.strikeouts *= 1.0 - 0.001 * d * d;
    return s;
}

// A zero denominator gives 0 rather than dividing.
double BattingLine::Obp() const {
    const int denominator = ab + bb + hbp + sf;
    return denominator > 0 ? static_cast<double>(h + bb + hbp) / denominator : 0.0;
}

// No chances gives 0, not 1.
double FieldingLine::Fpct() const {
    const int chances = po + a + e;
    return chances > 0 ? static_cast<double>(po + a) / chances : 0.0;
}

// Hits are drawn on at-bats; home runs, triples and doubles are each drawn on the hits
// independently, so their total can exceed hits, and the block below trims it.
BattingLine MakeBattingLine(Rng& rng, const BatterSkill& skill, int atBats, bool regular, const Era& era) {
    BattingLine line;
    line.ab = std::max(0, atBats);
    const double ab = line.ab;
    line.h = Binomial(rng, ab, Clamp(skill.contact * era.average, 0.05, 0.4));
    const double hits = line.h;
    line.hr = Binomial(rng, hits, Clamp(skill.power * era.power, 0, 0.4));
    line.triples = Binomial(rng, hits, 0.008 + 0.035 * skill.speed);
    line.doubles = Binomial(rng, hits, skill.gap);
    const int extra = line.hr + line.triples + line.doubles;
    // Doubles give way first, then triples. With 10 hits, 3 homers, 2 triples and 7 doubles, extra
    // is 12: doubles drop to 5, and triples stay at min(2, 10 - 3 - 5) = 2. Home runs cannot
    // exceed hits because Binomial clamps to its trials.
    if (extra > line.h) {
        line.doubles = std::max(0, line.doubles - (extra - line.h));
        line.triples = std::min(line.triples, line.h - line.hr - line.doubles);
    }
    const int singles = line.h - line.hr - line.triples - line.doubles;

    // `eye` is per plate appearance, so walks per at-bat is eye / (1 - eye): 0.085 gives about
    // 0.093, or 46 walks in 500 at-bats.
    line.bb = NonNegative(ab * skill.eye / (1.0 - skill.eye) * (1.0 + 0.1 * rng.Normal()));
    line.so = std::min(line.ab, NonNegative(ab * skill.whiff * era.strikeouts * (1.0 + 0.1 * rng.Normal())));
    line.hbp = NonNegative(ab * 0.006 * (1.0 + 0.6 * rng.Normal()));
    line.sf = NonNegative(ab * 0.007 * (1.0 + 0.5 * rng.Normal()));

    const double onFirst = singles + line.bb + line.hbp;
    // Attempts grow with the cube of speed, so fast runners steal far more: speed 0.5 gives 0.125
    // × 0.45, about 5.6% of times on first, before the era factor.
    const double attempts = skill.speed * skill.speed * skill.speed * 0.45 * onFirst * era.steals;
    line.sb = NonNegative(attempts * (0.55 + 0.25 * skill.speed));
    // Caught stealing is the rounded attempts left over after the steals, never negative.
    line.cs = std::max(0, Round(attempts) - line.sb);

    line.r = NonNegative(0.28 * (line.h - line.hr) + 0.30 * line.bb + line.hr + 0.25 * line.sb +
                         2.0 * rng.Normal());
    line.rbi = NonNegative(0.16 * singles + 0.30 * (line.doubles + line.triples) + 1.55 * line.hr +
                           0.05 * ab + 3.0 * rng.Normal());

    // Regulars bat about four times a game; bench players often come in late or pinch-hit.
    const double perGame = regular ? rng.Uniform(3.75, 4.15) : rng.Uniform(2.2, 3.0);
    // 560 at-bats at 4.0 a game gives 140 games. Any at-bat means at least one game, and games
    // never exceed the schedule.
    line.g = std::clamp(Round(ab / perGame), line.ab > 0 ? 1 : 0, era.games);

    // The splits centre on the average of the hits actually drawn, so they agree with the line.
    const double average = line.ab > 0 ? hits / ab : 0.0;
    Split(rng, skill.bats, average, skill.platoon, line.vsLeft, line.vsRight);
    return line;
}

// Errors are set so that (po + a) / (po + a + e) lands near the target percentage: 300 chances
// made at .970 gives 300 × 0.03 / 0.97, about 9 errors, before noise.
FieldingLine MakeFieldingLine(Rng& rng, Position position, int games, double glove, const Era& era) {
    const FieldingNorm norm = Norm(position);
    FieldingLine line;
    line.position = position;
    line.g = games;
    line.po = NonNegative(games * norm.putouts * (1.0 + 0.1 * rng.Normal()));
    line.a = NonNegative(games * norm.assists * (1.0 + 0.15 * rng.Normal()));
    const double fpct = Clamp(norm.fpct + norm.fpctSpread * glove + era.fielding, 0.85, 0.999);
    line.e = NonNegative((line.po + line.a) * (1.0 - fpct) / fpct + 1.2 * rng.Normal());
    return line;
}

// Putouts and assists scale with innings pitched (ipouts / 27 is games of nine innings), not with
// appearances.
FieldingLine MakePitcherFielding(Rng& rng, const PitchingLine& pitching, double glove, const Era& era) {
    const FieldingNorm norm = Norm(Position::P);
    const double nines = pitching.ipouts / 27.0;
    FieldingLine line;
    line.position = Position::P;
    line.g = pitching.g;
    // Every pitcher covers first or takes a bunt now and then.
    line.po = std::max(1, NonNegative(nines * norm.putouts * (1.0 + 0.2 * rng.Normal())));
    line.a = NonNegative(nines * norm.assists * (1.0 + 0.2 * rng.Normal()));
    const double fpct = Clamp(norm.fpct + norm.fpctSpread * glove + era.fielding, 0.85, 1.0);
    line.e = NonNegative((line.po + line.a) * (1.0 - fpct) / fpct + 0.8 * rng.Normal());
    return line;
}

// The schedule factor stretches starts and appearances for the longer seasons: 162 / 154 is about
// 1.052.
PitchingLine MakePitchingLine(Rng& rng, const PitcherSkill& skill, PitcherRole role, const Era& era) {
    PitchingLine line;
    const double schedule = era.games / 154.0;
    if (role == PitcherRole::Starter) {
        line.gs = Round(rng.Range(24, 36) * schedule);
        line.g = line.gs + rng.Range(0, 6);
        // Innings per start rise with the era's complete-game share: 1920's 0.50 puts the centre
        // at 7.6 innings.
        const double inningsPerStart = Clamp(6.1 + 3.0 * era.completeGames + 0.4 * rng.Normal(), 4.5, 8.5);
        line.ipouts = Round(line.gs * inningsPerStart * 3.0);
        const double quality = Clamp(1.0 + 0.3 * (3.95 - skill.era), 0.4, 1.6);
        // Better pitchers finish more of their starts, but complete games never exceed starts.
        line.cg = std::min(line.gs,
                           NonNegative(line.gs * era.completeGames * quality * (1.0 + 0.25 * rng.Normal())));
        line.sv = rng.Range(0, 2);
    } else {
        line.g = Round(rng.Range(28, 65) * schedule);
        line.gs = role == PitcherRole::Closer ? 0 : rng.Range(0, 4);
        // Each relief appearance is worth 1 to 1.8 innings, and each spot start 5 innings (15
        // outs).
        line.ipouts = Round((line.g - line.gs) * 3.0 * rng.Uniform(1.0, 1.8) + line.gs * 15.0);
        // The closer's saves land within ±25% of the era's figure; other relievers get 0 up to one
        // sixth of it, but at least 0 to 1.
        line.sv = role == PitcherRole::Closer ? NonNegative(era.closerSaves * rng.Uniform(0.75, 1.25))
                                              : rng.Range(0, std::max(1, Round(era.closerSaves / 6.0)));
    }
    const double innings = line.ipouts / 3.0;
    // The era's run factor scales the pitcher's neutral ERA before earned runs are drawn, with a
    // standard deviation of 12% of the mean.
    const double trueEra = skill.era * era.runs;
    line.er = NonNegative(trueEra * innings / 9.0 + 0.12 * trueEra * innings / 9.0 * rng.Normal());
    line.r = line.er + NonNegative(line.er * rng.Uniform(0.04, 0.14));
    const double hitsPerNine = 8.7 * era.average + 0.8 * (trueEra - 4.0);
    line.h = NonNegative(hitsPerNine * innings / 9.0 * (1.0 + 0.05 * rng.Normal()));
    line.bb = NonNegative(skill.walks * innings / 9.0 * (1.0 + 0.08 * rng.Normal()));
    line.so = NonNegative(skill.strikeouts * era.strikeouts * innings / 9.0 * (1.0 + 0.08 * rng.Normal()));
    line.hr =
        std::min(line.h, NonNegative(skill.homers * era.power * innings / 9.0 * (1.0 + 0.15 * rng.Normal())));
    const int hitBatters = NonNegative(innings * 0.03);
    line.bfp = line.ipouts + line.h + line.bb + hitBatters + NonNegative(innings * 0.03);
    // ERA is rounded to two decimals: 60 earned runs over 600 outs gives 60 × 27 / 600 = 2.70. No
    // outs gives 0.
    line.era = line.ipouts > 0 ? Round(line.er * 27.0 / line.ipouts * 100.0) / 100.0 : 0.0;

    // Averages allowed: at-bats faced are about the outs made plus the hits.
    const double atBatsFaced = line.ipouts * 0.96 + line.h;
    const double average = atBatsFaced > 0 ? line.h / atBatsFaced : 0.0;
    // A pitcher is stronger against batters of his own side, as a batter is against pitchers of
    // his: the same split with his throwing hand in place of a batting side.
    double vsLeft = 0, vsRight = 0;
    // RandomPitcher sets only 'L' or 'R' as the throwing hand, so every pitcher gets a platoon
    // shift.
    Split(rng, skill.throws, average, skill.platoon, vsLeft, vsRight);
    line.vsLeft = vsLeft;
    line.vsRight = vsRight;
    return line;
}

}  // namespace sampledata
