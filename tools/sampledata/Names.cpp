/*
 * Supplies fixed tables of first and last names as spans, joins a first and last name into a
 * player name with an underscore, and folds any name to lowercase ASCII letters. The game database
 * writer picks one name from each table and joins them with PlayerName. AsciiLetters keeps only
 * letters, maps each accented letter listed in kAccents to its plain letter, and drops every other
 * character.
 */
#include "sampledata/Names.h"

#include <array>
#include <string_view>
#include <utility>

namespace sampledata {

namespace {

// Some entries hold accented letters, which AsciiLetters folds through kAccents. No entry holds an
// underscore, so the one PlayerName adds is the only underscore in a player name.
constexpr const char* kFirstNames[] = {
    "Abel",    "Alden",   "Alvin",    "Ambrose", "Amos",    "Andrés", "Archie",  "Arlo",    "August",
    "Barney",  "Bertram", "Bram",     "Buck",    "Calvin",  "Cass",   "Cecil",   "Chester", "Ciarán",
    "Clancy",  "Clement", "Cole",     "Conrad",  "Curtis",  "Dale",   "Dario",   "Declan",  "Delmar",
    "Desmond", "Dewey",   "Dolph",    "Doyle",   "Eamon",   "Edgar",  "Eli",     "Elmer",   "Emil",
    "Emmett",  "Enos",    "Ernesto",  "Ezra",    "Felix",   "Floyd",  "Forrest", "Gideon",  "Gil",
    "Grady",   "Gus",     "Harlan",   "Hector",  "Herb",    "Hollis", "Homer",   "Hugo",    "Ignacio",
    "Ike",     "Ira",     "Jasper",   "Jesús",   "Joaquín", "Jonah",  "Jules",   "Kermit",  "Lamar",
    "Lazlo",   "Leland",  "Lonnie",   "Luther",  "Mack",    "Marcel", "Merle",   "Milo",    "Morgan",
    "Murray",  "Nestor",  "Nils",     "Odell",   "Orval",   "Otis",   "Percy",   "Quentin", "Ramón",
    "Red",     "Rex",     "Rollie",   "Roscoe",  "Rubén",   "Rufus",  "Sal",     "Silas",   "Sonny",
    "Stellan", "Sylvan",  "Thaddeus", "Tobias",  "Tomás",   "Truman", "Ulises",  "Vance",   "Virgil",
    "Wade",    "Waldo",   "Wendell",  "Wilbur",  "Zeke",
};

// Entries may carry apostrophes as well as accents, and AsciiLetters drops the apostrophe, so
// "O'Farrell" becomes "ofarrell".
constexpr const char* kLastNames[] = {
    "Abernathy",   "Achterberg",  "Aldana",     "Ashcombe",    "Bainbridge",   "Balsam",     "Barrowclough",
    "Beaudry",     "Bellweather", "Birkett",    "Blackwood",   "Brannigan",    "Bristow",    "Calloway",
    "Carrasco",    "Castellanos", "Chadwick",   "Cobbold",     "Corrigan",     "Cotterill",  "Crabtree",
    "Culpepper",   "D'Amico",     "Dalrymple",  "Delacroix",   "Dimmock",      "Drummond",   "Dunleavy",
    "Eastwick",    "Ellery",      "Esparza",    "Fairweather", "Farnsworth",   "Fenwick",    "Figueroa",
    "Fitzhugh",    "Follett",     "Gallardo",   "Garroway",    "Gilchrist",    "Greaves",    "Gutiérrez",
    "Haddock",     "Halloran",    "Hartigan",   "Hawthorne",   "Heathcote",    "Hennessey",  "Hollister",
    "Huxtable",    "Ibáñez",      "Ingersoll",  "Jablonski",   "Jarrett",      "Kavanagh",   "Kettering",
    "Kilbride",    "Kowalczyk",   "Lachance",   "Langtree",    "Larkin",       "Lindqvist",  "Lockridge",
    "Lundgren",    "MacAllister", "Mahoney",    "Marchetti",   "Merriweather", "Montague",   "Moriarty",
    "Muñoz",       "Nettleton",   "Novak",      "Nuñez",       "O'Farrell",    "O'Halloran", "O'Rourke",
    "Oakes",       "Ortega",      "Pemberton",  "Pettigrew",   "Prendergast",  "Quigley",    "Radcliffe",
    "Ramírez",     "Rathbone",    "Redfern",    "Renwick",     "Rinaldi",      "Rutledge",   "Salcedo",
    "Satterfield", "Schaller",    "Sedgwick",   "Shackleford", "Sheehan",      "Sorensen",   "Stroud",
    "Szymanski",   "Tallis",      "Thornbury",  "Tillinghast", "Truesdale",    "Underhill",  "Valdés",
    "Vandermeer",  "Varga",       "Villanueva", "Wadsworth",   "Wakefield",    "Whitlock",   "Winterbottom",
    "Woodhouse",   "Yarborough",  "Zielinski",  "Zwicker",
};

// The accented letters of the name tables and their plain letter (UTF-8, two bytes each).
constexpr std::array<std::pair<std::string_view, char>, 16> kAccents = {{
    {"á", 'a'},
    {"é", 'e'},
    {"í", 'i'},
    {"ó", 'o'},
    {"ú", 'u'},
    {"ñ", 'n'},
    {"ü", 'u'},
    {"ç", 'c'},
    {"Á", 'a'},
    {"É", 'e'},
    {"Í", 'i'},
    {"Ó", 'o'},
    {"Ú", 'u'},
    {"Ñ", 'n'},
    {"ö", 'o'},
    {"ë", 'e'},
}};

}  // namespace

// The span views the static table, so it stays valid for the whole run and copies nothing.
std::span<const char* const> FirstNames() { return kFirstNames; }

std::span<const char* const> LastNames() { return kLastNames; }

// Nothing here checks for uniqueness: "Abel" and "Novak" always give "Abel_Novak", so callers that
// need distinct names must draw again.
std::string PlayerName(const std::string& first, const std::string& last) { return first + "_" + last; }

std::string AsciiLetters(const std::string& name) {
    std::string out;
    // The index advances inside each branch: by one for an ASCII byte, or past a whole multi-byte
    // sequence.
    for (std::size_t i = 0; i < name.size();) {
        const char c = name[i];
        if (c >= 'a' && c <= 'z') {
            out += c;
        } else if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            const std::string_view rest = std::string_view(name).substr(i);
            // The first match wins. For "Ramírez" the rest starting at "í" matches, so 'i' is
            // appended and the whole name becomes "ramirez".
            for (const auto& [accented, plain] : kAccents) {
                if (rest.starts_with(accented)) {
                    out += plain;
                    break;
                }
            }
            // Skip the whole UTF-8 sequence, known or not.
            ++i;
            while (i < name.size() && (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) ++i;
            // This continue skips the ++i below, which would otherwise step past the first byte of
            // the next character.
            continue;
        }
        // Other ASCII bytes, such as the underscore, apostrophes, digits or spaces, add nothing,
        // so "Abel_Novak" becomes "abelnovak".
        ++i;
    }
    // A name with no letters gives an empty string.
    return out;
}

}  // namespace sampledata
