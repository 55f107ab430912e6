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
    // Whether the first showing of the game screen fits the window into the screen's usable area
    // (the game's window, not the tests' offscreen one).
    void SetFitsScreen(bool fits) { m_fitsScreen = fits; }
    // The game screen shows: the first time, a screen smaller than the window makes the window
    // shrink into the screen's usable area, as if the user had sized it so.
    void FitToScreenOnce();

    // The user moved, resized, minimised or maximised the window, or pressed its close button (told
    // once the close event is over, one close at a time).
    std::function<void()> onUserMoved;
    std::function<void()> onUserResized;
    std::function<void()> onUserStateChanged;
    std::function<void()> onCloseRequested;
    // A key reached the window itself; true when it was handed on.
    std::function<bool(QKeyEvent*)> onStrayKey;

  protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void FitToScreen();

    bool m_applying = false;
    bool m_fitsScreen = false;
    bool m_fitted = false;
    bool m_closeRequested = false;
    int m_fitTries = 0;
};

}  // namespace desktop
