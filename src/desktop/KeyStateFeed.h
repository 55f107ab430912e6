// Feeds the program's key state from the key events of the forms (each event once, as the forms'
// input sees it), and releases the keys still down when the application loses the keyboard,
// whose releases would go elsewhere.
#pragma once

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
    // A key event reached a form or control.
    void Report(const QKeyEvent& event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ReleaseAll();

    KeyHook m_hook;
    QSet<int> m_down;
};

}  // namespace desktop
