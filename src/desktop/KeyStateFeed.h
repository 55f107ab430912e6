// Feeds the program's key state from every key the application receives, wherever it lands: on a
// form's control, a message box, a menu, a file dialog or any other window of the game. Each key
// event counts once, however many widgets it passes through. The keys still down are let go when
// the application loses the keyboard, a modal window blocks the one that had it, or the modal
// window goes: their releases may never reach us. A drag that keeps the keys from the windows (the
// game's own, or Qt's of selected text) has the feed ahead of its filter, so that a key let go
// during it is let go for the game as well.
#pragma once

#include <QEvent>
#include <QObject>
#include <QSet>
#include <functional>

class QKeyEvent;

namespace desktop {

// A virtual-key code went down (auto-repeat included) or up.
using KeyHook = std::function<void(int vk, bool down)>;

class KeyStateFeed : public QObject {
  public:
    KeyStateFeed();
    ~KeyStateFeed() override;

    void SetHook(KeyHook hook) { m_hook = std::move(hook); }
    // Puts the feed ahead of every application filter installed since: the one Qt asks first.
    void KeepAhead();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Report(const QKeyEvent& event);
    void ReleaseAll();

    // The key event seen last: Qt hands one event on from the window to the focus widget and up
    // its parents, and each of those deliveries passes the filter.
    struct Seen {
        const QEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int key = 0;
        bool autoRepeat = false;
        quint64 timestamp = 0;
        bool operator==(const Seen&) const = default;
    };

    KeyHook m_hook;
    QSet<int> m_down;
    Seen m_last;
};

}  // namespace desktop
