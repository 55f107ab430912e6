#include "Program.h"

Program::Program(Services s)
    : services(std::move(s)),
      forms(forms::FormContext{nullptr, &services.scheduler, &services.modalHost}),
      errorReport(services.dialogs),
      shell(*this),
      options(*this),
      teams(*this),
      atbat(*this) {}

void Program::Start() { shell.Start(); }

Program::~Program() = default;

void Program::End() {
    if (m_ended) return;
    m_ended = true;
    for (forms::Form* form : forms.LoadedForms()) form->Detach();
    if (services.endProcess) services.endProcess();
}
