/*
 * Builds the sample statistics database: the tables are created, a league is simulated season by
 * season with rows inserted as they are made, then the indexes and the builder's draw tables are
 * added. League keeps every player it ever creates in m_players and holds rosters and free agents
 * as indexes into it. Each season runs Offseason (except the first), then FillRoster and
 * PlaySeason for each franchise in play. One Rng seeded by the caller drives every draw, so the
 * same seed and history give the same rows.
 */
#include "sampledata/StatsDatabase.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "builder/BuilderQueries.h"
#include "platform/db/Database.h"
#include "sampledata/DatabaseFile.h"
#include "sampledata/Names.h"
#include "sampledata/SeasonLines.h"

namespace sampledata {

namespace {

// Columns in the order the builder's queries name them; the columns its joins name without a
// table live where each join finds them once: the counts in `Batting` and `Pitching`, the
// throwing arm in `Master`, the row number `ndx` in `Batting` and `Pitching`.
constexpr const char* kSchema = R"sql(
CREATE TABLE Master (
    playerID TEXT COLLATE NOCASE PRIMARY KEY, nameFirst TEXT COLLATE NOCASE,
    nameLast TEXT COLLATE NOCASE, bats TEXT COLLATE NOCASE, Throws TEXT COLLATE NOCASE);
CREATE TABLE Batting (
    playerID TEXT COLLATE NOCASE, yearID INTEGER, teamID TEXT COLLATE NOCASE,
    G INTEGER, SB INTEGER, CS INTEGER, HBP INTEGER, SF INTEGER,
    AB INTEGER, R INTEGER, H INTEGER, "2B" INTEGER, "3B" INTEGER, HR INTEGER, RBI INTEGER,
    BB INTEGER, SO INTEGER, ndx INTEGER PRIMARY KEY);
CREATE TABLE Pitching (
    playerID TEXT COLLATE NOCASE, yearID INTEGER, teamID TEXT COLLATE NOCASE, G INTEGER, GS INTEGER,
    ERA REAL, CG INTEGER, SV INTEGER, BFP INTEGER, IPouts INTEGER, H INTEGER, R INTEGER, ER INTEGER,
    HR INTEGER, BB INTEGER, SO INTEGER, ndx INTEGER PRIMARY KEY);
CREATE TABLE Fielding (
    playerID TEXT COLLATE NOCASE, yearID INTEGER, teamID TEXT COLLATE NOCASE, POS TEXT COLLATE NOCASE,
    PO INTEGER, A INTEGER, E INTEGER);
CREATE TABLE BatSplits (playerID TEXT COLLATE NOCASE, YEAR_ID INTEGER, vs_LHP REAL, vs_RHP REAL);
CREATE TABLE PitchSplits (playerID TEXT COLLATE NOCASE, YEAR_ID INTEGER, vs_LHB REAL, vs_RHB REAL);
)sql";

// Built once the rows are in: the lists of years and team ids, a team's season, a player's rows.
constexpr const char* kIndexes = R"sql(
CREATE INDEX Batting_Year_Team ON Batting (yearID, teamID);
CREATE INDEX Batting_Team ON Batting (teamID);
CREATE INDEX Batting_Player_Year ON Batting (playerID, yearID);
CREATE INDEX Pitching_Year_Team ON Pitching (yearID, teamID);
CREATE INDEX Pitching_Player_Year ON Pitching (playerID, yearID);
CREATE INDEX Fielding_Player_Year_Team ON Fielding (playerID, yearID, teamID);
CREATE INDEX Fielding_Year_Team ON Fielding (yearID, teamID);
CREATE UNIQUE INDEX BatSplits_Player_Year ON BatSplits (playerID, YEAR_ID);
CREATE UNIQUE INDEX PitchSplits_Player_Year ON PitchSplits (playerID, YEAR_ID);
)sql";

// One entry per franchise. A franchise plays from its first season on, and its team id changes
// from the season it moved.
struct Franchise {
    const char* city;  // for this table's reader; the database knows a franchise by its team id
    int firstSeason;   // 0: in the league from its first season
    const char* teamId;
    int movedIn = 0;  // the season it moved and took a new id; 0: never moved
    const char* newTeamId = nullptr;
};

// clang-format off
constexpr Franchise kFranchises[] = {
    {"Aldermoor",   0,    "ALD"},
    {"Brackenford", 0,    "BRF"},
    {"Copperhill",  0,    "CPH"},
    {"Dunvale",     0,    "DNV", 1958, "WBY"},  // moved to Westbury
    {"Eastmarch",   0,    "EMR"},
    {"Farrowby",    0,    "FRW"},
    {"Glenrock",    0,    "GLR"},
    {"Havenport",   0,    "HVP"},
    {"Ironbridge",  0,    "IRB"},
    {"Kestermoor",  0,    "KSM"},
    {"Lindenwood",  0,    "LWD"},
    {"Meadowlake",  0,    "MDL"},
    {"Oakvale",     1950, "OKV"},  // the first expansion
    {"Portsall",    1950, "PRS"},
    {"Riverbend",   1969, "RVB"},  // the second
    {"Silverton",   1969, "SLV"},
};
// clang-format on

constexpr Position kFieldPositions[] = {Position::C,     Position::First, Position::Second, Position::Third,
                                        Position::Short, Position::Left,  Position::Center, Position::Right};
// Eight field positions times two, five starters and six relievers make a 27-man roster.
constexpr int kPlayersPerPosition = 2;  // a regular and his backup
constexpr int kStartersPerStaff = 5;
constexpr int kRelieversPerStaff = 6;

// A position player's second position; a left-handed thrower takes the first, which suits him.
Position SecondPosition(Position position, bool throwsLeft, Rng& rng) {
    struct Pair {
        Position first, second;
    };
    Pair pair{Position::First, Position::Left};
    switch (position) {
        case Position::C:
            pair = {Position::First, Position::Third};
            break;
        case Position::First:
            pair = {Position::Left, Position::Third};
            break;
        case Position::Second:
            pair = {Position::Short, Position::Third};
            break;
        case Position::Third:
            pair = {Position::First, Position::Short};
            break;
        case Position::Short:
            pair = {Position::Second, Position::Third};
            break;
        case Position::Left:
            pair = {Position::Right, Position::First};
            break;
        case Position::Center:
            pair = {Position::Left, Position::Right};
            break;
        case Position::Right:
            pair = {Position::Left, Position::First};
            break;
        default:
            break;
    }
    return throwsLeft || rng.Chance(0.5) ? pair.first : pair.second;
}

// The chance that a player of this age ends his career before the season.
double RetirementChance(int age) {
    if (age < 30) return 0.04;
    if (age < 33) return 0.10;
    if (age < 35) return 0.22;
    if (age < 37) return 0.40;
    return 0.65;
}

// A player's skills are drawn once; each season applies Aged to them.
struct Player {
    std::string id, first, last;
    int born = 0;
    Position position = Position::P;  // P for a pitcher
    Position second = Position::P;
    BatterSkill batting{};
    PitcherSkill pitching{};
    bool starter = false;  // a pitcher in the rotation

    bool IsPitcher() const { return position == Position::P; }
    char Bats() const { return IsPitcher() ? pitching.bats : batting.bats; }
    char Throws() const { return IsPitcher() ? pitching.throws : batting.throws; }
    // Position players match on position alone; pitchers must also match on rotation or bullpen.
    bool SameSlot(const Player& other) const {
        return position == other.position && (!IsPitcher() || starter == other.starter);
    }
};

// The prepared inserts, reused for every row.
struct Inserts {
    // Placeholders follow the column order of kSchema, so the tables must already exist when this
    // is constructed.
    explicit Inserts(db::Database& database)
        : master(database.Prepare("INSERT INTO Master VALUES (?, ?, ?, ?, ?)")),
          batting(database.Prepare(
              "INSERT INTO Batting VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
          pitching(database.Prepare(
              "INSERT INTO Pitching VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
          fielding(database.Prepare("INSERT INTO Fielding VALUES (?, ?, ?, ?, ?, ?, ?)")),
          batSplits(database.Prepare("INSERT INTO BatSplits VALUES (?, ?, ?, ?)")),
          pitchSplits(database.Prepare("INSERT INTO PitchSplits VALUES (?, ?, ?, ?)")) {}

    // Reset after each step lets the statement be bound and run again for the next row.
    static void Run(db::Statement& statement, const std::vector<db::Param>& values) {
        statement.BindAll(values);
        statement.Step();
        statement.Reset();
    }

    db::Statement master, batting, pitching, fielding, batSplits, pitchSplits;
};

db::Param Int(int value) { return std::int64_t{value}; }

class League {
  public:
    League(db::Database& database, std::uint64_t seed) : m_rng(seed), m_insert(database) {}

    // Rosters are indexed like kFranchises. A franchise whose first season is 0 or earlier than
    // the year plays; in the league's first season, or in its own first, its roster is filled with
    // established players.
    void Play(const LeagueHistory& history) {
        m_rosters.resize(std::size(kFranchises));
        for (int year = history.firstSeason; year <= history.lastSeason; ++year) {
            if (year > history.firstSeason) Offseason(year);
            for (std::size_t f = 0; f < std::size(kFranchises); ++f) {
                if (kFranchises[f].firstSeason > year) continue;
                const bool newFranchise = year == history.firstSeason || kFranchises[f].firstSeason == year;
                FillRoster(f, year, newFranchise);
                PlaySeason(f, year);
            }
        }
        // Master rows are written only after every season, one per player ever created, so retired
        // players are included.
        for (const Player& p : m_players) {
            Inserts::Run(m_insert.master,
                         {p.id, p.first, p.last, std::string(1, p.Bats()), std::string(1, p.Throws())});
        }
    }

  private:
    // "DNV" is used through 1957 and "WBY" from 1958 on.
    static const char* TeamId(const Franchise& franchise, int year) {
        return franchise.movedIn != 0 && year >= franchise.movedIn ? franchise.newTeamId : franchise.teamId;
    }

    int Age(const Player& p, int year) const { return year - p.born; }

    // Retirements, releases and trades between two seasons.
    void Offseason(int year) {
        auto retires = [&](int index) { return m_rng.Chance(RetirementChance(Age(m_players[index], year))); };
        for (auto& roster : m_rosters) {
            std::vector<int> kept;
            for (const int index : roster) {
                if (retires(index)) {
                    m_activeNames.erase(FullName(m_players[index]));
                } else if (m_rng.Chance(0.07)) {
                    m_freeAgents.push_back(index);
                } else {
                    kept.push_back(index);
                }
            }
            roster = std::move(kept);
        }
        std::vector<int> stillFree;
        for (const int index : m_freeAgents) {
            if (retires(index) || Age(m_players[index], year) > 35) {
                m_activeNames.erase(FullName(m_players[index]));
            } else {
                stillFree.push_back(index);
            }
        }
        m_freeAgents = std::move(stillFree);
        Trades(year);
    }

    // A quarter of the teams swap a player for one of the same position elsewhere.
    void Trades(int year) {
        std::vector<std::size_t> active;
        for (std::size_t f = 0; f < std::size(kFranchises); ++f) {
            if (kFranchises[f].firstSeason < year && !m_rosters[f].empty()) active.push_back(f);
        }
        for (const std::size_t a : active) {
            if (!m_rng.Chance(0.25)) continue;
            const std::size_t b = m_rng.Pick(active);
            if (a == b) continue;
            const std::size_t i = m_rng.Below(m_rosters[a].size());
            const Player& traded = m_players[m_rosters[a][i]];
            for (int& j : m_rosters[b]) {
                if (m_players[j].SameSlot(traded)) {
                    std::swap(m_rosters[a][i], j);
                    break;
                }
            }
        }
    }

    static std::string FullName(const Player& p) { return PlayerName(p.first, p.last); }

    // Names are redrawn until the full name is unused by any active player. The id counter is kept
    // per stem and padded to two digits ("01" … "09", "10"); a name with fewer ASCII letters gives
    // a shorter stem. Established players are born 22 to 33 years before the season, newcomers 21
    // to 25. Returns the new player's index.
    int NewPlayer(Position position, bool starter, int year, bool established) {
        Player p;
        do {
            p.first = m_rng.Pick(FirstNames());
            p.last = m_rng.Pick(LastNames());
        } while (m_activeNames.count(FullName(p)) != 0);
        m_activeNames.insert(FullName(p));
        // Lahman-style ids: five letters of the last name, two of the first, a running number.
        const std::string stem = AsciiLetters(p.last).substr(0, 5) + AsciiLetters(p.first).substr(0, 2);
        const int number = ++m_idCounts[stem];
        p.id = stem + (number < 10 ? "0" : "") + std::to_string(number);
        p.born = year - (established ? m_rng.Range(22, 33) : m_rng.Range(21, 25));
        p.position = position;
        p.starter = starter;
        if (position == Position::P) {
            p.pitching = RandomPitcher(m_rng);
            p.batting = PitcherAsBatter(m_rng, p.pitching);
        } else {
            p.batting = RandomBatter(m_rng, position);
            p.second = SecondPosition(position, p.batting.throws == 'L', m_rng);
        }
        m_players.push_back(std::move(p));
        return static_cast<int>(m_players.size()) - 1;
    }

    // Fills every empty place of the roster: a free agent half the time when one fits, else a
    // newcomer (an established player when the franchise is new).
    void FillRoster(std::size_t franchise, int year, bool newFranchise) {
        std::vector<int>& roster = m_rosters[franchise];
        auto fill = [&](Position position, bool starter, int wanted) {
            Player probe;
            probe.position = position;
            probe.starter = starter;
            int have = static_cast<int>(std::count_if(roster.begin(), roster.end(),
                                                      [&](int i) { return m_players[i].SameSlot(probe); }));
            for (; have < wanted; ++have) {
                auto agent = std::find_if(m_freeAgents.begin(), m_freeAgents.end(), [&](int i) {
                    return m_players[i].SameSlot(probe) && Age(m_players[i], year) <= 33;
                });
                if (agent != m_freeAgents.end() && m_rng.Chance(0.5)) {
                    roster.push_back(*agent);
                    m_freeAgents.erase(agent);
                } else {
                    roster.push_back(NewPlayer(position, starter, year, newFranchise));
                }
            }
        };
        for (const Position position : kFieldPositions) fill(position, false, kPlayersPerPosition);
        fill(Position::P, true, kStartersPerStaff);
        fill(Position::P, false, kRelieversPerStaff);
    }

    // A ranking score for picking the regular: contact .270, power .10, eye .085 and glove 0 give
    // 270 + 25 + 25.5 = 320.5.
    static double Value(const BatterSkill& s) {
        return s.contact * 1000 + s.power * 250 + s.eye * 300 + s.glove * 8;
    }

    // At each position, players are ranked by aged Value, with stable_sort keeping roster order on
    // ties; the first is the regular. A regular is injured 12% of the time and plays 35% to 75% of
    // his at-bats; 85% of the rest go to the next player in the group. For example, 540 at-bats
    // with half played leaves 270, of which 229 go to the backup. The closer is the reliever with
    // the lowest aged ERA, the first on ties; with no relievers, closer stays -1 and no pitcher
    // gets that role.
    void PlaySeason(std::size_t franchise, int year) {
        const Era era = EraOf(year);
        const std::string teamId = TeamId(kFranchises[franchise], year);
        const double schedule = era.games / 154.0;
        const std::vector<int>& roster = m_rosters[franchise];

        for (const Position position : kFieldPositions) {
            std::vector<int> group;
            for (const int i : roster) {
                if (m_players[i].position == position) group.push_back(i);
            }
            std::stable_sort(group.begin(), group.end(), [&](int a, int b) {
                return Value(Aged(m_players[a].batting, Age(m_players[a], year))) >
                       Value(Aged(m_players[b].batting, Age(m_players[b], year)));
            });
            int spareAtBats = 0;  // what an injured regular leaves to his backup
            for (std::size_t k = 0; k < group.size(); ++k) {
                const bool regular = k == 0;
                int atBats =
                    static_cast<int>((regular ? m_rng.Range(470, 610) : m_rng.Range(25, 220)) * schedule);
                if (regular && m_rng.Chance(0.12)) {
                    const int played = static_cast<int>(atBats * m_rng.Uniform(0.35, 0.75));
                    spareAtBats = (atBats - played) * 85 / 100;
                    atBats = played;
                } else if (!regular) {
                    atBats += spareAtBats;
                    spareAtBats = 0;
                }
                PositionPlayerSeason(m_players[group[k]], year, teamId, atBats, regular, era);
            }
        }

        std::vector<int> relievers;
        for (const int i : roster) {
            if (m_players[i].IsPitcher() && !m_players[i].starter) relievers.push_back(i);
        }
        const auto best = std::min_element(relievers.begin(), relievers.end(), [&](int a, int b) {
            return Aged(m_players[a].pitching, Age(m_players[a], year)).era <
                   Aged(m_players[b].pitching, Age(m_players[b], year)).era;
        });
        const int closer = best != relievers.end() ? *best : -1;
        for (const int i : roster) {
            if (!m_players[i].IsPitcher()) continue;
            const PitcherRole role = m_players[i].starter ? PitcherRole::Starter
                                     : i == closer        ? PitcherRole::Closer
                                                          : PitcherRole::Reliever;
            PitcherSeason(m_players[i], year, teamId, role, era);
        }
    }

    // Fielding games are 96% of a regular's batting games and 75% of a bench player's, at least 1.
    // A regular gets a line at his second position 10% of the time, a bench player 45%, with 2 to
    // 25 games.
    void PositionPlayerSeason(const Player& p, int year, const std::string& teamId, int atBats, bool regular,
                              const Era& era) {
        const BatterSkill skill = Aged(p.batting, Age(p, year));
        const BattingLine line = MakeBattingLine(m_rng, skill, atBats, regular, era);
        AddBatting(p, year, teamId, line, line.g);
        const int games = std::max(1, line.g * (regular ? 96 : 75) / 100);
        AddFielding(p, year, teamId, MakeFieldingLine(m_rng, p.position, games, skill.glove, era));
        if (m_rng.Chance(regular ? 0.1 : 0.45)) {
            AddFielding(p, year, teamId,
                        MakeFieldingLine(m_rng, p.second, m_rng.Range(2, 25), skill.glove, era));
        }
    }

    // The pitching row and its split are written before the fielding and batting rows, and each
    // call advances the `ndx` counter. The batting row counts the pitcher's appearances as his
    // games.
    void PitcherSeason(const Player& p, int year, const std::string& teamId, PitcherRole role,
                       const Era& era) {
        const PitcherSkill skill = Aged(p.pitching, Age(p, year));
        const PitchingLine line = MakePitchingLine(m_rng, skill, role, era);
        Inserts::Run(m_insert.pitching,
                     {p.id, Int(year), teamId, Int(line.g), Int(line.gs), line.era, Int(line.cg),
                      Int(line.sv), Int(line.bfp), Int(line.ipouts), Int(line.h), Int(line.r), Int(line.er),
                      Int(line.hr), Int(line.bb), Int(line.so), Int(++m_pitchingRows)});
        Inserts::Run(m_insert.pitchSplits, {p.id, Int(year), line.vsLeft, line.vsRight});
        AddFielding(p, year, teamId, MakePitcherFielding(m_rng, line, skill.glove, era));
        // Pitchers bat: starters a couple of times a start, relievers hardly ever.
        const int atBats = role == PitcherRole::Starter ? static_cast<int>(line.gs * m_rng.Uniform(1.8, 2.6))
                                                        : m_rng.Range(0, 12);
        AddBatting(p, year, teamId, MakeBattingLine(m_rng, p.batting, atBats, false, era), line.g);
    }

    // `games` is passed separately so a pitcher's batting row can carry his pitching appearances.
    // A line with no at-bats still gets a Batting row but no BatSplits row.
    void AddBatting(const Player& p, int year, const std::string& teamId, const BattingLine& b, int games) {
        Inserts::Run(m_insert.batting,
                     {p.id, Int(year), teamId, Int(games), Int(b.sb), Int(b.cs), Int(b.hbp), Int(b.sf),
                      Int(b.ab), Int(b.r), Int(b.h), Int(b.doubles), Int(b.triples), Int(b.hr), Int(b.rbi),
                      Int(b.bb), Int(b.so), Int(++m_battingRows)});
        if (b.ab > 0) Inserts::Run(m_insert.batSplits, {p.id, Int(year), b.vsLeft, b.vsRight});
    }

    void AddFielding(const Player& p, int year, const std::string& teamId, const FieldingLine& f) {
        Inserts::Run(m_insert.fielding, {p.id, Int(year), teamId, std::string(PositionCode(f.position)),
                                         Int(f.po), Int(f.a), Int(f.e)});
    }

    Rng m_rng;
    Inserts m_insert;
    std::vector<Player> m_players;
    std::vector<std::vector<int>> m_rosters;  // by franchise: indexes into m_players
    std::vector<int> m_freeAgents;
    // Names are added by NewPlayer and removed when a player retires or leaves free agency.
    std::set<std::string> m_activeNames;  // no two players of the league at one time share a name
    // Counts the ids handed out for each stem so far, so each new id is one higher.
    std::map<std::string, int> m_idCounts;
    int m_battingRows = 0;
    int m_pitchingRows = 0;
};

}  // namespace

// The table script followed by the index script, as one text.
std::string StatsDatabaseSchema() { return std::string(kSchema) + kIndexes; }

// The tables must exist before League's constructor prepares its inserts. The League is a
// temporary destroyed at the end of its statement, releasing its prepared statements before the
// indexes and draw tables are built.
void WriteStatsDatabase(const std::string& path, std::uint64_t seed, const LeagueHistory& history) {
    WriteDatabaseFile(path, [&](db::Database& database) {
        database.ExecuteScript(kSchema);
        League(database, seed).Play(history);
        database.ExecuteScript(kIndexes);
        // The random team's draws find their rows through it rather than sorting a whole pool.
        builder::AddDrawTables(database);
    });
}

}  // namespace sampledata
