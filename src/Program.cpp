/*
 * Assembles the game from its services. The constructor keeps the services and builds the form
 * registry over their scheduler, modal and drag hosts. It then sets up the error report on the
 * dialogs, creates every subsystem in one heap block and binds the public references to them.
 * Start hands control to the shell, and End tears the windows down once before asking the services
 * to end the process.
 */
#include "Program.h"

#include "atbat/AtBat.h"
#include "ballpark/Ballpark.h"
#include "builder/Builder.h"
#include "flow/Flow.h"
#include "lineups/Lineups.h"
#include "options/Options.h"
#include "play/ballinplay/BallInPlay.h"
#include "play/hits/Advancement.h"
#include "play/outs/Outs.h"
#include "playbyplay/PlayByPlay.h"
#include "popups/Popups.h"
#include "reports/Reports.h"
#include "savegame/SaveGame.h"
#include "shell/Shell.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "stats/Stats.h"
#include "strategy/DecisionDialogs.h"
#include "strategy/Strategy.h"
#include "teams/Teams.h"

// Constructed in this order; a subsystem's constructor only binds its windows' events, so none of
// them reaches another subsystem before all exist.
struct Program::Parts {
    // Every subsystem receives the Program while the Program's own references (vars, shell and the
    // rest) are still unbound, because they are bound only after this block is built; a
    // constructor here may keep the Program but must not reach through those references.
    explicit Parts(Program& program)
        : shell(program),
          options(program),
          teams(program),
          atbat(program),
          ballpark(program),
          lineups(program),
          savegame(program),
          stats(program),
          flow(program),
          advancement(program),
          scoring(program),
          outs(program),
          ballInPlay(program),
          playByPlay(program),
          strategy(program),
          decisions(program),
          popups(program),
          reports(program),
          builder(program) {}

    // Declared first, so the variables exist before any subsystem is constructed.
    Vars vars;
    shell::Shell shell;
    options::Options options;
    teams::Teams teams;
    atbat::AtBat atbat;
    ballpark::Ballpark ballpark;
    lineups::Lineups lineups;
    savegame::SaveGame savegame;
    stats::Stats stats;
    flow::Flow flow;
    play::Advancement advancement;
    stats::Scoring scoring;
    play::Outs outs;
    play::BallInPlay ballInPlay;
    playbyplay::PlayByPlay playByPlay;
    strategy::Strategy strategy;
    ::strategy::DecisionDialogs decisions;
    popups::Popups popups;
    reports::Reports reports;
    builder::Builder builder;
};

// Members initialise in the header's declaration order. Services is moved in first, so the
// registry's context points into this object's copy, not into the argument s, and m_parts is built
// before the references that name its members.
Program::Program(Services s)
    : services(std::move(s)),
      forms(forms::FormContext{nullptr, &services.scheduler, &services.modalHost, &services.dragHost}),
      errorReport(services.dialogs),
      m_parts(std::make_unique<Parts>(*this)),
      vars(m_parts->vars),
      shell(m_parts->shell),
      options(m_parts->options),
      teams(m_parts->teams),
      atbat(m_parts->atbat),
      ballpark(m_parts->ballpark),
      lineups(m_parts->lineups),
      savegame(m_parts->savegame),
      stats(m_parts->stats),
      flow(m_parts->flow),
      advancement(m_parts->advancement),
      scoring(m_parts->scoring),
      outs(m_parts->outs),
      ballInPlay(m_parts->ballInPlay),
      playByPlay(m_parts->playByPlay),
      strategy(m_parts->strategy),
      decisions(m_parts->decisions),
      popups(m_parts->popups),
      reports(m_parts->reports),
      builder(m_parts->builder) {}

void Program::Start() { shell.Start(); }

// Defined here, where Parts is complete, so the unique_ptr can destroy it.
Program::~Program() = default;

void Program::End() {
    // A second call does nothing; the flag is set before the forms detach, so an End reached from
    // a detach also returns at once.
    if (m_ended) return;
    m_ended = true;
    for (forms::Form* form : forms.LoadedForms()) form->Detach();
    // An empty endProcess leaves the process running.
    if (services.endProcess) services.endProcess();
}
