// The whole state a player's game keeps in its windows and variables, one line per control, for
// the tests that must show that something changed nothing (or where two games part).
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "platform/forms/Controls.h"
#include "state/Vars.h"

namespace testing_support {

// Every loaded window's controls with their common properties and their texts, items and cells,
// then the variables the play reads.
inline std::vector<std::string> DumpState(Program& program) {
    std::vector<std::string> lines;
    for (forms::Form* form : program.forms.LoadedForms()) {
        lines.push_back(form->Name() + " V" + std::to_string(form->Visible.get()) + " L" +
                        std::to_string(form->Left.Twips()) + " T" + std::to_string(form->Top.Twips()));
        for (forms::Control* c : form->Controls()) {
            std::ostringstream o;
            o << form->Name() << "." << c->Name() << "(" << c->Index() << ") V" << c->Visible.get() << " E"
              << c->Enabled.get() << " B" << c->BackColor.get() << " F" << c->ForeColor.get() << " L"
              << c->Left.Twips() << " T" << c->Top.Twips() << " W" << c->Width.Twips() << " H"
              << c->Height.Twips();
            if (auto* label = dynamic_cast<forms::Label*>(c)) o << " [" << label->Caption.get() << "]";
            if (auto* box = dynamic_cast<forms::TextBox*>(c)) o << " [" << box->Text.get() << "]";
            if (auto* check = dynamic_cast<forms::CheckBox*>(c)) o << " value " << check->Value.get();
            if (auto* timer = dynamic_cast<forms::Timer*>(c)) o << " every " << timer->Interval.get();
            if (auto* image = dynamic_cast<forms::Image*>(c)) o << " [" << image->Picture.get() << "]";
            if (auto* list = dynamic_cast<forms::ListControl*>(c)) {
                o << " at " << list->GetListIndex() << " [";
                for (int i = 0; i < list->ListCount(); ++i) o << list->List(i) << ";";
                o << "]";
            }
            if (auto* grid = dynamic_cast<forms::FlexGrid*>(c)) {
                o << " " << grid->Rows.get() << "x" << grid->Cols.get() << " [";
                for (int r = 0; r < grid->Rows; ++r) {
                    for (int k = 0; k < grid->Cols; ++k) o << grid->TextMatrix(r, k) << ",";
                }
                o << "]";
            }
            lines.push_back(o.str());
        }
    }
    const Vars& v = program.vars;
    std::ostringstream o;
    o << "vars TeamAtBat " << v.TeamAtBat << " ticker [" << v.TickerText << "] play [" << v.PlayText << "|"
      << v.PlayResult << "] half " << v.HalfInningRuns << "," << v.HalfInningHits << "," << v.HalfInningErrors
      << " elapsed " << v.InningsElapsed << " row " << v.BatterGridRow << " vsR " << v.BatterVsRight;
    lines.push_back(o.str());
    return lines;
}

}  // namespace testing_support
