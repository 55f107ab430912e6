// The team builder: a team built from the statistics database, by year and team or at random,
// edited and saved into the game database, and a saved team's colours and logo. It works on the
// data and reports window's tabs 5, 6 and 7 ("Team Builder") and 12 ("Team Options").
#pragma once

#include "builder/TeamBuild.h"
#include "builder/TeamEditing.h"
#include "builder/TeamOptions.h"

class Program;

namespace reports {
class Form1;
}

namespace builder {

class Builder {
  public:
    // Binds the builder's controls whenever a new data and reports window is created.
    explicit Builder(Program& program);
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // The window's load, its last step: the saved teams for "Team Options".
    void GetTeamNames() { options.GetTeamNames(); }

    TeamBuild build;
    TeamEditing editing;
    TeamOptions options;

  private:
    void Bind(reports::Form1& form);

    Program& m_program;
};

}  // namespace builder
