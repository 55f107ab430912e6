// The failed bunt and the squeeze bunt's outcomes, handed over by the resolution.
#include "strategy/Strategy.h"

namespace strategy {

void Strategy::Bunt_Fail() {
    // The failed bunt (subsystem 13).
}

void Strategy::SqueezeBunt_Success() {
    // The squeeze that scores the runner (subsystem 13).
}

void Strategy::SqueezeBunt_Fail() {
    // The squeeze that fails (subsystem 13).
}

}  // namespace strategy
