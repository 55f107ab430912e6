// Commands that begin a game, run only with the game at rest.
#pragma once

#include <functional>

#include "platform/Scheduler.h"

class Program;

namespace shell {

// A message box runs an event loop of its own while the handler that raised it waits. The desktop
// greys the menus under it, but a click delivered to the game all the same (as the headless games
// may) would begin a game under that roll, play or dialog, which would go on over it once the box
// closed: "Next Up..." turned on, the numbers drawn, the saved batter skipped. Such a command
// waits instead: chosen while a box is up, it runs once no box is up and every handler under it
// has returned, with the rules of that moment (a game under way refuses it as it always does).
class AtRest {
  public:
    explicit AtRest(Program& program) : m_program(program) {}
    ~AtRest();
    AtRest(const AtRest&) = delete;
    AtRest& operator=(const AtRest&) = delete;

    // Runs `command` now when no message box is up, else at the next rest. One command waits at a
    // time: the player's later choice replaces an earlier one still waiting.
    void Run(std::function<void()> command);

  private:
    // No message box is up and no handler is running.
    bool Resting() const;
    void Poll();

    Program& m_program;
    std::function<void()> m_waiting;
    platform::Scheduler::Handle m_poll = 0;
};

}  // namespace shell
