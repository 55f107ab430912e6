// The About box: the program's title, version and description, the link to the product's web
// page, and the system information button.
#pragma once

#include "platform/forms/Array.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/PictureBox.h"

namespace shell {

class frmAbout : public forms::Form {
  public:
    forms::PictureBox picIcon{this, "picIcon"};
    forms::Label lblTitle{this, "lblTitle"};
    forms::Label lblVersion{this, "lblVersion"};
    forms::Label lblDescription{this, "lblDescription"};
    forms::Label Label1{this, "Label1"};  // the web address
    forms::Array<forms::Line> Line1{this, nullptr, "Line1", 2};
    forms::CommandButton cmdOK{this, "cmdOK"};
    forms::CommandButton cmdSysInfo{this, "cmdSysInfo"};
    forms::Label lblDisclaimer{this, "lblDisclaimer"};

    frmAbout();
    ~frmAbout() override;
};

}  // namespace shell
