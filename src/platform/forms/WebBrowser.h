// A web browser: shows the page it is told to navigate to; the view reports when it has loaded.
#pragma once

#include <string>

#include "platform/forms/Control.h"
#include "platform/forms/FormRegistry.h"

namespace forms {

class WebBrowser : public Control {
  public:
    WebBrowser(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::WebBrowser, index) {}
    WebBrowser(Form* form, std::string name) : WebBrowser(form, nullptr, std::move(name)) {}

    // A local file path or a link. The view loads it on the notice of LocationURL, which comes
    // also when the location is the same as before (the page is loaded again).
    void Navigate(const std::string& location) {
        LocationURL.Init(location);
        Parent().Notify(this, PropId::Text);
    }

    Prop<std::string> LocationURL{this, PropId::Text};  // read it; Navigate sets it

    Event<> DocumentComplete;

    // The view finished loading the page.
    void DeliverDocumentComplete() {
        FormRegistry::DispatchScope scope(Parent().Context().registry);
        DocumentComplete();
    }
};

}  // namespace forms
