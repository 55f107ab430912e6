#include "shell/AtRest.h"

#include <utility>

#include "Program.h"

namespace shell {

namespace {

// How often a waiting command looks for the rest: every tick of the game's clock.
constexpr int kRestPollMs = 1;

}  // namespace

AtRest::~AtRest() {
    if (m_poll != 0) m_program.services.scheduler.Stop(m_poll);
}

void AtRest::Run(std::function<void()> command) {
    if (!m_program.services.dialogs.MessageShown()) {
        command();
        return;
    }
    m_waiting = std::move(command);
    if (m_poll == 0) m_poll = m_program.services.scheduler.Start(kRestPollMs, [this] { Poll(); });
}

bool AtRest::Resting() const {
    return !m_program.services.dialogs.MessageShown() && !m_program.forms.Dispatching();
}

void AtRest::Poll() {
    if (!Resting()) return;
    m_program.services.scheduler.Stop(m_poll);
    m_poll = 0;
    const std::function<void()> command = std::move(m_waiting);
    m_waiting = nullptr;
    if (!command || m_program.Ended()) return;
    // The command runs as the player's own choice would: forms it unloads go once it returns.
    forms::FormRegistry::DispatchScope scope(&m_program.forms);
    command();
}

}  // namespace shell
