// The steal odds the steal dialog shows: the runner's chance from his stolen bases and times caught,
// the odds value N of the four-dice roll, and the hold's five taken off a steal of second.
#include <algorithm>
#include <string>

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Trap.h"
#include "shell/Main.h"
#include "state/Vars.h"
#include "strategy/BaseRunners.h"
#include "strategy/StealForm.h"
#include "strategy/Strategy.h"

namespace strategy {

// Without a stolen base a runner has even odds. A caught-stealing count below zero reads as none, so
// no line of the table divides by zero.
double Strategy::StealChance(bool ofThird, double stolenBases, double caughtStealing) {
    if (stolenBases <= 0) return kStealNoRecord;
    const double rate = stolenBases / (stolenBases + std::max(caughtStealing, 0.0));
    double chance = rate;
    if (!ofThird) {
        if (stolenBases < kStealLowLimit) chance = std::clamp(rate, kStealLowFloor, kStealLowCeiling);
        return chance;
    }
    // Third is harder: three quarters of the rate, the rate of a runner with few steals first held
    // to the steal of second's ceiling, and never below the floor.
    if (stolenBases < kStealLowLimit) chance = std::min(rate, kStealLowCeiling);
    return std::max(chance * kStealThirdFactor, kStealThirdFloor);
}

void Strategy::Calc_StolenBase_Data() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kStealOdds, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        StealForm& f = p.forms.Get<StealForm>();
        f.lbl_StealPct.Caption = "";
        f.lbl_StealPctRaw.Caption = "";
        if (const std::string lead = BaseRunners(p).LeadRunner(); !lead.empty()) {
            f.lbl_ManStealing.Caption = "";
            f.lbl_ManStealing.Caption = lead;
        }
        const int team = p.vars.TeamAtBat;
        if (team != 1 && team != 2) return;
        const bool first = (Bases() & kOnFirst) != 0;
        const bool second = (Bases() & kOnSecond) != 0;
        if (!first && !second) return;
        const bool ofThird = !first;

        ForEachRunningRecord(p, team, f.lbl_ManStealing.Caption.get(), [&](double sb, double cs) {
            f.lbl_StealPct.Caption = basic::Format(StealChance(ofThird, sb, cs), ".000");
        });
        f.lbl_RunValSB.Caption = basic::Format(basic::Val(f.lbl_StealPct.Caption.get()) * kDiceTop, "##");
        const double odds = basic::Val(f.lbl_RunValSB.Caption.get());
        f.lbl_StealPctRaw.Caption = std::string(kOddsStart) + basic::CStr(odds);
        if (!ofThird && m.Command3.BackColor == kCallStands) {
            f.lbl_RunValSB.Caption = basic::CStr(odds - kHoldPenalty);
            f.lbl_StealPctRaw.Caption =
                std::string(kOddsStart) + basic::CStr(odds - kHoldPenalty) + std::string(kHoldNote);
        }
    });
}

}  // namespace strategy
