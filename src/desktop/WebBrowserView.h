// The adapter of a web browser: a text browser showing the local HTML file it is told to load,
// then raising DocumentComplete.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class WebBrowser;
}

class QTextBrowser;

namespace desktop {

class WebBrowserView : public ControlView {
  public:
    WebBrowserView(forms::WebBrowser& browser, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;

  private:
    void Load();

    forms::WebBrowser& m_browser;
    QTextBrowser* m_page;
};

}  // namespace desktop
