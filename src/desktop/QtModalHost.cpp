#include "desktop/QtModalHost.h"

#include <QEventLoop>

#include "platform/forms/FormRegistry.h"

namespace desktop {

void QtModalHost::RunModal(forms::Form& form) {
    if (!form.Visible || form.IsUnloaded()) return;
    // The form outlives the loop even when a handler inside it unloads the form.
    forms::FormRegistry::DispatchScope keep(form.Context().registry);
    QEventLoop loop;
    const int subscription = form.Subscribe([&form, &loop](const forms::Notice& notice) {
        if (notice.control == &form && notice.prop == forms::PropId::Visible && !form.Visible) loop.quit();
    });
    if (m_observer) m_observer(true);
    loop.exec();
    form.Unsubscribe(subscription);
    if (m_observer) m_observer(false);
}

}  // namespace desktop
