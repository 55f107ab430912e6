// The intentional walk dialog: "Issue an INTENTIONAL WALK?", GO and EXIT.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace strategy {

class BBForm : public forms::Form {
  public:
    forms::Label Label2{this, "Label2"};  // "BB"
    forms::Label Label1{this, "Label1"};  // "Issue an INTENTIONAL WALK?"
    forms::Label lbl_GoForIt{this, "lbl_GoForIt"};
    forms::Label lbl_BailOut{this, "lbl_BailOut"};

    BBForm();
    ~BBForm() override;
};

}  // namespace strategy
