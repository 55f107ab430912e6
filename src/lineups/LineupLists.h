// The four player lists of the rosters window (the benches and the batting orders) as drag
// sources and lookups, and the buttons that move a batter up and down his batting order.
#pragma once

class Program;

namespace forms {
class DataObject;
class ListBox;
}  // namespace forms

namespace lineups {

class LineupLists {
  public:
    explicit LineupLists(Program& program) : m_program(program) {}

    // A press records the list (1 visitor bench, 2 visitor lineup, 3 home lineup, 4 home bench),
    // runs the drag, and after it takes the entry as the lookup key and the swap fields.
    void Press(int list);
    // The drag carries the selected entry; only a move is offered.
    void StartDrag(int list, forms::DataObject& data, int& allowedEffects);
    // A change of the list's selection: the player's photo and his row in the batting table.
    void Selection(int list);

    // "UP" and "DN" of each batting order.
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdMoveUp2_Click();
    void cmdMoveDown2_Click();

    forms::ListBox& List(int list);

  private:
    void Move(forms::ListBox& order, bool down, const char* code);
    // False when the first pass stopped at a photo that does not load.
    bool SelectionPass(int list, bool substitutePhoto);

    Program& m_program;
};

}  // namespace lineups
