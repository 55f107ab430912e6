#include "Program.h"

#include "ballpark/Ballpark.h"
#include "options/Options.h"
#include "shell/Shell.h"
#include "state/Vars.h"
#include "stats/Stats.h"
#include "teams/Teams.h"

// Constructed in this order; a subsystem's constructor only binds its windows' events, so none of
// them reaches another subsystem before all exist.
struct Program::Parts {
    explicit Parts(Program& program)
        : shell(program), options(program), teams(program), ballpark(program), stats(program) {}

    Vars vars;
    shell::Shell shell;
    options::Options options;
    teams::Teams teams;
    ballpark::Ballpark ballpark;
    stats::Stats stats;
};

Program::Program(Services s)
    : services(std::move(s)),
      forms(forms::FormContext{nullptr, &services.scheduler, &services.modalHost}),
      errorReport(services.dialogs),
      m_parts(std::make_unique<Parts>(*this)),
      vars(m_parts->vars),
      shell(m_parts->shell),
      options(m_parts->options),
      teams(m_parts->teams),
      ballpark(m_parts->ballpark),
      stats(m_parts->stats) {}

void Program::Start() { shell.Start(); }

Program::~Program() = default;

void Program::End() {
    if (m_ended) return;
    m_ended = true;
    for (forms::Form* form : forms.LoadedForms()) form->Detach();
    if (services.endProcess) services.endProcess();
}
