// Name tables of the invented players and franchises.
#pragma once

#include <span>
#include <string>

namespace sampledata {

// First and last names that invented players are drawn from (UTF-8). A few carry an apostrophe
// or an accent, so the game meets such names in ordinary play.
std::span<const char* const> FirstNames();
std::span<const char* const> LastNames();

// A player's name as the game writes it: first name, "_", last name.
std::string PlayerName(const std::string& first, const std::string& last);

// The lower-case ASCII letters of a name: accented letters lose their accent, anything else
// (apostrophes, blanks, hyphens) is dropped. "Ibáñez" gives "ibanez", "O'Rourke" "orourke".
std::string AsciiLetters(const std::string& name);

}  // namespace sampledata
