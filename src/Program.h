// The composition root: the services, the form registry, the shared variables and every subsystem
// of the game. The subsystems are only named here: a caller includes the header of the subsystem
// it calls (and "state/Vars.h" for the variables), so editing one subsystem rebuilds only its own
// callers.
#pragma once

#include <functional>
#include <memory>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/InstanceLock.h"
#include "platform/KeyState.h"
#include "platform/Pictures.h"
#include "platform/Printer.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Screen.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/TextMetrics.h"
#include "platform/forms/DragHost.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ModalHost.h"

struct Vars;
namespace shell {
class Shell;
}
namespace options {
class Options;
}
namespace teams {
class Teams;
}
namespace lineups {
class Lineups;
}
namespace savegame {
class SaveGame;
}
namespace atbat {
class AtBat;
}
namespace ballpark {
class Ballpark;
}
namespace stats {
class Stats;
class Scoring;
}  // namespace stats
namespace play {
class Advancement;
class Outs;
class BallInPlay;
}  // namespace play
namespace flow {
class Flow;
}
namespace playbyplay {
class PlayByPlay;
}
namespace strategy {
class Strategy;
class DecisionDialogs;
}  // namespace strategy
namespace popups {
class Popups;
}
namespace reports {
class Reports;
}
namespace builder {
class Builder;
}

// Everything the game reaches outside itself. The game and the tests pass different sets.
struct Services {
    platform::Scheduler& scheduler;
    forms::ModalHost& modalHost;
    forms::DragHost& dragHost;
    platform::Random& random;          // the draws that decide play
    platform::Random& cosmeticRandom;  // anything else, so the view never shifts a game's dice
    platform::Dialogs& dialogs;
    platform::SettingsStore& settings;
    platform::Sound& sound;
    platform::KeyState& keys;
    platform::Pictures& pictures;
    platform::Printer& printer;
    platform::InstanceLock& instanceLock;
    platform::Shell& shell;
    platform::Screen& screen;
    platform::TextMetrics& textMetrics;
    platform::ProgramFolder folder;
    // Ends the process ("End"); the tests record the call instead.
    std::function<void()> endProcess;
};

class Program {
  public:
    explicit Program(Services services);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Starts the game: the game screen's load is the start-up.
    void Start();
    // Ends the program: every window goes, then the process.
    void End();
    bool Ended() const { return m_ended; }

    Services services;
    forms::FormRegistry forms;
    platform::ErrorReport errorReport;

  private:
    // The variables and the subsystems, created together in Program.cpp; the members below name them.
    struct Parts;
    std::unique_ptr<Parts> m_parts;

  public:
    Vars& vars;

    shell::Shell& shell;
    options::Options& options;
    teams::Teams& teams;
    atbat::AtBat& atbat;
    ballpark::Ballpark& ballpark;
    lineups::Lineups& lineups;
    savegame::SaveGame& savegame;
    stats::Stats& stats;
    flow::Flow& flow;
    play::Advancement& advancement;
    stats::Scoring& scoring;
    play::Outs& outs;
    play::BallInPlay& ballInPlay;
    playbyplay::PlayByPlay& playByPlay;
    strategy::Strategy& strategy;
    ::strategy::DecisionDialogs& decisions;
    popups::Popups& popups;
    reports::Reports& reports;
    builder::Builder& builder;

  private:
    bool m_ended = false;
};
