// The HTML report window: shows a saved game's HTML box score. Its page shows text only and runs
// no scripts.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/WebBrowser.h"

namespace stats {

class HtmlRpt : public forms::Form {
  public:
    HtmlRpt();
    ~HtmlRpt() override;

    forms::WebBrowser WebBrowser1{this, "WebBrowser1"};
};

}  // namespace stats
