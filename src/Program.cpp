#include "Program.h"

#include "ballpark/Ballpark.h"

Program::Program(Services s)
    : m_ballpark(std::make_unique<ballpark::Ballpark>(*this)),
      services(std::move(s)),
      forms(forms::FormContext{nullptr, &services.scheduler, &services.modalHost}),
      errorReport(services.dialogs),
      shell(*this),
      options(*this),
      teams(*this),
      ballpark(*m_ballpark) {}

void Program::Start() { shell.Start(); }

Program::~Program() = default;

void Program::End() {
    if (m_ended) return;
    m_ended = true;
    for (forms::Form* form : forms.LoadedForms()) form->Detach();
    if (services.endProcess) services.endProcess();
}
