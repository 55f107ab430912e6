// The one top-level window: the game screen, with every other form drawn inside it as a panel.
#pragma once

#include <QWidget>
#include <functional>

namespace desktop {

class GameWindow : public QWidget {
  public:
    GameWindow();

    // Moves and sizes the window as the model says, without reporting it back as the user's doing.
    void ApplyGeometry(const QPoint& framePos, const QSize& clientSize, bool resizable);

    // The user moved, resized, minimised or maximised the window, or pressed its close button.
    std::function<void()> onUserMoved;
    std::function<void()> onUserResized;
    std::function<void()> onUserStateChanged;
    std::function<void()> onCloseRequested;

  protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool m_applying = false;
};

}  // namespace desktop
