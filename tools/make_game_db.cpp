// Writes the game database with the sample teams: make_game_db <sample_teams.tsv> <KLVBB.db> <seed>
#include <exception>
#include <iostream>
#include <string>

#include "sampledata/GameDatabase.h"
#include "sampledata/SampleTeams.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_game_db <sample_teams.tsv> <KLVBB.db> <seed>\n";
        return 2;
    }
    // Any std::exception from reading the team list, writing the database or std::stoull rejecting
    // the seed text ends in exit status 1, while a wrong argument count gives 2.
    try {
        const auto teams = sampledata::ReadSampleTeams(argv[1]);
        sampledata::WriteGameDatabase(argv[2], teams, std::stoull(argv[3]));
    } catch (const std::exception& e) {
        std::cerr << "make_game_db: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
