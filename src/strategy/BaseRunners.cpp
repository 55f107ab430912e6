/*
 * Reads and writes the base-running state kept on the game screen's controls. Outs live in
 * tb_OUTS, the four-item runner queue in lb_BaseRunner, the base colours on lbl_1B to lbl_3B, and
 * pitcher-owned runners in lb_PitcherOwnedRunner. The only thing the class holds is a reference to
 * shell::Main.
 */
#include "strategy/BaseRunners.h"

#include <array>

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "play/hits/Tables.h"
#include "shell/Main.h"
#include "teams/PlayerDataForm.h"

namespace strategy {

namespace {
using play::hits::kEmptyBase;
constexpr int kQueueLength = 4;
// The batting grids' columns.
constexpr int kPlayerCol = 1;
constexpr int kStolenBasesCol = 15;
constexpr int kCaughtStealingCol = 16;
}  // namespace

BaseRunners::BaseRunners(Program& program) : m_main(program.forms.Get<shell::Main>()) {}

double BaseRunners::Outs() const { return basic::Val(m_main.tb_OUTS.Text.get()); }

void BaseRunners::AddOut() { m_main.tb_OUTS.Text = basic::CStr(Outs() + 1); }

void BaseRunners::Light(forms::Color first, forms::Color second, forms::Color third) {
    LightFirst(first);
    LightSecond(second);
    LightThird(third);
}
void BaseRunners::LightFirst(forms::Color colour) { m_main.lbl_1B.BackColor = colour; }
void BaseRunners::LightSecond(forms::Color colour) { m_main.lbl_2B.BackColor = colour; }
void BaseRunners::LightThird(forms::Color colour) { m_main.lbl_3B.BackColor = colour; }

// Removing item 0 and appending newFirst shifts every runner one item down: third's runner goes to
// item 0, second's to third, first's to second, and newFirst lands on first.
void BaseRunners::Advance(const std::string& newFirst) { Replace(0, newFirst); }

void BaseRunners::Replace(int index, const std::string& newFirst) {
    m_main.lb_BaseRunner.RemoveItem(index);
    m_main.lb_BaseRunner.AddItem(newFirst);
}

void BaseRunners::Empty() {
    m_main.lb_BaseRunner.Clear();
    for (int i = 0; i < kQueueLength; ++i) m_main.lb_BaseRunner.AddItem(std::string(kEmptyBase));
}

// Item 3 is first base and item 1 is third base. Item 0, the runner past third, is never shown.
void BaseRunners::ShowQueue() {
    m_main.lbl_1Brunner.Caption = m_main.lb_BaseRunner.List(3);
    m_main.lbl_2Brunner.Caption = m_main.lb_BaseRunner.List(2);
    m_main.lbl_3Brunner.Caption = m_main.lb_BaseRunner.List(1);
}

void BaseRunners::DropOldestEntry() {
    // An empty list is left as it is.
    if (m_main.lb_PitcherOwnedRunner.ListCount() > 0) m_main.lb_PitcherOwnedRunner.RemoveItem(0);
}

void BaseRunners::AddBatterEntry() {
    m_main.lb_PitcherOwnedRunner.AddItem(Batter() + "=" + m_main.Text2[0].Text.get());
}

// Example: with removed 1 and runners on second and first, item 2 sets ReplayMoves[2] to "2_3" and
// item 3 sets ReplayMoves[1] to "1_2". Third's slot, ReplayMoves[3], is left untouched.
void BaseRunners::RecordShift(int removed, std::string_view batterCode) {
    // By queue item: 1 third, 2 second, 3 first; the codes sit in ReplayMoves by the base left.
    constexpr std::array<std::string_view, kQueueLength> kOneBaseOn = {"", "3_H", "2_3", "1_2"};
    for (int i = removed + 1; i < kQueueLength; ++i) {
        const std::string runner = m_main.lb_BaseRunner.List(i);
        if (runner != kEmptyBase && !runner.empty())
            m_main.ReplayMoves[static_cast<std::size_t>(kQueueLength - i)] =
                std::string(kOneBaseOn[static_cast<std::size_t>(i)]);
    }
    m_main.ReplayMoves[0] = std::string(batterCode);
}

std::string BaseRunners::Batter() const { return m_main.Text1[0].Text.get(); }

std::string BaseRunners::LeadRunner() const {
    // The scan starts at item 1 (third base), so it returns the most advanced runner still on
    // base, or an empty string if none.
    for (int i = 1; i < m_main.lb_BaseRunner.ListCount(); ++i) {
        std::string runner = m_main.lb_BaseRunner.List(i);
        if (runner != kEmptyBase && !runner.empty()) return runner;
    }
    return {};
}

void ForEachRunningRecord(Program& program, int team, const std::string& runner,
                          basic::FunctionRef<void(double stolenBases, double caughtStealing)> visit) {
    const teams::PlayerDataForm& store = program.forms.Get<teams::PlayerDataForm>();
    // Any team other than 1 reads MSHFlexGrid4.
    const forms::FlexGrid& batting = team == 1 ? store.MSHFlexGrid3 : store.MSHFlexGrid4;
    // Row 0 is the heading. Every row naming the runner is visited, so a duplicated name gives
    // several calls and an unknown name gives none.
    for (int row = 1; row < batting.Rows; ++row) {
        if (batting.TextMatrix(row, kPlayerCol) != runner) continue;
        visit(basic::Val(batting.TextMatrix(row, kStolenBasesCol)),
              basic::Val(batting.TextMatrix(row, kCaughtStealingCol)));
    }
}

}  // namespace strategy
