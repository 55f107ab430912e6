#include "Program.h"

#include "lineups/Lineups.h"
#include "savegame/SaveGame.h"

Program::Program(Services s)
    : services(std::move(s)),
      forms(forms::FormContext{nullptr, &services.scheduler, &services.modalHost, &services.dragHost}),
      errorReport(services.dialogs),
      shell(*this),
      options(*this),
      teams(*this),
      m_lineups(std::make_unique<lineups::Lineups>(*this)),
      m_savegame(std::make_unique<savegame::SaveGame>(*this)),
      lineups(*m_lineups),
      savegame(*m_savegame) {}

void Program::Start() { shell.Start(); }

Program::~Program() = default;

void Program::End() {
    if (m_ended) return;
    m_ended = true;
    for (forms::Form* form : forms.LoadedForms()) form->Detach();
    if (services.endProcess) services.endProcess();
}
