// The box report window: the current game as plain text, in one of two forms, with a hidden
// command that saves the first form as rich text.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"
#include "state/CommonDialog.h"

namespace stats {

// Controls in design order: the plain text box lies under the rich text box.
class BoxRpt : public forms::Form {
  public:
    BoxRpt();
    ~BoxRpt() override;

    forms::Menu mnuSave{this, "mnuSave"};                   // "SAVE", hidden
    forms::TextBox Text1{this, "Text1"};                    // the second form
    forms::RichTextBox RichTextBox1{this, "RichTextBox1"};  // the first form

    CommonDialog CommonDialog1;  // the save dialog of "SAVE"
};

}  // namespace stats
