/*
 * Builds the procedure groups and hooks the rosters window and the loading dialog as each form is
 * created.
 */
#include "teams/Teams.h"

#include "Program.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace teams {

Teams::Teams(Program& program)
    : store(program),
      window(program),
      loading(program),
      lookups(program),
      staff(program),
      photos(program),
      m_program(program) {
    forms::FormRegistry& forms = m_program.forms;
    forms.OnCreate<PlayerDataForm>([this](PlayerDataForm& form) {
        window.Bind(form);
        // Each created rosters form gets its own Load, routed to the store with that form.
        form.Load = [this, &form] { store.Form_Load(form); };
    });
    forms.OnCreate<LoadTeamsForm>([this](LoadTeamsForm& form) { loading.Bind(form); });
}

}  // namespace teams
