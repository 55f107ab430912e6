#include "strategy/BaseRunners.h"

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "shell/Main.h"

namespace strategy {

namespace {
constexpr std::string_view kEmptyBase = ".";
constexpr int kQueueLength = 4;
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

void BaseRunners::Advance(const std::string& newFirst) { Replace(0, newFirst); }

void BaseRunners::Replace(int index, const std::string& newFirst) {
    m_main.lb_BaseRunner.RemoveItem(index);
    m_main.lb_BaseRunner.AddItem(newFirst);
}

void BaseRunners::Empty() {
    m_main.lb_BaseRunner.Clear();
    for (int i = 0; i < kQueueLength; ++i) m_main.lb_BaseRunner.AddItem(std::string(kEmptyBase));
}

void BaseRunners::ShowQueue() {
    m_main.lbl_1Brunner.Caption = m_main.lb_BaseRunner.List(3);
    m_main.lbl_2Brunner.Caption = m_main.lb_BaseRunner.List(2);
    m_main.lbl_3Brunner.Caption = m_main.lb_BaseRunner.List(1);
}

void BaseRunners::DropOldestEntry() {
    if (m_main.lb_PitcherOwnedRunner.ListCount() > 0) m_main.lb_PitcherOwnedRunner.RemoveItem(0);
}

void BaseRunners::AddBatterEntry() {
    m_main.lb_PitcherOwnedRunner.AddItem(Batter() + "=" + m_main.Text2[0].Text.get());
}

std::string BaseRunners::Batter() const { return m_main.Text1[0].Text.get(); }

}  // namespace strategy
