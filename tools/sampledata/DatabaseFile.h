// Writing a generated database file all or nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/db/Database.h"

namespace sampledata {

// Builds a new database under a temporary name beside `path` with `fill`, inside one transaction,
// and only then puts it in place of whatever `path` held; missing folders are created. A failure
// leaves `path` as it was.
void WriteDatabaseFile(const std::string& path, const std::function<void(db::Database&)>& fill);

}  // namespace sampledata
