// The window frame of a form. A secondary form is drawn inside the game window as a panel with a
// border and a title bar (caption, close button) sized exactly by the model's frame metrics; the
// game screen's own frame is the real window's, so its FormFrame draws nothing.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QToolButton;

namespace desktop {

// Set on a child of the game window that stays above every form's panel while it is there (a
// standard message box and its cover): the view raises these again after it restacks the panels.
inline constexpr char kTopmostProperty[] = "klvTopmost";

class FormFrame : public QWidget {
  public:
    explicit FormFrame(QWidget* parent);

    struct Decor {
        bool panel = true;
        int border = 0;       // pixels on the left, right and bottom
        int titleHeight = 0;  // pixels below the top border, 0 for none
        bool toolWindow = false;
        bool closeButton = false;
        bool sizable = false;
        QString title;

        bool operator==(const Decor&) const = default;
    };
    void SetDecor(const Decor& decor);

    // The widget Tab (`next`) or Shift+Tab gives the focus to among this window's own controls,
    // nullptr when no other one takes it.
    QWidget* TabTarget(bool next) const;

    // The user pressed the close button.
    std::function<void()> onClose;

  protected:
    // Tab and Shift+Tab go round this window's own controls: each window keeps its tab order to
    // itself, and the keys never wander to the window behind.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void PlaceCloseButton();

    Decor m_decor;
    QToolButton* m_close;
};

}  // namespace desktop
