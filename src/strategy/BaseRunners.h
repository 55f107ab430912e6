// The steps the called plays' outcomes share on the record of the men on base: the outs, the base
// lights, the runner queue with its labels, and the pitcher-owned entries.
#pragma once

#include <string>
#include <string_view>

#include "platform/basic/FunctionRef.h"
#include "platform/forms/Types.h"

class Program;

namespace shell {
class Main;
}

namespace strategy {

// One outcome's view of the bases. The queue holds [runner who last left third, 3rd, 2nd, 1st],
// "." for an empty base; the labels show items 3, 2 and 1.
class BaseRunners {
  public:
    explicit BaseRunners(Program& program);

    // The outs of the half inning, and one more written back as a whole number.
    double Outs() const;
    void AddOut();
    // The three base lights, or one of them.
    void Light(forms::Color first, forms::Color second, forms::Color third);
    void LightFirst(forms::Color colour);
    void LightSecond(forms::Color colour);
    void LightThird(forms::Color colour);
    // Every runner one base on: item 0 goes, `newFirst` ("." or the batter) joins at first.
    void Advance(const std::string& newFirst);
    // Item `index` goes and `newFirst` joins at first: the runners behind the gap stay put.
    void Replace(int index, const std::string& newFirst);
    void Empty();
    // The runner labels from the queue.
    void ShowQueue();
    // A runner put out or scoring takes the oldest entry with him; the batter who reaches first adds
    // his own.
    void DropOldestEntry();
    void AddBatterEntry();
    // The replay codes of a queue shift that takes out item `removed` (0 to 3) and lets the batter
    // (or nobody) join at first: every man behind the gap goes one base on ("1_2", "2_3", "3_H").
    // Recorded before the shift, with the batter's own code.
    void RecordShift(int removed, std::string_view batterCode);
    // The batter's name as the queue and the entries know it (his data card).
    std::string Batter() const;
    // The first man on base in the queue (the one who last left third is passed over), or "" with
    // the bases empty: the runner a steal or a hit-and-run sends.
    std::string LeadRunner() const;

  private:
    shell::Main& m_main;
};

// The stolen bases and times caught of `runner` in the batting grid of team `team` (1 or 2), row by
// row: a name can stand on more than one row, and what the caller makes of the last one counts.
void ForEachRunningRecord(Program& program, int team, const std::string& runner,
                          basic::FunctionRef<void(double stolenBases, double caughtStealing)> visit);

}  // namespace strategy
