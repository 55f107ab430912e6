// The fixed texts of ground-ball and fly-ball outs: the fielders of a ground ball, the sentences
// of the runner moves and the commentary lists chosen by fielder class or outfield zone.
#pragma once

#include <array>
#include <string_view>

namespace play::outs {

// The error report codes of the procedures.
namespace codes {
// Each procedure code is a fixed text of a prefix, a dash and three digits. The commentary members
// below carry codes of the same form, from 001F-044 to 001F-072, so the codes differ only in the
// three digits after the dash.
inline constexpr std::string_view kGroundoutLocation = "001F-088";
// Kept as a separate constant from the errorStart and errorEnd texts of kGroundFielders, so
// changing this code does not change the play text of an error, and the reverse.
inline constexpr std::string_view kErrGo1Base = "001F-089";
// 001F-062 sits between the last groundout commentary member (kBasesLoaded_RunScores_Advance,
// 001F-061) and the first flyout member (kFO_FirstOccupied_Advance, 001F-063).
inline constexpr std::string_view kBaseMoveGroundout = "001F-062";
inline constexpr std::string_view kBaseMoveFlyout = "[TTdmirpHRW4lBaSI]";
}  // namespace codes

// Five blanks stand between the play text and each sentence added to it.
inline constexpr std::string_view kSentenceGap = "     ";
// Seven dots, two more than the five-dot run that opens most errorEnd texts in kGroundFielders. As
// a string_view built from a literal, its size() is 7, with no terminating character counted.
inline constexpr std::string_view kGroundballDots = ".......";

// The advance value the tag-up dialog leaves when the manager declines to roll.
inline constexpr int kFlyoutAdvanceDeclined = 9999;
// The advance values a deep fly gives: the runner on 3rd alone scores on the top of the dice
// range, 2nd and 3rd or the bases loaded on the bottom.
inline constexpr std::string_view kDeepFlyThirdAlone = "24";
// One value covers both the 2nd-and-3rd case and the bases-loaded case named above, so these two
// situations cannot be told apart by this text alone. Both deep-fly values are held as text, not
// numbers, so a caller compares strings.
inline constexpr std::string_view kDeepFlyRunnersOnSecond = "4";

// One ground-ball fielder, by fielder number 1 to 6.
struct GroundFielder {
    // Text for the out itself: "Groundball-" followed by the fielder's position. The array index
    // is the fielder number minus one, so fielder 4 reads kGroundFielders[3].playText, which is
    // "Groundball-2B".
    std::string_view playText;
    // "ERR", the fielder number and two dashes. The digit equals the array index plus one, so
    // fielder 6 at index 5 gives "ERR6--".
    std::string_view errorStart;
    // Closing text of an error play, ending "Runner safe at 1st". Its leading dots are part of the
    // value, so the text is joined as it stands, without kSentenceGap in front.
    std::string_view errorEnd;
};
// Six entries in fielder order: P, C, 1B, 2B, 3B, SS. A fielder number from 1 to 6 must become an
// index from 0 to 5 before use. Numbers outside that range have no entry, and
// std::array::operator[] does not check bounds.
inline constexpr std::array<GroundFielder, 6> kGroundFielders = {{
    {"Groundball-P", "ERR1--", ".....Runner safe at 1st"},
    {"Groundball-C", "ERR2--", "....Runner safe at 1st"},
    {"Groundball-1B", "ERR3--", ".....Runner safe at 1st"},
    {"Groundball-2B", "ERR4--", ".....Runner safe at 1st"},
    {"Groundball-3B", "ERR5--", ".....Runner safe at 1st"},
    {"Groundball-SS", "ERR6--", ".....Runner safe at 1st"},
}};

// --- Ground-ball outs: sentences of the runner moves ---
inline constexpr std::string_view kWalkOff = "Man on 3rd takes off; he's going to score; that will win it!";
// The double-play sentence when a run also crosses the plate. kDoublePlay below is exactly its
// first twelve characters, so a prefix test for the plain form would also match this one.
inline constexpr std::string_view kDoublePlayRunScores = "DOUBLE PLAY! Run scores!";
// The same words without the run. It is picked when no run scores on the double play.
inline constexpr std::string_view kDoublePlay = "DOUBLE PLAY!";
// Unlike kForceOutAtHomeAllMoveUp, this has no leading blank, so like the other sentences it goes
// after kSentenceGap.
inline constexpr std::string_view kForceOutAt2nd = "force OUT at 2nd";
// Joined to the play text as it stands, without the gap: it brings its own blank.
inline constexpr std::string_view kForceOutAtHomeAllMoveUp = " force OUT at home!; all runners move up";
// Has no leading blank, so it is joined after kSentenceGap, unlike the line above. It tells of the
// force at the plate but of no runner moving up.
inline constexpr std::string_view kForceOutAtHomeTwoOut = "The play is to the plate....force OUT at home";

// --- Fly-ball outs: sentences of the tag-ups ---
inline constexpr std::string_view kRunnersHoldDeclined = "Runners hold.";
// Has no closing period, unlike kRunnerHoldsAt2nd. These hold texts differ in punctuation as well
// as in words, so each must be taken from its own constant, not rebuilt.
inline constexpr std::string_view kRunnerHolds = "Runner holds";
inline constexpr std::string_view kRunnerHoldsAt2nd = "Runner holds at 2nd.";
// Starts with a blank and has no subject. It therefore reads as a clause after a runner's name or
// other text joined directly, not as a sentence after kSentenceGap.
inline constexpr std::string_view kHoldsAt3rd = " holds at 3rd.";
// Like kHoldsAt3rd, it opens with a blank and lacks a subject, so it is appended straight after
// the text that names the runner.
inline constexpr std::string_view kTagsUpStaysAt3rd = " tags up but he'll stay at 3rd.";
// Runners on 1st and 3rd. The runner on 3rd holds, and the runner from 1st reaches 2nd when the
// tag at 2nd comes loose.
inline constexpr std::string_view kFirstThirdSafeAt2nd =
    "Runner at 3rd stays put; Runner heads for 2nd, he's OUT!...WAIT, the ball's loose...he's SAFE!";
// The two-out form of the line above. It keeps the runner on 3rd holding and the runner reaching
// 2nd, but has no out called and reversed at 2nd.
inline constexpr std::string_view kFirstThirdSafeAt2ndTwoOut =
    "Runner at 3rd holds; Runner heads for 2nd...he's in there!";
// Three hold sentences for different base states differ only in case and ending. This one is
// "Runners HOLD"; kRunnersHoldSecondThird adds a period, and kRunnersHoldLoaded writes "Runner's".
// Each must be picked by its own constant.
inline constexpr std::string_view kRunnersHoldFirstSecond = "Runners HOLD";
inline constexpr std::string_view kRunnersMoveUp = "Runners move UP!";
inline constexpr std::string_view kRunnersAdvance = "Runners advance!";
inline constexpr std::string_view kRunnersHoldSecondThird = "Runners HOLD.";
// The apostrophe is part of the value, so an exact comparison with "Runners HOLD" or "Runners
// HOLD." fails on this text.
inline constexpr std::string_view kRunnersHoldLoaded = "Runner's HOLD";

// --- Groundout commentary ---
// A member's three lists, by the class of the fielder who took the ball; `count` sentences each.
struct GroundoutLists {
    // The procedure code of the member. It runs from 001F-044 to 001F-061 across the groundout
    // members below, one distinct code per member, rising in declaration order.
    std::string_view code;
    // How many leading entries of each of the three lists hold sentences. With 6, every entry is
    // filled. With 4, entries 4 and 5 are empty strings. A random pick must therefore draw an
    // index from 0 to count - 1; with count 4, drawing index 5 yields an empty sentence.
    int count;
    // Used for the fielders that are neither pitcher nor catcher, numbers 3 to 6 in
    // kGroundFielders order. These sentences name no fielder, so one list serves 1B, 2B, 3B and SS
    // alike.
    std::array<std::string_view, 6> infielder;
    // Sentences that speak of the pitcher, fielder number 1 in kGroundFielders order. An index
    // here matches no particular entry in the other two lists; each list is a separate set of
    // wordings.
    std::array<std::string_view, 6> pitcher;
    // Sentences that speak of the catcher, fielder number 2 in kGroundFielders order.
    std::array<std::string_view, 6> catcher;
};

// Runner on 1st only. The lead runner is out at 2nd and the batter is safe at 1st, so the play
// adds one out and a runner is still on 1st afterwards.
inline constexpr GroundoutLists kFirstOccupied_Safe1st = {
    "001F-044",
    6,
    {"Fielder's choice; safe at 1st---OUT at 2nd!",
     "Runner slides hard into 2nd---OUT!; he breaks up the double play---safe at 1st",
     "He goes for the lead runner---OUT at 2nd!; the relay is late---safe at 1st",
     "Great jump by the runner but the throw beats him---OUT at 2nd!; safe at 1st",
     "Tough hop---he gloves it---only the play at 2nd---OUT!; safe at 1st",
     "He scoops it---flips to 2nd---OUT!---the relay to 1st---too late---safe at 1st"},
    {"Pitcher wheels---the toss to 2nd---OUT!; safe at 1st",
     "Pitcher spins and fires to 2nd---OUT!; the runner breaks up the double play---safe at 1st",
     "Pitcher goes for the lead runner---OUT at 2nd!; no time for the relay---safe at 1st",
     "Pitcher knocks it down---the throw to 2nd---OUT!; safe at 1st",
     "Pitcher barehands it---fires to 2nd---OUT!---the relay---SAFE at 1st",
     "Pitcher takes the tough hop---only the play at 2nd---OUT!; safe at 1st"},
    {"Catcher springs up---fires to 2nd---OUT!; no relay throw---safe at 1st",
     "Catcher pounces on it---the throw to 2nd---OUT!; the runner breaks up the double play---safe at 1st",
     "Catcher goes for the lead runner---OUT at 2nd!; safe at 1st",
     "Ball in front of the plate---catcher fires to 2nd---OUT!---the relay---too late at 1st",
     "Catcher barehands it---rifles it to 2nd---OUT!; safe at 1st",
     "Slow roller in front of the plate----the throw to 2nd---OUT!; safe at 1st"},
};

// Runner on 1st only. The batter is out at 1st and the runner reaches 2nd, so the play adds one
// out and leaves a runner on 2nd.
inline constexpr GroundoutLists kFirstOccupied_AdvanceTo2nd = {
    "001F-045",
    6,
    {"Fielder's choice; runner on 1st advances to 2nd",
     "He looks at 2nd---too late---the throw to 1st---OUT; runner advances to 2nd",
     "Great jump by the runner---no play at 2nd---OUT at 1st",
     "Tough hop---he has to go to 1st---OUT; runner moves up to 2nd",
     "Bizarre bounce---he smothers it---the throw to 1st---OUT; runner at 2nd",
     "Double play try---the second baseman misses the bag!---the relay---OUT at 1st; runner safe at 2nd"},
    {"Fielder's choice--pitcher lobs to 1st for the OUT; runner advances to 2nd",
     "Pitcher looks at 2nd---too late---the throw to 1st---OUT; runner advances to 2nd",
     "Great jump by the runner---pitcher has to go to 1st---OUT; runner at 2nd",
     "Tough hop to the pitcher---he takes the sure out at 1st; runner moves up to 2nd",
     "Bizarre bounce off the mound---pitcher fires to 1st---OUT; runner at 2nd",
     "Pitcher to 2nd---the second baseman misses the bag!---the relay---OUT at 1st; runner safe at 2nd"},
    {"Catcher takes the sure thing....lobs to 1st for the OUT; runner advances to 2nd",
     "Catcher looks at 2nd---too late---the throw to 1st---OUT; runner advances to 2nd",
     "Great jump by the runner---catcher goes to 1st---OUT; runner at 2nd",
     "Ball in front of the plate---catcher takes the out at 1st; runner moves up to 2nd",
     "Bizarre bounce off the plate---catcher fires to 1st---OUT; runner at 2nd",
     "Catcher to 2nd---the second baseman misses the bag!---the relay---OUT at 1st; runner safe at 2nd"},
};

// Runner on 1st only. Both the runner and the batter are out, so the play adds two outs and leaves
// the bases empty.
inline constexpr GroundoutLists kFirstOccupied_DoublePlay = {
    "001F-046",
    6,
    {"Looks like they might get 2---Double Play!",
     "Low throw to 2nd---OUT---the relay---great dig by the first baseman---OUT---Double Play!",
     "A bullet to 2nd---OUT---to first---OUT---Double Play!",
     "Short choppy grounder---the tag at 2nd---OUT---the throw to 1st---OUT---Double Play!",
     "Spinning grounder---he fields it clean---2nd---OUT---1st---OUT---Double Play!",
     "Hot grounder---to 2nd---OUT---the relay is on the money---OUT---Double Play!"},
    {"Pitcher wheels---the throw to 2nd---OUT---to first---OUT---Double Play!",
     "Pitcher fires low to 2nd---OUT---the relay---great dig at 1st---OUT---Double Play!",
     "Bullet back to the pitcher---to 2nd---OUT---to 1st---OUT---Double Play!",
     "Short choppy grounder to the pitcher---2nd---OUT---1st---OUT---Double Play!",
     "Pitcher spins---high throw to 2nd---he tags the runner---OUT---to 1st---OUT---Double Play!",
     "Hot shot at the pitcher---to 2nd---OUT---the relay on the money---OUT---Double Play!"},
    {"Catcher springs forward for the grab---the throw to 2nd---OUT---to first---OUT---Double Play!",
     "Catcher fires low to 2nd---OUT---the relay---great dig at 1st---OUT---Double Play!",
     "Catcher pounces---a bullet to 2nd---OUT---to 1st---OUT---Double Play!",
     "Short choppy grounder in front of the plate---2nd---OUT---1st---OUT---Double Play!",
     "Spinning ball---catcher grabs it---to 2nd---OUT---to 1st---OUT---Double Play!",
     "Catcher rifles it to 2nd---OUT---the relay on the money---OUT---Double Play!"},
};

// Runner on 2nd. The batter is out at 1st and the runner takes 3rd; the last sentence of each list
// gets him there on a dropped throw.
inline constexpr GroundoutLists kSecondOccupied_AdvanceTo3rd = {
    "001F-047",
    6,
    {"Fielder's choice; runner on 2nd advances to 3rd---OUT at first",
     "Runner on 2nd hesitates---then takes off for 3rd---the throw to 1st---OUT",
     "Bad hop---he has to go to 1st---OUT; runner on 2nd heads to 3rd---SAFE",
     "Slow roller---only the play at 1st---OUT; runner moves up to 3rd",
     "Strange hop---he gloves it---the throw to 1st---OUT; runner on 2nd takes 3rd",
     "Runner trapped off 2nd---the throw to 3rd---the third baseman drops it!---SAFE at 3rd; OUT at 1st"},
    {"Pitcher looks at 2nd----the throw to 1st---OUT; runner on 2nd heads to 3rd---SAFE",
     "Runner on 2nd hesitates---pitcher goes to 1st---OUT; runner takes 3rd",
     "Bad hop off the mound---pitcher has to go to 1st---OUT; runner on 2nd heads to 3rd",
     "Slow roller to the pitcher---only the play at 1st---OUT; runner moves up to 3rd",
     "Tough hop---pitcher knocks it down---the throw to 1st---OUT; runner on 2nd takes 3rd",
     "Pitcher traps the runner off 2nd---the throw to 3rd---dropped!---SAFE at 3rd; OUT at 1st"},
    {"Catcher looks to 2nd----the throw to 1st---OUT; runner on 2nd heads to 3rd--nobody's covering!---SAFE",
     "Runner on 2nd hesitates---catcher goes to 1st---OUT; runner takes 3rd",
     "Strange hop in front of the plate---catcher goes to 1st---OUT; runner on 2nd heads to 3rd",
     "Slow roller---catcher has only the play at 1st---OUT; runner moves up to 3rd",
     "Tough hop---catcher smothers it---the throw to 1st---OUT; runner on 2nd takes 3rd",
     "Catcher traps the runner off 2nd---the throw to 3rd---dropped!---SAFE at 3rd; OUT at 1st"},
};

// Runner on 2nd. He stays put while the batter is out at 1st, so the play adds one out and the
// base state is unchanged.
inline constexpr GroundoutLists kSecondOccupied_Hold2nd = {
    "001F-048",
    6,
    {"Runner on 2nd holds---OUT at first",
     "Runner on 2nd is way off base---he dives back---the throw to 1st---OUT",
     "Tough hop---runner on 2nd holds---the throw to 1st---OUT",
     "Tricky bounce---runner on 2nd is frozen---OUT at first",
     "He looks the runner back to 2nd---the throw to 1st---OUT",
     "Routine grounder---runner stays at 2nd---OUT at first"},
    {"Pitcher has it....runner on 2nd holds---OUT at first",
     "Runner on 2nd is way off base---he dives back as the pitcher looks---throw to 1st---OUT",
     "Tough hop to the pitcher---runner on 2nd holds---OUT at first",
     "Tricky bounce off the mound---runner on 2nd is frozen---OUT at first",
     "Pitcher looks the runner back to 2nd---the throw to 1st---OUT",
     "Easy come-backer---runner stays at 2nd---pitcher to 1st---OUT"},
    {"Catcher scoops it....runner on 2nd holds---OUT at first",
     "Runner on 2nd is way off base---he dives back as the catcher looks---throw to 1st---OUT",
     "Ball in front of the plate---runner on 2nd holds---OUT at first",
     "Tricky bounce---catcher has it---runner on 2nd is frozen---OUT at first",
     "Catcher looks the runner back to 2nd---the throw to 1st---OUT",
     "Dribbler---catcher pounces---runner stays at 2nd---OUT at first"},
};

// Runner on 2nd, and he is the one put out. Several sentences add that the batter is safe at 1st,
// while others speak only of the rundown.
inline constexpr GroundoutLists kSecondOccupied_Rundown = {
    "001F-049",
    6,
    {"Runner on 2nd is way off base---the throw behind him---he's in a rundown---he's OUT!",
     "Safe at 1st---snap throw to 2nd---runner trapped---tagged---OUT!",
     "Runner on 2nd dives back---the tag---he's OUT!; safe at 1st",
     "Fake throw to first---runner on 2nd is hung up---rundown---OUT!",
     "Runner on 2nd is frozen---he's tagged---OUT!; batter safe at 1st",
     "Runner breaks for 3rd too soon---caught in between---he's OUT!"},
    {"Runner on 2nd is too far out---pitcher fires to 2nd---he's in a rundown---he's OUT!",
     "Safe at 1st---pitcher's snap throw to 2nd---runner trapped---tagged---OUT!",
     "Pitcher whirls---runner on 2nd dives back---the tag---he's OUT!; safe at 1st",
     "Pitcher fakes to first---runner on 2nd is hung up---rundown---OUT!",
     "Runner on 2nd is frozen---pitcher runs at him---tagged---OUT!; batter safe at 1st",
     "Pitcher has it---runner breaks too soon---caught in between---he's OUT!"},
    {"Runner on 2nd is halfway to 3rd---catcher fires to 2nd---he's caught---he's OUT!",
     "Safe at 1st---catcher's snap throw to 2nd---runner trapped---tagged---OUT!",
     "Catcher fires to 2nd---runner dives back---the tag---he's OUT!; safe at 1st",
     "Catcher fakes to first---runner on 2nd is hung up---rundown---OUT!",
     "Ball in front of the plate---runner on 2nd is frozen---tagged---OUT!; batter safe at 1st",
     "Catcher has it---runner breaks too soon---caught in between---he's OUT!"},
};

// Runners on 1st and 2nd, with a double play. Sentences 1, 3 and 5 of each list also move the lead
// runner to 3rd; the rest leave him unmentioned.
inline constexpr GroundoutLists kFirstSecondOccupied_DoublePlay = {
    "001F-050",
    6,
    {"Looks like they might turn 2---Double Play!---man advances to 3rd",
     "Low throw to 2nd---OUT---the relay---great dig at 1st---OUT---Double Play!",
     "High throw to 2nd---he hangs on---OUT---to 1st---OUT---Double Play!; runner takes 3rd",
     "Snap toss to 2nd---OUT---the relay---OUT---Double Play!",
     "To 2nd---OUT---relay right on target---OUT---Double Play!---man moves up to 3rd",
     "Two-hopper---to 2nd---OUT---to 1st---OUT---Double Play!"},
    {"Pitcher has it---they might turn 2---Double Play!---man advances to 3rd",
     "Pitcher fires low to 2nd---OUT---the relay---great dig at 1st---OUT---Double Play!",
     "Pitcher's high throw to 2nd---he hangs on---OUT---to 1st---OUT---Double Play!; runner takes 3rd",
     "Pitcher's snap toss to 2nd---OUT---the relay---OUT---Double Play!",
     "Pitcher to 2nd---OUT---relay right on target---OUT---Double Play!---man moves up to 3rd",
     "Come-backer---pitcher to 2nd---OUT---to 1st---OUT---Double Play!"},
    {"Catcher barehands the roller---he fires to 2nd---the relay---Double Play!---man advances to 3rd",
     "Catcher fires low to 2nd---OUT---the relay---great dig at 1st---OUT---Double Play!",
     "Catcher's high throw to 2nd---he hangs on---OUT---to 1st---OUT---Double Play!; runner takes 3rd",
     "Catcher's snap throw to 2nd---OUT---the relay---OUT---Double Play!",
     "Catcher to 2nd---OUT---relay right on target---OUT---Double Play!---man moves up to 3rd",
     "Ball in front of the plate---catcher to 2nd---OUT---to 1st---OUT---Double Play!"},
};

// Runners on 1st and 2nd. The only out is at 1st, and both runners move up to 2nd and 3rd.
inline constexpr GroundoutLists kFirstSecondOccupied_Advance2nd3rd = {
    "001F-051",
    6,
    {"Sharp groundball---no one's covering 2nd----he fires to 1st---OUT! Runners at 2nd and 3rd",
     "Double play try---the bag is missed at 2nd---SAFE---the relay---OUT at 1st! Runners at 2nd and 3rd",
     "Great jump by the runners---only the play at 1st---OUT! Runners at 2nd and 3rd",
     "He fumbles it---quick release to 1st---OUT! Runners move up",
     "He stumbles---recovers---fires to 1st---OUT! Runners at 2nd and 3rd",
     "Slow roller---no play but 1st---OUT! Runners move up to 2nd and 3rd"},
    {"Sharp groundball to the pitcher---no one's covering 2nd----he fires to 1st---OUT! Runners at 2nd and "
     "3rd",
     "Pitcher to 2nd---the bag is missed---SAFE---the relay---OUT at 1st! Runners at 2nd and 3rd",
     "Great jump by the runners---pitcher goes to 1st---OUT! Runners at 2nd and 3rd",
     "Pitcher fumbles it---quick release to 1st---OUT! Runners move up",
     "Pitcher stumbles off the mound---fires to 1st---OUT! Runners at 2nd and 3rd",
     "Slow roller to the pitcher---no play but 1st---OUT! Runners move up to 2nd and 3rd"},
    {"Dead roller---catcher has it---no one's at 2nd or 3rd----the throw to 1st---OUT! Runners at 2nd and "
     "3rd",
     "Catcher to 2nd---the bag is missed---SAFE---the relay---OUT at 1st! Runners at 2nd and 3rd",
     "Great jump by the runners---catcher goes to 1st---OUT! Runners at 2nd and 3rd",
     "Catcher fumbles it---quick release to 1st---OUT! Runners move up",
     "Catcher stumbles out of the crouch---fires to 1st---OUT! Runners at 2nd and 3rd",
     "Ball in front of the plate---no play but 1st---OUT! Runners move up to 2nd and 3rd"},
};

// Runners on 1st and 2nd. The lead runner is forced at 3rd, leaving runners on 1st and 2nd. The
// last two catcher sentences mention only the batter at 1st alongside the out at 3rd.
inline constexpr GroundoutLists kFirstSecondOccupied_Force3rd = {
    "001F-052",
    6,
    {"The play to 3rd for the force---OUT---safe at 1st and 2nd",
     "He goes for the lead runner---force at 3rd---OUT!; runners safe at 1st and 2nd",
     "Bobbled double play ball---he settles for the force at 3rd---OUT---safe at 1st and 2nd",
     "Runner stumbles on his way to 3rd---the throw---force OUT!; safe at 1st and 2nd",
     "Routine force at 3rd---OUT---runners on 1st and 2nd",
     "The throw to 3rd beats him---force OUT---safe at 1st and 2nd"},
    {"Pitcher tosses to 3rd for the force---OUT---safe at 1st and 2nd",
     "Pitcher goes for the lead runner---force at 3rd---OUT!; runners safe at 1st and 2nd",
     "Pitcher bobbles the double play ball---settles for the force at 3rd---OUT---safe at 1st and 2nd",
     "Runner stumbles on his way to 3rd---pitcher's throw---force OUT!; safe at 1st and 2nd",
     "Pitcher to 3rd---force OUT---runners on 1st and 2nd",
     "Pitcher's throw to 3rd beats him---force OUT---safe at 1st and 2nd"},
    {"Catcher barehands; fires to 3rd for the force---OUT---safe at 1st and 2nd",
     "Catcher goes for the lead runner---force at 3rd---OUT!; runners safe at 1st and 2nd",
     "Catcher bobbles it---settles for the force at 3rd---OUT---safe at 1st and 2nd",
     "Runner stumbles on his way to 3rd---catcher's throw---force OUT!; safe at 1st and 2nd",
     "Safe at 1st---catcher fires to 3rd---the runner is thrown out near the bag---OUT!",
     "Safe at 1st---catcher's throw to 3rd---the lead runner is OUT by a step!"},
};

// Runner on 3rd. He scores while the out is made. In sentence 3 of the infielder and pitcher lists
// the batter is the one out, turning toward 2nd, instead of at 1st.
inline constexpr GroundoutLists kThirdOccupied_RunScores = {
    "001F-053",
    6,
    {"The play is to first---OUT---runner on third breaks for home----SAFE!",
     "He bobbles it---the throw to 1st---OUT; runner on 3rd scores!",
     "Runner breaks from 3rd---high throw home---SAFE!; the batter turns toward 2nd---OUT!",
     "Rundown between 3rd and home---the throw---the catcher drops it!---SAFE!; OUT at 1st",
     "OUT at 1st; the tag at the plate---the umpire says he missed him---SAFE!",
     "He loses the handle---the throw to 1st---OUT; runner on 3rd scores easily"},
    {"Pitcher looks to 3rd---tosses to first; Runner on 3rd breaks for home!...he's SAFE!",
     "Pitcher bobbles it---the throw to 1st---OUT; runner on 3rd scores!",
     "Pitcher's high throw home---SAFE!; the batter turns toward 2nd---OUT!",
     "Pitcher gets the runner in a rundown---the catcher drops the ball!---SAFE!; OUT at 1st",
     "OUT at 1st; the throw home---the tag---the umpire says he missed him---SAFE!",
     "Pitcher loses the handle---the throw to 1st---OUT; runner on 3rd scores easily"},
    {"Catcher goes to 1st for the out....Runner on 3rd breaks for home!...he's SAFE!",
     "Catcher is drawn up the line---the throw to 1st---OUT; the runner scores behind him!",
     "Catcher bobbles it---the throw to 1st---OUT; runner on 3rd scores!",
     "Catcher loses the handle---he goes to 1st---OUT; runner on 3rd breaks for home---SAFE!",
     "Catcher to 1st---OUT; the return throw---the tag---the umpire says SAFE!",
     "Ball in front of the plate---catcher goes to 1st---OUT; runner on 3rd scores"},
};

// Runner on 3rd. He stays while the batter is out at 1st, so no run scores and the base state is
// unchanged.
inline constexpr GroundoutLists kThirdOccupied_3rdHolds = {
    "001F-054",
    6,
    {"Throw to first---OUT---runner on third stays put",
     "Tough hop---he looks at 3rd---the throw to 1st---OUT; runner holds",
     "Runner starts for home---goes back---the throw to 1st---OUT",
     "Quick look to 3rd---throw to first---OUT; runner on third stays put",
     "Runner bluffs a break---he holds---OUT at first",
     "Slow roller---he bobbles it---still OUT at 1st; runner on third stays put"},
    {"Pitcher lobs to first---OUT---runner on third stays put",
     "Pitcher bluffs the runner back to 3rd---throw to 1st---OUT",
     "Tough hop to the pitcher---runner starts for home and goes back---OUT at 1st",
     "Pitcher pumps toward 3rd---throws to first---OUT; runner holds",
     "Runner bluffs a break---pitcher looks him back---OUT at first",
     "Pitcher bobbles it---recovers---OUT at 1st; runner on third stays put"},
    {"Catcher has it---high throw to first---slap tag by the first baseman!... he's OUT!; man at third stays "
     "put",
     "Catcher bluffs the runner back to 3rd---throw to 1st---OUT",
     "Ball in front of the plate---runner starts for home and goes back---OUT at 1st",
     "Catcher pumps toward 3rd---throws to first---OUT; runner holds",
     "Runner bluffs a break---catcher looks him back---OUT at first",
     "Slow roller---catcher bobbles it---still OUT at 1st; runner on third stays put"},
};

// Runners on 1st and 3rd. Double play at 2nd and 1st, and the runner from 3rd scores on it. This
// is the last member with a count of 6.
inline constexpr GroundoutLists kFirstThirdOccupied_DP_RunScores = {
    "001F-055",
    6,
    {"Perfect double play ball....the flip to 2nd---OUT... the relay....OUT!...the run scores",
     "The throw to 2nd---OUT---the relay to 1st---OUT!---DOUBLE PLAY!; the run counts",
     "Slow roller---he scoops it---to 2nd---OUT---to 1st---OUT!; run scores",
     "To 2nd---OUT---the throw to 1st in the dirt---great dig---OUT!; the run scores",
     "Tough hop---he knocks it down---to 2nd---OUT---to 1st---OUT!; runner from 3rd scores",
     "He barehands it---flip to 2nd---OUT---relay---OUT!; the run counts"},
    {"Pitcher wheels around....the flip to 2nd---OUT... the relay....OUT!...DOUBLE PLAY!...the run scores",
     "Pitcher throws to 2nd---OUT---the relay to 1st---OUT!; the run counts",
     "Slow roller---pitcher scoops it---to 2nd---OUT---to 1st---OUT!; run scores",
     "Pitcher to 2nd---OUT---the throw to 1st in the dirt---great dig---OUT!; the run scores",
     "Tough hop---pitcher knocks it down---to 2nd---OUT---to 1st---OUT!; runner from 3rd scores",
     "Pitcher barehands it---flip to 2nd---OUT---relay---OUT!; the run counts"},
    {"Catcher looks to 3rd....the flip to 2nd---OUT... the relay....OUT at 1st!...man on 3rd breaks for "
     "home----run scores!",
     "Catcher throws to 2nd---OUT---the relay to 1st---OUT!; the run counts",
     "Slow roller---catcher scoops it---to 2nd---OUT---to 1st---OUT!; run scores",
     "Catcher to 2nd---OUT---the throw to 1st in the dirt---great dig---OUT!; the run scores",
     "Catcher barehands it---fires to 2nd---OUT---relay---OUT!; runner from 3rd scores",
     "Ball in front of the plate---to 2nd---OUT---to 1st---OUT!; the run counts"},
};

// The first member with a count of 4. Only entries 0 to 3 of each list are sentences; entries 4
// and 5 are empty strings. An index drawn up to 5, as the count-6 members allow, would give empty
// text here.
inline constexpr GroundoutLists kFirstThirdOccupied_2ndSafe_3rdHold = {
    "001F-056",
    4,
    {"Tricky grounder---he has to go to 1st for the out; runner moves to 2nd; runner on 3rd holds",
     "Hard ball---he bobbles it---only the play at 1st---OUT; runner to 2nd; runner on 3rd holds",
     "Fast grounder---no time for 2nd---OUT at 1st; runner moves to 2nd; runner on 3rd holds",
     "High bouncer---he flips to 1st---OUT; runner to 2nd; runner on 3rd stays put", "", ""},
    {"Pitcher fields a tricky grounder---he has to go to 1st for the out; runner moves to 2nd; runner on 3rd "
     "holds",
     "Shot at the pitcher's head---he knocks it down---OUT at 1st; runner to 2nd; runner on 3rd holds",
     "Pitcher drops it---picks it up---OUT at 1st; runner moves to 2nd; runner on 3rd holds",
     "Choppy ball to the pitcher---flip to 1st---OUT; runner to 2nd; runner on 3rd stays put", "", ""},
    {"Catcher chases it down--- to 1st for the out; runner moves to 2nd; runner on 3rd holds",
     "Spinning ball---catcher can't handle it at once---OUT at 1st; runner to 2nd; runner on 3rd holds",
     "Catcher bobbles it---only the play at 1st---OUT; runner moves to 2nd; runner on 3rd holds",
     "High bouncer in front of the plate---catcher to 1st---OUT; runner to 2nd; runner on 3rd stays put", "",
     ""},
};

// Runners on 1st and 3rd. Every sentence has a force out at 2nd and the runner from 3rd out at or
// near home, so the play adds two outs.
inline constexpr GroundoutLists kFirstThirdOccupied_Force2nd_DP_ALL = {
    "001F-057",
    4,
    {"Force OUT at 2nd; man at third breaks for home!....here's the throw---he's OUT!",
     "He knocks it down---barehands it---force OUT at 2nd; runner tries to score---the throw home---OUT!",
     "Force OUT at 2nd; the relay goes home---the tag---he's OUT at the plate!",
     "Force OUT at 2nd; quick throw behind the runner at 3rd---he's trapped---rundown---OUT!", "", ""},
    {"Pitcher wheels and throws---force OUT at 2nd; man at third breaks for home!....here's the throw---he's "
     "OUT!",
     "Pitcher knocks it down---barehands it---force OUT at 2nd; runner tries to score---the throw "
     "home---OUT!",
     "Pitcher to 2nd---force OUT; the relay goes home---the tag---he's OUT at the plate!",
     "Pitcher to 2nd---force OUT; quick throw behind the runner at 3rd---he's trapped off the base---OUT!",
     "", ""},
    {"Catcher scoops it up---force OUT at 2nd; man at third breaks for home!....here's the throw---he's OUT!",
     "Catcher barehands it---force OUT at 2nd; runner tries to score---the throw home---OUT!",
     "Catcher to 2nd---force OUT; the relay back to the plate---the tag---he's OUT!",
     "Catcher to 2nd---force OUT; quick throw behind the runner at 3rd---he's caught in a rundown---OUT!", "",
     ""},
};

// Runners on 2nd and 3rd. Out at 1st, and the runner from 3rd scores. No sentence says where the
// runner from 2nd ends up.
inline constexpr GroundoutLists kSecondThirdOccupied_RunScores = {
    "001F-058",
    4,
    {"OUT at 1st; man at third breaks for home!....here's the throw---he's SAFE!",
     "He knocks it down---barehands it---OUT at 1st; runner on 3rd scores!",
     "OUT at 1st; the play at the plate---bad throw---he's SAFE!",
     "He scoops it---OUT at 1st; the throw home is in the dirt---SAFE!", "", ""},
    {"Pitcher snags it----OUT at 1st; man at third breaks for home!....here's the throw---he's SAFE!",
     "Pitcher knocks it down---barehands it---OUT at 1st; runner on 3rd scores!",
     "Pitcher to 1st---OUT; the play at the plate---bad throw---he's SAFE!",
     "Pitcher scoops it---OUT at 1st; the throw home is in the dirt---SAFE!", "", ""},
    {"Catcher picks it up----OUT at 1st; man at third breaks for home!....here's the throw---he's SAFE!",
     "Catcher barehands it---OUT at 1st; runner on 3rd scores behind him!",
     "Catcher to 1st---OUT; the return throw to the plate is wide---he's SAFE!",
     "Catcher scoops it---OUT at 1st; the throw back home is in the dirt---SAFE!", "", ""},
};

// Runners on 2nd and 3rd. Both hold while the batter is out at 1st, so no run scores.
inline constexpr GroundoutLists kSecondThirdOccupied_Hold = {
    "001F-059",
    4,
    {"Nice fielding---throw to 1st----OUT at 1st; runners hold",
     "Great hands on a hot ball---OUT at 1st; runners hold",
     "Great snag---he looks the runners back---OUT at 1st",
     "Choppy grounder---he takes his time---OUT at 1st; runners hold", "", ""},
    {"Pitcher has it---throws to 1st----OUT at 1st; runners hold",
     "Bloop back to the mound---pitcher barehands it---OUT at 1st; runners hold",
     "Pitcher looks the runners back---lob to 1st---OUT",
     "Choppy grounder---pitcher tosses to 1st---OUT; runners hold", "", ""},
    {"Catcher picks it up----OUT at 1st; runners hold",
     "Catcher scoops it---looks the runners back---OUT at 1st",
     "Ball in front of the plate---catcher tosses to 1st---OUT; runners hold",
     "Catcher barehands the bloop---OUT at 1st; runners hold", "", ""},
};

// Runners on 2nd and 3rd. The runner from 3rd is put out and the runner from 2nd moves up. All
// four pitcher sentences and three of the four catcher sentences put the batter safe at 1st; the
// infielder list does not say.
inline constexpr GroundoutLists kSecondThirdOccupied_OutHome_Safe3rd = {
    "001F-060",
    4,
    {"Fast grounder---man at third breaks for home!----the play is to the plate---he's OUT! man on 2nd "
     "advances",
     "He fumbles it---runner on 3rd breaks---the throw home---OUT!; man on 2nd moves up",
     "Bluff throw to 1st---the runner breaks for home---the throw in the dirt---still OUT!; man on 2nd "
     "advances",
     "Runner trapped off 3rd---the throw---he's run down---OUT!; man on 2nd takes 3rd", "", ""},
    {"Fast grounder---tough to field!----pitcher throws to 1st---he's SAFE!; man at 3rd tries for "
     "home---OUT!; man on 2nd advances",
     "Pitcher fumbles it---fires home---OUT!; man on 2nd advances; safe at 1st",
     "Pitcher's toss to 1st is off target---SAFE!; man at 3rd tries for home---the return throw---OUT!",
     "Pitcher to 1st---the first baseman drops it---SAFE!; man at 3rd tries for home---OUT!; man on 2nd "
     "advances",
     "", ""},
    {"Short dribbler---tough to field!----catcher throws to 1st---too late---he's SAFE!; man at 3rd tries "
     "for home---OUT!; man on 2nd advances",
     "Catcher pounces---the runner from 3rd is caught off the base---tagged---OUT!; man on 2nd advances",
     "Catcher's throw to 1st is off target---SAFE!; man at 3rd breaks---the relay home---OUT!",
     "Batter beats it out---SAFE at 1st!; man at 3rd tries for home---catcher blocks the plate---OUT!; man "
     "on 2nd advances",
     "", ""},
};

// Bases loaded. The batter is out at 1st, the runner from 3rd scores and the others move up. The
// first pitcher and catcher sentences get there by an umpire's call on the play at the plate.
inline constexpr GroundoutLists kBasesLoaded_RunScores_Advance = {
    "001F-061",
    4,
    {"Runners are going----choppy grounder---Runner on 3rd will score!--throw to 1st---OUT; All runners move "
     "up",
     "Slow roller---no chance at home---OUT at 1st; run scores; all runners move up",
     "Great jump by the runner on 3rd---he scores---the throw to 1st---OUT",
     "No chance at the plate---he takes the out at 1st---OUT; the run scores; runners move up", "", ""},
    {"Pitcher fires home for the force---catcher fires to 1st for the out...WAIT! The umpire says the "
     "catcher's foot wasn't on the plate...the run scores!",
     "Pitcher stumbles---throws from his knees to 1st---OUT; the run scores; all runners move up",
     "Ball off the pitcher's leg---he recovers---OUT at 1st; run scores; runners move up",
     "Slow roller---pitcher has no chance at home---OUT at 1st; the run scores", "", ""},
    {"Runners are going; catcher grabs the ball---he lunges for the tag at home---he fires to "
     "first---OUT!...WAIT: The umpire says the catcher missed the tag---the run scores! All runners move up",
     "Spinning ball---catcher can't handle it at once---the run scores---OUT at 1st; runners move up",
     "Catcher stumbles---throws from his knees to 1st---OUT; the run scores; all runners move up",
     "Slow roller---catcher has no play at home---OUT at 1st; the run scores", "", ""},
};

// --- Flyout commentary ---
// Sentences with placeholders for the names: "{OF}" the outfielder of the zone, "{C}" the catcher.
// One list of four per outfield zone, in the zone order "xLF", "LF", "LC", "CFL", "CFR", "RF",
// "xRF"; a single-list member uses its first list for every zone.
inline constexpr std::array<std::string_view, 7> kOutfieldZones = {"xLF", "LF", "LC", "CFL",
                                                                   "CFR", "RF", "xRF"};
using FlyoutList = std::array<std::string_view, 4>;
// The zone index follows kOutfieldZones, so zones[1] is the "LF" list. Each filled list holds four
// sentences, and there is no count field as in GroundoutLists.
struct FlyoutLists {
    // The procedure code of the member, from 001F-063 to 001F-072 across the members below.
    std::string_view code;
    // True here only for kFO_FirstSecondOccupied_DP_OutAt2nd. There, aggregate initialization
    // leaves zones[1] to zones[6] as four empty string_views each. A reader that ignored this flag
    // and indexed by zone would get empty text outside the first zone.
    bool singleList;
    // Seven lists, one per entry of kOutfieldZones, in that same order.
    std::array<FlyoutList, 7> zones;
};

// A member whose seven zones tell the same sentences, each with its own fielder's name.
constexpr FlyoutLists SameInEveryZone(std::string_view code, const FlyoutList& list) {
    // Copies the list into all seven zones and sets singleList to false. Any zone index then gives
    // the same four sentences, while the {OF} placeholder is still filled with the outfielder of
    // the zone actually chosen.
    return {code, false, {list, list, list, list, list, list, list}};
}

// Runner on 1st. He tags up and reaches 2nd safely; two of the sentences first call him out and
// then reverse the call on a dropped ball.
inline constexpr FlyoutLists kFO_FirstOccupied_Advance = SameInEveryZone(
    "001F-063", {"Flyball; runner may be able to advance; {OF} makes a perfect throw!---the tag---the ball "
                 "pops out!---SAFE at 2nd!",
                 "Flyball; runner on 1st is going---{OF} guns for him---he's in there---SAFE!",
                 "{OF} stumbles on the catch---the runner tags and goes---SAFE at 2nd!",
                 "Flyball; runner might go---there he goes---{OF}'s throw is in time---OUT!...no, the ball "
                 "comes loose---SAFE!"});

// Runner on 1st tags up and is thrown out at 2nd. Together with the catch, that makes two outs on
// the play.
inline constexpr FlyoutLists kFO_FirstOccupied_DP = SameInEveryZone(
    "001F-064",
    {"Flyball; runner tags; he's going try for 2nd...{OF} nailed him!...OUT at 2nd",
     "Flyball; runner on 1st goes---a bullet throw by {OF}---OUT!",
     "{OF} stumbles on the catch---still fires a rocket to 2nd---OUT!---what a throw!",
     "Flyball; the runner goes---{OF}'s throw is right on the bag---OUT!---an unbelievable throw!"});

// Runner on 2nd. He tags up and is safe at 3rd; the last sentence reverses an out call when the
// ball leaves the glove.
inline constexpr FlyoutLists kFO_SecondOccupied_Advance = SameInEveryZone(
    "001F-065", {"Flyball; Runner tags; he's trying for 3rd...{OF}'s throw is wide...SAFE!",
                 "Flyball; runner on 2nd takes off---{OF} has it and throws---SAFE!",
                 "{OF} stumbles making the catch---the runner takes off---a rocket to 3rd---SAFE!",
                 "Flyball; the runner goes---{OF}'s throw is right on the bag---OUT!...no, it's out of the "
                 "glove---SAFE!"});

// The shared list for six of the seven zones of kFO_ThirdOccupied_RunScores. In every sentence the
// runner from 3rd is safe at home, the last one after an out call is reversed.
inline constexpr FlyoutList kFO_ThirdOccupied_RunScoresList = {
    "Runner tags; he's trying for home...wide throw by {OF}...he's SAFE!",
    "Runner on 3rd takes off---{OF}'s throw to the plate---SAFE!",
    "Runner takes off---{OF} throws a rocket to the plate---the throw is high---SAFE!",
    "Runner goes---{OF}'s throw hits the cutoff man---the relay is right on the plate---OUT!...the ball is "
    "loose---the umpire says SAFE!"};
// Copies entries 0, 1 and 3 of the list above by index and replaces only entry 2, so LF tells of a
// relay man instead of a high throw. Editing those three entries of the shared list changes this
// list too.
inline constexpr FlyoutList kFO_ThirdOccupied_RunScoresLF = {
    kFO_ThirdOccupied_RunScoresList[0], kFO_ThirdOccupied_RunScoresList[1],
    "Runner takes off---{OF} hits the relay man---the relay to the plate---not in time---SAFE!",
    kFO_ThirdOccupied_RunScoresList[3]};
// Zone index 1 ("LF") gets the variant list and every other zone gets the shared one. It is
// written out in full rather than through SameInEveryZone because the zones differ.
inline constexpr FlyoutLists kFO_ThirdOccupied_RunScores = {
    "001F-066",
    false,
    {kFO_ThirdOccupied_RunScoresList, kFO_ThirdOccupied_RunScoresLF, kFO_ThirdOccupied_RunScoresList,
     kFO_ThirdOccupied_RunScoresList, kFO_ThirdOccupied_RunScoresList, kFO_ThirdOccupied_RunScoresList,
     kFO_ThirdOccupied_RunScoresList}};

// Runners on 1st and 3rd. The runner from 3rd scores and the runner from 1st is thrown out trying
// for 2nd, so the catch and that out add two outs.
inline constexpr FlyoutLists kFO_FirstThirdOccupied_DP_OutAt2nd = SameInEveryZone(
    "001F-067",
    {"Runner on 3rd scores; Runner tries to take 2nd; here's the throw from {OF} bulls-eye---he's OUT!",
     "Runner on 3rd takes off---{OF}'s throw to the plate---SAFE; snap throw to 2nd---the other runner is "
     "OUT!",
     "Runner on 3rd will score---{OF}'s throw is cut off---snap throw to 2nd---OUT!",
     "Runner goes---{OF} puts the throw right on the plate---he's SAFE anyway; quick throw to 2nd---OUT!"});

// Marked singleList and built with one list, so only zones[0] holds sentences. None of its four
// sentences has an {OF} placeholder, so the zone's outfielder would not appear even if another
// zone were used.
inline constexpr FlyoutLists kFO_FirstSecondOccupied_DP_OutAt2nd = {
    "001F-069",
    true,
    {FlyoutList{"Runner heads to 3rd---he's SAFE; Runner breaks for 2nd...OUT at 2nd!",
                "No chance to get the man at 3rd---snap throw to 2nd---OUT!",
                "The throw is cut off---runner on 3rd is in there; quick toss to 2nd---OUT!",
                "Runner from 2nd makes 3rd---SAFE; the runner from 1st tries 2nd---snap throw---OUT!"}}};

// Runners on 2nd and 3rd. The run scores and the runner from 2nd reaches 3rd; three of the
// sentences reach that outcome only after a throw that looks in time.
inline constexpr FlyoutLists kFO_SecondThirdOccupied_RunScores = SameInEveryZone(
    "001F-070",
    {"Runner's going to try to score from 3rd---here's the throw from {OF}....there's no cutoff----SAFE; "
     "Runner on 2nd "
     "moves to 3rd!",
     "Runner tags from 3rd---{OF}'s throw---the tag---OUT!...no, the ball comes loose---SAFE; runner on 2nd "
     "to 3rd!",
     "Both runners tag---{OF}'s throw is cut off---quick toss to 3rd---everybody's SAFE!",
     "Run scores---{OF}'s throw is cut off---to 3rd---OUT!...WAIT, the umpire says the third baseman had no "
     "control---SAFE!"});

// Three identical sac-fly sentences and a fourth that names both the outfielder and the catcher.
// Used for zones 0, 2 and 4 (xLF, LC, CFR) of kFO_BasesLoaded_RunScores_Advance.
inline constexpr FlyoutList kFO_BasesLoaded_SacFlyNamed = {
    "Sac fly; runner scores.", "Sac fly; runner scores.", "Sac fly; runner scores.",
    "Man on 3rd is tagging up, the throw from {OF} isn't going to make it, {C} can't make the play---SAFE at "
    "the "
    "plate!"};
// The same as the named list, but the fourth sentence drops {OF} and keeps only {C}. Used for
// zones 1, 3, 5 and 6 (LF, CFL, RF, xRF).
inline constexpr FlyoutList kFO_BasesLoaded_SacFly = {
    "Sac fly; runner scores.", "Sac fly; runner scores.", "Sac fly; runner scores.",
    "Man on 3rd is tagging up, the throw isn't going to make it, {C} can't make the play---SAFE at the "
    "plate!"};
// Written out per zone because the two lists alternate and then repeat at the end. With a random
// index from 0 to 3, three picks in four give the same "Sac fly; runner scores." whatever the
// zone.
inline constexpr FlyoutLists kFO_BasesLoaded_RunScores_Advance = {
    "001F-071",
    false,
    {kFO_BasesLoaded_SacFlyNamed, kFO_BasesLoaded_SacFly, kFO_BasesLoaded_SacFlyNamed, kFO_BasesLoaded_SacFly,
     kFO_BasesLoaded_SacFlyNamed, kFO_BasesLoaded_SacFly, kFO_BasesLoaded_SacFly}};

// The shared first sentence of zones 1 to 6 (LF through xRF) in kFO_BasesLoaded_OutAtHome. It
// holds both {OF} and {C}, so both names must be filled in.
inline constexpr std::string_view kOutAtHome1 =
    "{OF} makes the catch.The runner on 3rd is going to try to score---here's the throw, {C} goes for the "
    "tag---he's "
    "OUT!";
// The shared third sentence of the same six zones. Like kOutAtHome1, it holds both placeholders.
// Zone 0 (xLF) uses neither of these texts.
inline constexpr std::string_view kOutAtHome3 =
    "Runner on 3rd is going to try a score---the throw from {OF} is a bullet.....{C} makes the tag---OUT!";
// Zones 1 to 6 share entries 0 and 2 through kOutAtHome1 and kOutAtHome3, and differ only in
// entries 1 and 3. Zone 0 has four sentences of its own. In every list the runner from 3rd is out
// at the plate.
inline constexpr FlyoutLists kFO_BasesLoaded_OutAtHome = {
    "001F-072",
    false,
    {FlyoutList{
         "Runner's going to try to score from 3rd---here's the throw from {OF}....{C} goes for the "
         "tag---he's "
         "OUT!",
         "Runner on 3rd tags---{OF}'s throw is on the money---OUT at the plate!",
         "Runner on 3rd takes off---the throw to {C} is on target---NAILED HIM----OUT!",
         "Man on 3rd is tagging up, the throw from {OF} may not make it, {C} he made the play---OUT at the "
         "plate!"},
     FlyoutList{
         kOutAtHome1, "Man on 3rd tags---{OF} makes the throw---OUT at the plate---he should have stayed!",
         kOutAtHome3,
         "Man on 3rd is tagging up, the throw may not be on time, {C} makes the play---OUT at the plate!"},
     FlyoutList{
         kOutAtHome1, "Man on 3rd tags---{OF} makes the throw---OUT at the plate---what an arm!", kOutAtHome3,
         "Man on 3rd is tagging up, the throw doesn't look too good, {C} makes the play---OUT at the plate!"},
     FlyoutList{kOutAtHome1,
                "Man on 3rd tags, {OF} makes the throw---{C} makes the tag---he's a dead man---OUT!",
                kOutAtHome3,
                "Man on 3rd is tagging up, the throw is a little off target, {C} makes the play---OUT at the "
                "plate!"},
     FlyoutList{
         kOutAtHome1, "Man on 3rd tags---{OF} makes the throw---OUT at the plate---not even close!",
         kOutAtHome3,
         "Man on 3rd is tagging up, the throw is slightly off-line, {C} makes the play---OUT at the plate!"},
     FlyoutList{kOutAtHome1,
                "Man on 3rd tags---{OF} makes the throw---OUT at the plate---a strike from right!",
                kOutAtHome3,
                "Man on 3rd is tagging up, the throw looks late, {C} makes the play---OUT at the plate!"},
     FlyoutList{
         kOutAtHome1, "Man on 3rd tags---{OF} makes the throw---OUT at the plate---right on the money!",
         kOutAtHome3,
         "Man on 3rd is tagging up, the throw may not make it, {C} makes the play---OUT at the plate!"}}};

}  // namespace play::outs
