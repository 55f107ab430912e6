#include "sampledata/GameDatabase.h"

#include <algorithm>
#include <set>

#include "platform/basic/Format.h"
#include "sampledata/DatabaseFile.h"
#include "sampledata/Names.h"
#include "sampledata/SeasonLines.h"

namespace sampledata {

namespace {

// Column types: counts INTEGER and rates REAL so the readers sort and sum them as numbers (the
// writers hand every value over as text, which these affinities turn back into numbers); text
// compares without regard to case, as the game's queries expect. No column is NOT NULL: the
// game's writers leave blank cells empty. The "_Totals" indexes hold every column the data and
// reports window sums per team and player, in its groups' order, so its aggregates read them alone;
// the line scores come newest game first, the visitor's row above the home team's, straight from
// BoxScores_GameID.
constexpr const char* kSchema = R"sql(
CREATE TABLE AllTeamsBatting (
    Player TEXT COLLATE NOCASE, Team TEXT COLLATE NOCASE, POS TEXT COLLATE NOCASE,
    G INTEGER, AB INTEGER, R INTEGER, h INTEGER, "DO" INTEGER, TR INTEGER, HR INTEGER, RBI INTEGER,
    BATS TEXT COLLATE NOCASE, BB INTEGER, SO INTEGER, SB INTEGER, CS INTEGER,
    OBP REAL, "VS-L" REAL, "vs-R" REAL, FPCT REAL);
CREATE INDEX AllTeamsBatting_Team ON AllTeamsBatting (Team);

CREATE TABLE AllTeamsPitching (
    Pitcher TEXT COLLATE NOCASE, Team TEXT COLLATE NOCASE, POS TEXT COLLATE NOCASE,
    "vs-R" REAL, ERA REAL, G INTEGER, GS INTEGER, CG INTEGER, ARM TEXT COLLATE NOCASE,
    SAV INTEGER, PA INTEGER, IP REAL, h INTEGER, R INTEGER, ER INTEGER, HR INTEGER,
    "VS-L" REAL, BB INTEGER, SO INTEGER, FPCT REAL);
CREATE INDEX AllTeamsPitching_Team ON AllTeamsPitching (Team);

CREATE TABLE TeamsColorsLogos (
    TeamName TEXT COLLATE NOCASE, LogoFile TEXT COLLATE NOCASE,
    HBackColor INTEGER, HFontColor INTEGER, VBackColor INTEGER, VFontColor INTEGER);
CREATE INDEX TeamsColorsLogos_TeamName ON TeamsColorsLogos (TeamName);

CREATE TABLE Batting (
    Batter TEXT COLLATE NOCASE, k INTEGER, BB INTEGER, "1B" INTEGER, "2B" INTEGER, "3B" INTEGER,
    HR INTEGER, SB INTEGER, RBI INTEGER, AB INTEGER, Team TEXT COLLATE NOCASE, GameID TEXT COLLATE NOCASE);
CREATE INDEX Batting_GameID ON Batting (GameID);
CREATE INDEX Batting_Team ON Batting (Team);
CREATE INDEX Batting_Batter ON Batting (Batter);
CREATE INDEX Batting_Totals ON Batting (Team, Batter, AB, "1B", "2B", "3B", HR, BB, k, SB, RBI);

CREATE TABLE Pitching (
    Pitcher TEXT COLLATE NOCASE, k INTEGER, BB INTEGER, Hits INTEGER, HR INTEGER, Runs INTEGER,
    IP REAL, Team TEXT COLLATE NOCASE, GameID TEXT COLLATE NOCASE);
CREATE INDEX Pitching_GameID ON Pitching (GameID);
CREATE INDEX Pitching_Team ON Pitching (Team);
CREATE INDEX Pitching_Pitcher ON Pitching (Pitcher);
CREATE INDEX Pitching_Totals ON Pitching (Team, Pitcher, k, BB, Hits, HR, Runs, IP);

CREATE TABLE BoxScores (
    Team TEXT COLLATE NOCASE,
    I1 INTEGER, I2 INTEGER, I3 INTEGER, I4 INTEGER, I5 INTEGER, I6 INTEGER, I7 INTEGER,
    I8 INTEGER, I9 INTEGER, I10 INTEGER, I11 INTEGER, I12 INTEGER, I13 INTEGER, I14 INTEGER,
    I15 INTEGER, I16 INTEGER, I17 INTEGER, I18 INTEGER, I19 INTEGER, I20 INTEGER,
    Runs INTEGER, Hits INTEGER, Errors INTEGER, Host TEXT COLLATE NOCASE, GameID TEXT COLLATE NOCASE);
CREATE INDEX BoxScores_GameID ON BoxScores (GameID DESC, Host);
CREATE UNIQUE INDEX BoxScores_GameID_Host ON BoxScores (GameID, Host);

CREATE TABLE WinLoss (Team TEXT COLLATE NOCASE, Win INTEGER, Loss INTEGER, WinPCT REAL);
CREATE INDEX WinLoss_Team ON WinLoss (Team);

CREATE TABLE Matchups (Matchup TEXT COLLATE NOCASE, Tally INTEGER);
CREATE INDEX Matchups_Matchup ON Matchups (Matchup);
)sql";

constexpr const char* kInsertBatter =
    "INSERT INTO AllTeamsBatting VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kInsertPitcher =
    "INSERT INTO AllTeamsPitching VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kInsertLooks =
    "INSERT INTO TeamsColorsLogos (TeamName, LogoFile, HBackColor, HFontColor) VALUES (?, ?, ?, ?)";

// The sample teams play one season of the late eighties.
constexpr int kSampleSeason = 1988;

// The starting nine, in the order their rows are written; the loader orders them by at-bats, and a
// regular always has more than any bench player so the nine are the lineup.
constexpr Position kStarters[] = {Position::C,      Position::First, Position::Second,
                                  Position::Third,  Position::Short, Position::Left,
                                  Position::Center, Position::Right, Position::DH};
constexpr Position kBench[] = {Position::C,     Position::First, Position::Second, Position::Third,
                               Position::Short, Position::Left,  Position::Center, Position::Right};
constexpr int kStartingPitchers = 5;
constexpr int kRelievers = 6;  // besides the closer
constexpr int kPitchersWhoBat = 2;

struct AtBatRange {
    int lo, hi;
};
constexpr AtBatRange kRegularAtBats{440, 630};
constexpr AtBatRange kBenchAtBats{45, 330};
constexpr AtBatRange kPitcherAtBats{15, 45};  // under 50: the game gives them fixed averages

std::string Rate(double value) { return basic::Format(value, ".000"); }
std::string TwoDecimals(double value) { return basic::Format(value, ".00"); }
db::Param Count(int value) { return std::int64_t{value}; }
db::Param Text(char c) { return std::string(1, c); }

class TeamWriter {
  public:
    TeamWriter(db::Database& database, Rng& rng)
        : m_batter(database.Prepare(kInsertBatter)),
          m_pitcher(database.Prepare(kInsertPitcher)),
          m_looks(database.Prepare(kInsertLooks)),
          m_rng(rng) {}

    void Write(const SampleTeam& team) {
        m_atBats.clear();
        m_outs.clear();
        m_team = team.name;
        const Era era = EraOf(kSampleSeason);

        for (const Position position : kStarters) AddBatter(position, kRegularAtBats, true, era);
        for (const Position position : kBench) AddBatter(position, kBenchAtBats, false, era);

        for (int i = 0; i < kStartingPitchers + 1 + kRelievers; ++i) {
            const PitcherRole role = i < kStartingPitchers    ? PitcherRole::Starter
                                     : i == kStartingPitchers ? PitcherRole::Closer
                                                              : PitcherRole::Reliever;
            const std::string name = NewName();
            const PitcherSkill skill = Aged(RandomPitcher(m_rng), m_rng.Range(22, 37));
            PitchingLine line = MakePitchingLine(m_rng, skill, role, era);
            while (!m_outs.insert(line.ipouts).second) line = MakePitchingLine(m_rng, skill, role, era);
            const FieldingLine fielding = MakePitcherFielding(m_rng, line, skill.glove, era);
            AddPitcherRow(name, skill, line, fielding);
            if (i < kPitchersWhoBat) {
                const BattingLine batting = MakeBattingLine(m_rng, PitcherAsBatter(m_rng, skill),
                                                            DistinctAtBats(kPitcherAtBats), false, era);
                AddBatterRow(name, "Pi", skill.bats, batting, fielding);
            }
        }

        m_looks.BindAll(
            {team.name, team.logoFile, std::int64_t{team.backColor}, std::int64_t{team.fontColor}});
        m_looks.Step();
        m_looks.Reset();
    }

  private:
    // A name no other player of the database has: names key every lookup in the game.
    std::string NewName() {
        for (;;) {
            std::string name = PlayerName(m_rng.Pick(FirstNames()), m_rng.Pick(LastNames()));
            if (m_names.insert(name).second) return name;
        }
    }

    int DistinctAtBats(AtBatRange range) {
        for (;;) {
            const int atBats = m_rng.Range(range.lo, range.hi);
            if (m_atBats.insert(atBats).second) return atBats;
        }
    }

    void AddBatter(Position position, AtBatRange atBats, bool regular, const Era& era) {
        const std::string name = NewName();
        const BatterSkill skill = Aged(RandomBatter(m_rng, position), m_rng.Range(22, 36));
        const BattingLine batting = MakeBattingLine(m_rng, skill, DistinctAtBats(atBats), regular, era);
        // A designated hitter's fielding percentage is that of the odd game he plays at first.
        const Position field = position == Position::DH ? Position::First : position;
        const int fieldGames =
            position == Position::DH ? m_rng.Range(8, 30) : batting.g * (regular ? 95 : 80) / 100;
        const FieldingLine fielding =
            MakeFieldingLine(m_rng, field, std::max(1, fieldGames), skill.glove, era);
        AddBatterRow(name, PositionCode(position), skill.bats, batting, fielding);
    }

    void AddBatterRow(const std::string& name, const std::string& position, char bats, const BattingLine& b,
                      const FieldingLine& fielding) {
        m_batter.BindAll(
            {name,         m_team,        position,         Count(b.g),       Count(b.ab),
             Count(b.r),   Count(b.h),    Count(b.doubles), Count(b.triples), Count(b.hr),
             Count(b.rbi), Text(bats),    Count(b.bb),      Count(b.so),      Count(b.sb),
             Count(b.cs),  Rate(b.Obp()), Rate(b.vsLeft),   Rate(b.vsRight),  Rate(fielding.Fpct())});
        m_batter.Step();
        m_batter.Reset();
    }

    void AddPitcherRow(const std::string& name, const PitcherSkill& skill, const PitchingLine& p,
                       const FieldingLine& fielding) {
        m_pitcher.BindAll({name,
                           m_team,
                           std::string("P"),
                           Rate(p.vsRight),
                           TwoDecimals(p.era),
                           Count(p.g),
                           Count(p.gs),
                           Count(p.cg),
                           Text(skill.throws),
                           Count(p.sv),
                           Count(p.bfp),
                           TwoDecimals(p.ipouts / 3.0),
                           Count(p.h),
                           Count(p.r),
                           Count(p.er),
                           Count(p.hr),
                           Rate(p.vsLeft),
                           Count(p.bb),
                           Count(p.so),
                           Rate(fielding.Fpct())});
        m_pitcher.Step();
        m_pitcher.Reset();
    }

    db::Statement m_batter;
    db::Statement m_pitcher;
    db::Statement m_looks;
    Rng& m_rng;
    std::string m_team;
    std::set<std::string> m_names;
    std::set<int> m_atBats;  // of the current team: its rows sort by at-bats without ties
    std::set<int> m_outs;    // of the current team: its pitchers sort by innings without ties
};

}  // namespace

const char* GameDatabaseSchema() { return kSchema; }

void WriteGameDatabase(const std::string& path, const std::vector<SampleTeam>& teams, std::uint64_t seed) {
    WriteDatabaseFile(path, [&](db::Database& database) {
        database.ExecuteScript(kSchema);
        Rng rng(seed);
        TeamWriter writer(database, rng);
        for (const SampleTeam& team : teams) writer.Write(team);
    });
}

}  // namespace sampledata
