#include "desktop/QtDragHost.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "desktop/ControlInput.h"
#include "desktop/ViewContext.h"
#include "platform/forms/Control.h"

namespace desktop {

namespace {

// Owns the pointer and the keys while a drag runs: every mouse event and key goes here.
class DragLoop : public QObject {
  public:
    DragLoop(QPoint start, bool started) : m_start(start), m_pos(start), m_started(started) {}

    bool Started() const { return m_started; }
    bool Dropped() const { return m_released && m_started && !m_cancelled; }
    QPoint Pos() const { return m_pos; }
    // Runs when the pointer has moved far enough for the press to become a drag.
    std::function<void()> onStart;

    void Run(KeyStateFeed& keys) {
        qApp->installEventFilter(this);
        // The windows get no key meanwhile, but the game's key state still follows the keyboard: a
        // key let go during the drag is up once it has ended.
        keys.KeepAhead();
        m_loop.exec();
        qApp->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseMove: {
                m_pos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                if (!m_started && (m_pos - m_start).manhattanLength() >= QApplication::startDragDistance()) {
                    m_started = true;
                    if (onStart) onStart();
                }
                return true;
            }
            case QEvent::MouseButtonRelease:
                m_pos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                m_released = true;
                m_loop.quit();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return true;
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                    m_cancelled = true;
                    m_loop.quit();
                }
                return true;
            case QEvent::KeyRelease:
                return true;
            default:
                return false;
        }
    }

  private:
    QEventLoop m_loop;
    QPoint m_start;
    QPoint m_pos;
    bool m_started;
    bool m_released = false;
    bool m_cancelled = false;
};

}  // namespace

void QtDragHost::RunDrag(forms::Control& source) {
    if (m_running || !m_context) return;
    DragTracker& tracker = m_context->Drag();
    ControlInput* input = tracker.InputOf(source);
    // Only a control of the game that is on screen and pressed with the left button drags.
    if (!input || !input->IsLive() || tracker.Pressed() != input) return;
    m_running = true;
    const QPoint pressedAt = tracker.PressedAt();
    const bool automatic = source.OLEDragMode.get() == forms::vbOLEDragAutomatic;
    tracker.TextDragTookPress();
    // A manual drag starts inside the press: the press selects first, as it would on its own.
    if (!automatic) input->PressSelect(pressedAt);

    forms::DataObject data;
    int effects = forms::vbDropEffectNone;
    DragLoop loop(automatic ? QCursor::pos() : pressedAt, automatic);
    const auto start = [&] {
        data = source.BeginOLEDrag(effects);
        QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
    };
    loop.onStart = start;
    if (automatic) start();
    loop.Run(m_context->Keys());
    if (loop.Started()) QGuiApplication::restoreOverrideCursor();
    m_running = false;
    if (!loop.Dropped() || effects == forms::vbDropEffectNone) return;
    if (ControlInput* target = tracker.InputAt(loop.Pos()); target && target->IsLive())
        target->DropText(data, loop.Pos());
}

}  // namespace desktop
