// The hit-and-run: its odds (the hit-and-run dialog's load), the failed hit-and-run, and the runner
// moves of a hit-and-run ground ball, of a fielding error during it and at the end of the ball's
// flight.
#include "strategy/Strategy.h"

namespace strategy {

void Strategy::Calc_HitNRun() {
    // The batter's, the pitcher's and the runner's rates (subsystem 13).
}

void Strategy::Negative_HitNRun_Result() {
    // The failed hit-and-run (subsystem 13).
}

void Strategy::HitNRun_StealSecond() {
    // The runner from first goes (subsystem 13).
}

void Strategy::HitNRun_StealThird() {
    // The runner from second goes (subsystem 13).
}

void Strategy::BaseMove_HitNRun_Groundout() {
    // The runners of a hit-and-run ground ball (subsystem 13).
}

void Strategy::ERR_During_HitNRun() {
    // The batter and the runner on a fielding error during the hit-and-run (subsystem 13).
}

void Strategy::BaseMove_HitNRun() {
    // The pending hit-and-run moves at the end of the ball's flight (subsystem 13).
}

}  // namespace strategy
