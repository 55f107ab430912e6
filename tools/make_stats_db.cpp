// Writes the statistics database of an invented league history: make_stats_db <LDB.db> <seed>
#include <exception>
#include <iostream>
#include <string>

#include "sampledata/StatsDatabase.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_stats_db <LDB.db> <seed>\n";
        return 2;
    }
    try {
        sampledata::WriteStatsDatabase(argv[1], std::stoull(argv[2]));
    } catch (const std::exception& e) {
        std::cerr << "make_stats_db: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
