#include "desktop/KeyStateFeed.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "desktop/services/VirtualKeys.h"

namespace desktop {

KeyStateFeed::KeyStateFeed() { KeepAhead(); }

KeyStateFeed::~KeyStateFeed() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void KeyStateFeed::KeepAhead() {
    // Installing a filter that is installed already moves it to the front.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void KeyStateFeed::Report(const QKeyEvent& event) {
    const Seen seen{&event, event.type(), event.key(), event.isAutoRepeat(), event.timestamp()};
    if (seen == m_last) return;
    m_last = seen;
    const int vk = VirtualKeyFromQt(event.key());
    if (vk == 0 || !m_hook) return;
    const bool down = event.type() == QEvent::KeyPress;
    // An auto-repeated key stays down: its repeated releases are not real ones.
    if (!down && event.isAutoRepeat()) return;
    if (down) {
        m_down.insert(vk);
    } else {
        m_down.remove(vk);
    }
    m_hook(vk, down);
}

bool KeyStateFeed::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // A key from the keyboard. One the view hands on to a widget after the game has seen it,
            // or that a widget passes to another, is sent again, and so no longer spontaneous.
            if (event->spontaneous()) Report(*static_cast<QKeyEvent*>(event));
            break;
        // The keyboard went to another program, or a modal window (a file dialog) came up over the
        // window that had it: Qt delivers no key to a window so blocked, and the other program's
        // keys never come here, so a key let go there would stay down.
        case QEvent::ApplicationDeactivate:
        case QEvent::WindowBlocked:
        // And the modal window has gone: a key that closed it as it went down (Enter in a file
        // dialog) comes up at a window that is no more, and so never comes here.
        case QEvent::WindowUnblocked:
            ReleaseAll();
            break;
        // A drag that Qt runs itself (text selected in a text box and dragged away) filters every
        // key in a loop of its own, from a filter installed after this one. Its first move over a
        // window of the game comes here: from then on the keys come here before they go there.
        case QEvent::DragEnter:
            KeepAhead();
            break;
        default:
            break;
    }
    return false;
}

void KeyStateFeed::ReleaseAll() {
    const QSet<int> down = std::exchange(m_down, {});
    if (!m_hook) return;
    for (int vk : down) m_hook(vk, false);
}

}  // namespace desktop
