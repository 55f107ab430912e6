// The drops on the field diagram's position labels, "DH" and "BENCH": substitutions from a bench,
// position swaps within a batting order, and sending a player to the bench; and the benches'
// upkeep.
#pragma once

#include <string>

class Program;

namespace forms {
class DataObject;
class ListBox;
}  // namespace forms

namespace lineups {

class PositionDrops {
  public:
    explicit PositionDrops(Program& program) : m_program(program) {}

    // A drop on the label of position `code` (C, 1B, 2B, 3B, SS, LF, CF, RF); only the
    // catcher's refreshes the game screen at once.
    void PositionDrop(forms::DataObject& data, const std::string& code, const char* errorCode);
    void lbl_DH_OLEDragDrop(forms::DataObject& data);
    void lbl_Bench_OLEDragDrop();
    // Every 100 ms: empty items leave both benches.
    void Timer1_Timer();

    // Each text stays once, at its first place; texts that differ in letter case alone are one.
    static void RemoveDuplicates(forms::ListBox& list);
    // The fielding side's lineup onto the game screen's field, the batting side's into its list.
    void DoUpdate();

  private:
    struct Side;
    Side SideOf(int source);
    // `designatedHitter`: the drop on "DH", which never refreshes the game screen and keeps each
    // bench free of repeats.
    void Substitute(const Side& side, const std::string& dropped, const std::string& code,
                    bool designatedHitter);
    void Swap(const Side& side, const std::string& dropped, const std::string& code);
    void ReplaceRunner(const Side& side, std::string replaced, const std::string& substitute);

    Program& m_program;
};

}  // namespace lineups
