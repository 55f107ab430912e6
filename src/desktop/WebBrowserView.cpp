#include "desktop/WebBrowserView.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "desktop/ControlInput.h"
#include "desktop/FormView.h"
#include "desktop/QtStrings.h"
#include "desktop/ViewContext.h"
#include "platform/forms/WebBrowser.h"

namespace desktop {

WebBrowserView::WebBrowserView(forms::WebBrowser& browser, FormView& owner, QWidget* parent)
    : ControlView(browser, owner), m_browser(browser), m_page(new QTextBrowser(parent)) {
    SetWidget(m_page);
    Input().Watch(m_page->viewport());
}

void WebBrowserView::Apply(forms::PropId id) {
    // Navigate announces the location as Text, also when it is the same page again.
    if (id == forms::PropId::Text) Load();
}

void WebBrowserView::Load() {
    const std::string& location = m_browser.LocationURL.get();
    if (location.empty()) {
        m_page->clear();
        return;
    }
    const QString file = ToQPath(location);
    const QUrl url = QFileInfo::exists(file) ? QUrl::fromLocalFile(file) : QUrl(ToQString(location));
    m_page->setSource(url);
    m_page->reload();
    // Loading finishes after the navigating code has returned, as the browser's own event does.
    QTimer::singleShot(0, this, [this] {
        if (IsLive()) Context().Run([this] { m_browser.DeliverDocumentComplete(); });
    });
}

}  // namespace desktop
