#include "sampledata/DatabaseFile.h"

#include <filesystem>

namespace sampledata {

namespace fs = std::filesystem;

void WriteDatabaseFile(const std::string& path, const std::function<void(db::Database&)>& fill) {
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    const fs::path temporary = target.string() + ".tmp";
    fs::remove(temporary);
    try {
        db::Database database = db::Database::Open(temporary.string(), db::Database::Mode::Create);
        // The file is thrown away on any failure, so no journal is needed while it is built.
        database.ExecuteScript("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;");
        db::Transaction transaction(database);
        fill(database);
        transaction.Commit();
        database.ExecuteScript("ANALYZE;");
    } catch (...) {
        fs::remove(temporary);
        throw;
    }
    fs::rename(temporary, target);
}

}  // namespace sampledata
