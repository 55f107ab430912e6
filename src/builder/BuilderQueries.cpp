#include "builder/BuilderQueries.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "builder/Tables.h"
#include "platform/Random.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/db/GameDatabase.h"
#include "reports/ReportQueries.h"
#include "teams/Tables.h"

namespace builder {

namespace {

// --- The statistics database ----------------------------------------------------------------------
//
// The statements are the builder's own, in SQLite's words: text joins with "||" (the team value with
// IFNULL, so a missing year or id reads as empty text), real division for the rates and innings (113
// outs are 37.67 innings, not 37), IFNULL for an empty fielding count. The columns named without
// their table each live in one table of the join. Text compares ignore case. Rows the database would
// return in no defined order come in the order they are stored.

const std::string kSeasonBatters =
    "SELECT (Master.nameFirst || '_' || Master.nameLast) AS Player, "
    "(IFNULL(Batting.yearID, '') || IFNULL(Batting.teamID, '')) AS Team, Fielding.POS AS POS, Batting.G, AB, "
    "R, H, \"2B\", \"3B\", HR, RBI, (Master.bats) AS BAT, BB, SO, Batting.SB, Batting.CS, "
    "((H + BB + HBP) * 1.0 / (AB + BB + HBP + SF)) AS OBP, BatSplits.vs_LHP AS vs_L, "
    "BatSplits.vs_RHP AS vs_R, ((Fielding.PO + Fielding.A) * 1.0 / (Fielding.PO + Fielding.A + Fielding.E)) "
    "AS FPCT "
    "FROM ((Batting INNER JOIN Master ON Batting.playerID = Master.playerID) "
    "INNER JOIN BatSplits ON Batting.playerID = BatSplits.playerID AND Batting.yearID = BatSplits.YEAR_ID) "
    "INNER JOIN Fielding ON Batting.playerID = Fielding.playerID "
    "WHERE Fielding.A > 0 AND AB > 0 AND Fielding.yearID = ?1 AND Fielding.teamID = ?2 COLLATE NOCASE "
    "AND Batting.yearID = ?1 AND Batting.teamID = ?2 COLLATE NOCASE "
    "ORDER BY Batting.G DESC, ndx, Fielding.rowid";

// The pitchers' columns from POS on, shared by a season's staff and the random one.
const std::string kPitcherColumns =
    "'P' AS POS, PitchSplits.vs_RHB AS vs_R, ERA, Pitching.G, Pitching.GS, CG, Throws, SV, BFP, "
    "(IPouts * 1.0 / 3) AS IP, H, R, ER, HR, PitchSplits.vs_LHB AS vs_L, BB, SO, "
    "((IFNULL(Fielding.PO, 0) + IFNULL(Fielding.A, 0)) * 1.0 / "
    "(IFNULL(Fielding.PO, 0) + IFNULL(Fielding.A, 0) + IFNULL(Fielding.E, 0))) AS FPCT ";

const std::string kSeasonPitchers =
    "SELECT (Master.nameFirst || '_' || Master.nameLast) AS Player, "
    "(IFNULL(Pitching.yearID, '') || IFNULL(Pitching.teamID, '')) AS Team, " +
    kPitcherColumns +
    "FROM ((Pitching INNER JOIN Master ON Pitching.playerID = Master.playerID) "
    "INNER JOIN PitchSplits ON Pitching.playerID = PitchSplits.playerID AND Pitching.yearID = "
    "PitchSplits.YEAR_ID) "
    "INNER JOIN Fielding ON Pitching.playerID = Fielding.playerID "
    "WHERE Fielding.PO > 0 AND Fielding.yearID = ?1 AND Pitching.yearID = ?1 "
    "AND Fielding.teamID = ?2 COLLATE NOCASE AND Pitching.teamID = ?2 COLLATE NOCASE "
    "ORDER BY ndx, Fielding.rowid";

// The random draws. A pool is every row of its join: one batting (pitching) season with its split
// row and one fielding row of the player, matched on the player alone, so a season comes once for
// each fielding row of his that qualifies. The pool's rows are numbered season by season (by ndx),
// and within a season by the fielding row's place in its table; a season's weight is how many rows
// it has. A row drawn by its number is fetched by its season and its place among the season's
// fielding rows, with every condition of the pool checked again. A batters' pool takes its
// position as the first parameter; the pitchers' has none.
const std::string kBatterJoin =
    "FROM ((Batting INNER JOIN Master ON Batting.playerID = Master.playerID) "
    "INNER JOIN BatSplits ON Batting.playerID = BatSplits.playerID) "
    "INNER JOIN Fielding ON Batting.playerID = Fielding.playerID "
    "WHERE BatSplits.YEAR_ID = Batting.yearID AND Batting.yearID > 1929 AND Fielding.POS = ? COLLATE NOCASE "
    "AND Fielding.PO > 0 AND H > 5 ";

const std::string kPitcherJoin =
    "FROM ((Pitching INNER JOIN Master ON Pitching.playerID = Master.playerID) "
    "INNER JOIN PitchSplits ON Pitching.playerID = PitchSplits.playerID) "
    "INNER JOIN Fielding ON Pitching.playerID = Fielding.playerID "
    "WHERE PitchSplits.YEAR_ID = Pitching.yearID AND Fielding.PO > 0 AND Pitching.yearID > 1929 AND H > 9 ";

constexpr const char* kWeights = "GROUP BY ndx ORDER BY ndx";
// Then the season's ndx and the row's place among its rows. Expr1, the draw, is written in after.
constexpr const char* kFetchRow = "AND ndx = ? ORDER BY Fielding.rowid LIMIT 1 OFFSET ?";

struct PoolSql {
    std::string weights;  // ndx and weight of every season with rows in the pool, by ndx
    std::string fetch;    // one row, by season and place
};

const PoolSql kBatterPool{
    "SELECT ndx, COUNT(*) " + kBatterJoin + kWeights,
    "SELECT ndx, NULL AS Expr1, (Master.nameFirst || '_' || Master.nameLast) AS Player, "
    "(IFNULL(Batting.yearID, '') || IFNULL(Batting.teamID, '')) AS Team, Fielding.POS AS POS, Batting.G, AB, "
    "R, H, \"2B\", \"3B\", HR, RBI, Master.bats AS BAT, BB, SO, Batting.SB, Batting.CS, '' AS OBP, "
    "BatSplits.vs_LHP AS vs_L, BatSplits.vs_RHP AS vs_R, '' AS FPCT, Fielding.PO, Fielding.A, Fielding.E, "
    "Batting.HBP, Batting.SF " +
        kBatterJoin + kFetchRow};

const PoolSql kPitcherPoolSql{
    "SELECT ndx, COUNT(*) " + kPitcherJoin + kWeights,
    "SELECT ndx, NULL AS Expr1, (Master.nameFirst || '_' || Master.nameLast) AS Player, "
    "(IFNULL(Pitching.yearID, '') || IFNULL(Pitching.teamID, '')) AS Team, " +
        kPitcherColumns + kPitcherJoin + kFetchRow};

constexpr int kExpr1Col = 1;

// The statistics database's own numbering of every pool (AddDrawTables): for each season with rows
// in the pool, the number of its first row and its weight.
constexpr const char* kDrawTable =
    "CREATE TABLE DrawPools (pool TEXT NOT NULL, first INTEGER NOT NULL, weight INTEGER NOT NULL, "
    "ndx INTEGER NOT NULL, PRIMARY KEY (pool, first)) WITHOUT ROWID";
constexpr const char* kHasDrawTable =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'DrawPools'";
constexpr const char* kInsertDraw = "INSERT INTO DrawPools (pool, first, weight, ndx) VALUES (?, ?, ?, ?)";
constexpr const char* kPoolSize =
    "SELECT first + weight FROM DrawPools WHERE pool = ? ORDER BY first DESC LIMIT 1";
constexpr const char* kPoolEntry =
    "SELECT ndx, ?2 - first FROM DrawPools WHERE pool = ?1 AND first <= ?2 ORDER BY first DESC LIMIT 1";

// A pool of the draws: its statements, its name in the draw table and the values its statements
// take before the season's.
struct PoolRef {
    const PoolSql& sql;
    std::string name;
    std::vector<db::Param> values;
};

// A row of a pool: its season and its place among the season's rows.
struct PoolRow {
    std::int64_t ndx = 0;
    std::int64_t offset = 0;
};

struct Season {
    std::int64_t ndx;
    std::int64_t first;
    std::int64_t weight;
};

// The seasons of a pool with their weights, counted from the join itself.
std::vector<Season> CountPool(db::Database& statistics, const PoolRef& pool) {
    const db::Result counted = statistics.Query(pool.sql.weights, pool.values);
    std::vector<Season> seasons;
    seasons.reserve(counted.rows.size());
    std::int64_t first = 0;
    for (std::size_t r = 0; r < counted.rows.size(); ++r) {
        const std::int64_t weight = std::stoll(counted.Text(r, 1));
        seasons.push_back({std::stoll(counted.Text(r, 0)), first, weight});
        first += weight;
    }
    return seasons;
}

class Pool {
  public:
    virtual ~Pool() = default;
    virtual std::int64_t Size() = 0;
    virtual PoolRow Row(std::int64_t number) = 0;
};

// A pool numbered by the statistics database's draw table: an index lookup per draw.
class TablePool : public Pool {
  public:
    TablePool(db::Statement& size, db::Statement& entry, std::string name)
        : m_size(size), m_entry(entry), m_name(std::move(name)) {}
    std::int64_t Size() override {
        m_size.Reset();
        m_size.BindAll({m_name});
        return m_size.Step() ? std::stoll(m_size.Column(0).value_or("0")) : 0;
    }
    PoolRow Row(std::int64_t number) override {
        m_entry.Reset();
        m_entry.BindAll({m_name, number});
        if (!m_entry.Step()) return {-1, 0};
        return {std::stoll(m_entry.Column(0).value_or("-1")), std::stoll(m_entry.Column(1).value_or("0"))};
    }

  private:
    db::Statement& m_size;
    db::Statement& m_entry;
    std::string m_name;
};

// A pool counted here, for a database without the draw table: one pass over the join.
class CountedPool : public Pool {
  public:
    explicit CountedPool(std::vector<Season> seasons) : m_seasons(std::move(seasons)) {}
    std::int64_t Size() override {
        return m_seasons.empty() ? 0 : m_seasons.back().first + m_seasons.back().weight;
    }
    PoolRow Row(std::int64_t number) override {
        const auto after = std::upper_bound(m_seasons.begin(), m_seasons.end(), number,
                                            [](std::int64_t n, const Season& s) { return n < s.first; });
        const Season& season = *std::prev(after);
        return {season.ndx, number - season.first};
    }

  private:
    std::vector<Season> m_seasons;
};

// Gives up on a draw that keeps meeting rows already drawn: only a broken random stream gets here.
constexpr int kDrawAttemptsPerRow = 64;

// The draws of one kind of player, their rows gathered in one result in the order they were drawn.
class Draws {
  public:
    Draws(db::Database& statistics, const PoolSql& sql)
        : m_db(statistics), m_fetch(statistics.Prepare(sql.fetch)) {
        for (int c = 0; c < m_fetch.ColumnCount(); ++c) result.columns.push_back(m_fetch.ColumnName(c));
        if (statistics.Query(kHasDrawTable).Text(0, 0) != "0") {
            m_size.emplace(statistics.Prepare(kPoolSize));
            m_entry.emplace(statistics.Prepare(kPoolEntry));
        }
    }

    // Takes `rows` distinct rows of the pool, each uniformly from those not drawn yet, each with its
    // draw as Expr1.
    void Take(const PoolRef& ref, int rows, platform::Random& random) {
        std::unique_ptr<Pool> pool;
        if (m_size) {
            pool = std::make_unique<TablePool>(*m_size, *m_entry, ref.name);
        } else {
            pool = std::make_unique<CountedPool>(CountPool(m_db, ref));
        }
        const std::int64_t size = pool->Size();
        const std::int64_t wanted = std::min<std::int64_t>(rows, size);
        std::set<std::int64_t> drawn;
        for (int attempts = 0;
             static_cast<std::int64_t>(drawn.size()) < wanted && attempts < rows * kDrawAttemptsPerRow;
             ++attempts) {
            const double r = random.Rnd();
            const std::int64_t number =
                std::min(static_cast<std::int64_t>(r * static_cast<double>(size)), size - 1);
            if (!drawn.insert(number).second) continue;
            const PoolRow row = pool->Row(number);
            std::vector<db::Param> values = ref.values;
            values.emplace_back(row.ndx);
            values.emplace_back(row.offset);
            m_fetch.Reset();
            m_fetch.BindAll(values);
            if (!m_fetch.Step()) continue;
            std::vector<db::Cell>& cells = result.rows.emplace_back();
            for (int c = 0; c < m_fetch.ColumnCount(); ++c) cells.push_back(m_fetch.Column(c));
            cells[kExpr1Col] = basic::CStr(r);
        }
    }

    db::Result result;

  private:
    db::Database& m_db;
    db::Statement m_fetch;
    std::optional<db::Statement> m_size;
    std::optional<db::Statement> m_entry;
};

// --- The saved-team tables ----------------------------------------------------------------------------
//
// Every column is named, in table order: the readers fetch whole rows and take each value by its
// place. The names compare without regard to case, in every table, as the readers compare them.

// A stored name is compared as a typed one is: without the blanks around it (?2, every blank of
// the game's character set), and with a no-break space inside it read as a space.
constexpr const char* kNameTaken =
    "SELECT EXISTS (SELECT 1 FROM AllTeamsBatting WHERE replace(trim(Team, ?2), char(160), ' ') = ?1 "
    "COLLATE NOCASE) "
    "OR EXISTS (SELECT 1 FROM AllTeamsPitching WHERE replace(trim(Team, ?2), char(160), ' ') = ?1 "
    "COLLATE NOCASE) "
    "OR EXISTS (SELECT 1 FROM TeamsColorsLogos WHERE replace(trim(TeamName, ?2), char(160), ' ') = ?1 "
    "COLLATE NOCASE)";

constexpr const char* kInsertLooks =
    "INSERT INTO TeamsColorsLogos (TeamName, LogoFile, HBackColor, HFontColor) VALUES (?, ?, ?, ?)";

constexpr const char* kLooksNames =
    "SELECT DISTINCT TeamName FROM TeamsColorsLogos ORDER BY TeamName COLLATE NOCASE";

constexpr const char* kTeamLooks =
    "SELECT TeamName, LogoFile, HBackColor, HFontColor, VBackColor, VFontColor FROM TeamsColorsLogos "
    "WHERE TeamName = ? COLLATE NOCASE ORDER BY rowid";

// A team's rows by the names the team load reads them by, in its order: the grids format each
// column by its place, whatever order the table keeps them in.
const std::string& TeamBattingSql() {
    static const std::string sql = "SELECT " + db::ColumnList(teams::kBattingStoredNames) +
                                   " FROM AllTeamsBatting WHERE Team = ? COLLATE NOCASE ORDER BY rowid";
    return sql;
}
const std::string& TeamPitchingSql() {
    static const std::string sql = "SELECT " + db::ColumnList(teams::kPitchingStoredNames) +
                                   " FROM AllTeamsPitching WHERE Team = ? COLLATE NOCASE ORDER BY rowid";
    return sql;
}

// The first looks row of the name: the one the team loader takes. A colour given as NULL stays as
// it is.
constexpr const char* kUpdateLooks =
    "UPDATE TeamsColorsLogos SET HFontColor = coalesce(?1, HFontColor), "
    "HBackColor = coalesce(?2, HBackColor), LogoFile = ?3 WHERE rowid = "
    "(SELECT rowid FROM TeamsColorsLogos WHERE TeamName = ?4 COLLATE NOCASE ORDER BY rowid LIMIT 1)";

void InsertRows(db::Database& game, const std::string& sql, const std::vector<NewTeam::Row>& rows) {
    if (rows.empty()) return;
    db::Statement insert = game.Prepare(sql);
    for (const NewTeam::Row& row : rows) {
        std::vector<db::Param> values;
        values.reserve(teams::kRosterColumns);
        for (std::size_t c = 0; c < teams::kRosterColumns; ++c) {
            // A blank cell has no value to convert: its column stays empty.
            if (c < row.size() && !row[c].empty()) {
                values.emplace_back(row[c]);
            } else {
                values.emplace_back(nullptr);
            }
        }
        insert.BindAll(values);
        insert.Step();
        insert.Reset();
    }
}

}  // namespace

db::Result QuerySeasonBatters(db::Database& statistics, std::int64_t year, const std::string& teamId) {
    return statistics.Query(kSeasonBatters, {year, teamId});
}

db::Result QuerySeasonPitchers(db::Database& statistics, std::int64_t year, const std::string& teamId) {
    return statistics.Query(kSeasonPitchers, {year, teamId});
}

db::Result DrawRandomBatters(db::Database& statistics, platform::Random& random) {
    Draws draws(statistics, kBatterPool);
    for (const BatterDraw& draw : kRandomBatterDraws) {
        const std::string position(draw.position);
        draws.Take({kBatterPool, position, {position}}, draw.rows, random);
    }
    return std::move(draws.result);
}

db::Result DrawRandomPitchers(db::Database& statistics, platform::Random& random) {
    Draws draws(statistics, kPitcherPoolSql);
    draws.Take({kPitcherPoolSql, std::string(kPitcherPool), {}}, kRandomPitchers, random);
    return std::move(draws.result);
}

void AddDrawTables(db::Database& statistics) {
    statistics.Execute(kDrawTable);
    db::Statement insert = statistics.Prepare(kInsertDraw);
    const auto add = [&](const PoolRef& pool) {
        for (const Season& season : CountPool(statistics, pool)) {
            insert.BindAll({pool.name, season.first, season.weight, season.ndx});
            insert.Step();
            insert.Reset();
        }
    };
    std::set<std::string_view> positions;
    for (const BatterDraw& draw : kRandomBatterDraws) {
        const std::string position(draw.position);
        if (positions.insert(draw.position).second) add({kBatterPool, position, {position}});
    }
    add({kPitcherPoolSql, std::string(kPitcherPool), {}});
}

StoreOutcome StoreNewTeam(db::Database& game, const NewTeam& team) {
    db::Transaction transaction(game);
    const std::string compared =
        basic::Replace(basic::TrimBlanks(team.name), std::string(basic::kNoBreakSpace), " ");
    if (game.Query(kNameTaken, {compared, std::string(basic::kBlankCharacters)}).Text(0, 0) != "0")
        return StoreOutcome::NameTaken;
    InsertRows(game, db::InsertRowSql("AllTeamsBatting", teams::kBattingStoredNames), team.batting);
    InsertRows(game, db::InsertRowSql("AllTeamsPitching", teams::kPitchingStoredNames), team.pitching);
    game.Execute(kInsertLooks,
                 {team.name, team.logoFile, std::int64_t{team.backColor}, std::int64_t{team.fontColor}});
    transaction.Commit();
    return StoreOutcome::Stored;
}

std::vector<std::string> QueryLooksNames(db::Database& game) {
    return reports::FirstColumn(game, kLooksNames);
}

db::Result QueryTeamLooks(db::Database& game, const std::string& team) {
    return game.Query(kTeamLooks, {team});
}

db::Result QueryTeamBatting(db::Database& game, const std::string& team) {
    return game.Query(TeamBattingSql(), {team});
}

db::Result QueryTeamPitching(db::Database& game, const std::string& team) {
    return game.Query(TeamPitchingSql(), {team});
}

int UpdateTeamLooks(db::Database& game, const std::string& team, std::optional<std::int32_t> backColor,
                    std::optional<std::int32_t> fontColor, const std::string& logoFile) {
    const auto colour = [](std::optional<std::int32_t> value) -> db::Param {
        if (value) return std::int64_t{*value};
        return nullptr;
    };
    return game.Execute(kUpdateLooks, {colour(fontColor), colour(backColor), logoFile, team});
}

}  // namespace builder
