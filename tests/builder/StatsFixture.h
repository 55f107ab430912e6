// A small statistics database for the team builder's tests: the generator's schema, only the rows a
// test writes (without the draw table unless the test adds it).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/db/Database.h"
#include "sampledata/StatsDatabase.h"

namespace builder_test {

// Season batting counts a test can vary; a default-constructed line fills every value, and an
// empty hbp or sf is written as SQL NULL.
struct BattingLine {
    int g = 100;
    int ab = 400;
    int h = 100;
    int bb = 40;
    std::optional<int> hbp = 2;
    std::optional<int> sf = 3;
    int so = 60;
};

struct PitchingLine {
    int ipouts = 600;
    double era = 3.456;
    int h = 150;
    int so = 102;
};

class StatsFixture {
  public:
    // The old file is removed inside the initializer lambda so it is gone before m_db opens in
    // Create mode. The schema then runs inside the transaction the destructor commits.
    explicit StatsFixture(const std::filesystem::path& file)
        : m_db([&] {
              std::filesystem::remove(file);
              return db::Database::Open(file.string(), db::Database::Mode::Create);
          }()) {
        // Begin comes before the schema script, so the tables and every row a test adds go into
        // one transaction.
        m_db.Begin();
        m_db.ExecuteScript(sampledata::StatsDatabaseSchema());
    }
    // The rows are written in one transaction, committed when the fixture goes.
    ~StatsFixture() { m_db.Commit(); }

    db::Database& Db() { return m_db; }

    void Player(const std::string& id, const std::string& first, const std::string& last,
                const std::string& bats = "R", const std::string& throws = "R") {
        m_db.Execute(
            "INSERT INTO Master (playerID, nameFirst, nameLast, bats, Throws) VALUES (?, ?, ?, ?, ?)",
            {id, first, last, bats, throws});
    }

    // Returns the row's ndx.
    std::int64_t Batting(const std::string& id, int year, const std::string& team,
                         const BattingLine& b = {}) {
        // Maps an empty optional to a null Param and a value to a 64-bit integer, so HBP and SF
        // can be stored as NULL.
        const auto optional = [](std::optional<int> v) -> db::Param {
            if (!v) return nullptr;
            return std::int64_t{*v};
        };
        // Only G, HBP, SF, AB, H, BB and SO come from the line. SB 5, CS 2, R 50, 2B 20, 3B 3, HR
        // 10 and RBI 45 are fixed for every row.
        m_db.Execute(
            "INSERT INTO Batting (playerID, yearID, teamID, G, SB, CS, HBP, SF, AB, R, H, \"2B\", \"3B\", "
            "HR, RBI, "
            "BB, SO) VALUES (?, ?, ?, ?, 5, 2, ?, ?, ?, 50, ?, 20, 3, 10, 45, ?, ?)",
            {id, std::int64_t{year}, team, std::int64_t{b.g}, optional(b.hbp), optional(b.sf),
             std::int64_t{b.ab}, std::int64_t{b.h}, std::int64_t{b.bb}, std::int64_t{b.so}});
        return LastRow();
    }
    void BatSplit(const std::string& id, int year, double vsL = 0.25, double vsR = 0.3126) {
        // The insert names no columns, so the values must follow the table's own column order: id,
        // year, vs left, vs right.
        m_db.Execute("INSERT INTO BatSplits VALUES (?, ?, ?, ?)", {id, std::int64_t{year}, vsL, vsR});
    }

    std::int64_t Pitching(const std::string& id, int year, const std::string& team,
                          const PitchingLine& p = {}) {
        // G 30, GS 28, CG 5, SV 0, BFP 800, R 70, ER 60, HR 12 and BB 50 are fixed; only ERA,
        // IPouts, H and SO vary.
        m_db.Execute(
            "INSERT INTO Pitching (playerID, yearID, teamID, G, GS, ERA, CG, SV, BFP, IPouts, H, R, ER, HR, "
            "BB, SO) "
            "VALUES (?, ?, ?, 30, 28, ?, 5, 0, 800, ?, ?, 70, 60, 12, 50, ?)",
            {id, std::int64_t{year}, team, p.era, std::int64_t{p.ipouts}, std::int64_t{p.h},
             std::int64_t{p.so}});
        return LastRow();
    }
    void PitchSplit(const std::string& id, int year, double vsL = 0.24, double vsR = 0.26) {
        m_db.Execute("INSERT INTO PitchSplits VALUES (?, ?, ?, ?)", {id, std::int64_t{year}, vsL, vsR});
    }

    void Fielding(const std::string& id, int year, const std::string& team, const std::string& pos, int po,
                  int a, std::optional<int> e = 1) {
        // An empty e is written as a NULL error count rather than zero.
        m_db.Execute("INSERT INTO Fielding VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {id, std::int64_t{year}, team, pos, std::int64_t{po}, std::int64_t{a},
                      e ? db::Param{std::int64_t{*e}} : db::Param{nullptr}});
    }

  private:
    // Reads last_insert_rowid on this same connection as text and parses it, so it must run
    // straight after the insert it reports.
    std::int64_t LastRow() { return std::stoll(m_db.Query("SELECT last_insert_rowid()").Text(0, 0)); }

    db::Database m_db;
};

}  // namespace builder_test
