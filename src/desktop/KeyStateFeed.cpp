#include "desktop/KeyStateFeed.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "desktop/services/VirtualKeys.h"

namespace desktop {

KeyStateFeed::KeyStateFeed() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

KeyStateFeed::~KeyStateFeed() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void KeyStateFeed::Report(const QKeyEvent& event) {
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
    if (event->type() == QEvent::ApplicationDeactivate) ReleaseAll();
    return false;
}

void KeyStateFeed::ReleaseAll() {
    const QSet<int> down = std::exchange(m_down, {});
    if (!m_hook) return;
    for (int vk : down) m_hook(vk, false);
}

}  // namespace desktop
