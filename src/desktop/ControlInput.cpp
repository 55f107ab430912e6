#include "desktop/ControlInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "desktop/FormView.h"
#include "desktop/InputCodes.h"
#include "desktop/KeyRouting.h"
#include "desktop/ViewContext.h"
#include "platform/forms/CommandButton.h"

namespace desktop {

ControlInput::ControlInput(forms::Control& control, QWidget& origin, FormView& owner)
    : m_control(control), m_origin(origin), m_owner(owner) {}

ControlInput::~ControlInput() {
    for (QWidget* widget : m_watched) Context().Drag().Unregister(widget);
}

ViewContext& ControlInput::Context() const { return m_owner.Context(); }

bool ControlInput::IsLive() const { return m_owner.IsLive(); }

void ControlInput::Watch(QWidget* widget) {
    m_watched.push_back(widget);
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    // A control's mouse events are its own: they never reach the container under it.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    Context().Drag().Register(widget, this);
}

bool ControlInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return OnMouse(static_cast<QMouseEvent*>(event));
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return OnKey(watched, static_cast<QKeyEvent*>(event));
        default:
            return false;
    }
}

bool ControlInput::OnMouse(QMouseEvent* event) {
    if (!IsLive()) return false;
    ViewContext& context = Context();
    const QPointF local = m_origin.mapFromGlobal(event->globalPosition());
    const QPointF at = ModelPixels(event->globalPosition());
    const double x = at.x();
    const double y = at.y();
    const int shift = ShiftMask(event->modifiers());
    forms::Control& control = m_control;
    QEvent::Type type = event->type();
    // The second press of a double click comes as the double click alone. It is one only where the
    // first press went down too: after a first click elsewhere (on a window that it closed) it is
    // a press of its own, which its release makes a click.
    if (type == QEvent::MouseButtonDblClick &&
        !context.FollowsPressOn(this, event->timestamp(),
                                static_cast<unsigned long long>(QApplication::doubleClickInterval())))
        type = QEvent::MouseButtonPress;
    switch (type) {
        case QEvent::MouseButtonPress: {
            const int button = ButtonMask(event->button());
            m_afterDoubleClick = false;
            m_pressedInside = true;
            m_modalsAtPress = context.ModalsBegun();
            context.NotePress(this, event->timestamp());
            if (button == forms::vbLeftButton) {
                context.Drag().NotePress(*this, event->globalPosition().toPoint());
                if (m_dragSource) context.Drag().Press(*this, event->globalPosition().toPoint());
            }
            context.Run([&] { control.DeliverMouseDown(button, shift, x, y); });
            // A text drag ran inside the press and the release has come: the widget never sees
            // this press, or it would act on where the pointer went down, among changed items.
            if (context.Drag().TakeTextDrag()) {
                m_pressedInside = false;
                return true;
            }
            break;
        }
        case QEvent::MouseMove: {
            // A box opened by the press holds the pointer now: the held button moves nothing here.
            if ((event->buttons() & Qt::MouseButtonMask) && LostPointer()) return true;
            // A control dragged in automatic mode starts its text drag once the pointer has moved
            // far enough with the button held.
            if (control.OLEDragMode.get() == forms::vbOLEDragAutomatic && context.Drag().Pressed() == this &&
                (event->buttons() & Qt::LeftButton) &&
                (event->globalPosition().toPoint() - context.Drag().PressedAt()).manhattanLength() >=
                    QApplication::startDragDistance()) {
                m_pressedInside = false;
                context.Run([&] { control.OLEDrag(); });
                context.Drag().TakeTextDrag();
                return true;
            }
            // While a control is dragged the widget under the press (a list) must not follow the
            // pointer with its selection.
            if (context.Drag().Move(event->globalPosition().toPoint())) return true;
            const int buttons = ButtonMask(event->buttons());
            context.Run([&] { control.DeliverMouseMove(buttons, shift, x, y); });
            break;
        }
        case QEvent::MouseButtonRelease: {
            if (LostPointer()) {
                // The box the press opened took the pointer: this release is no click, no drop
                // and no MouseUp of the control, which lost the press when the box came.
                m_pressedInside = false;
                context.Drag().NoteRelease();
                context.Drag().Release();
                return true;
            }
            const int button = ButtonMask(event->button());
            const bool click = m_clickFromMouse && m_pressedInside && !m_afterDoubleClick &&
                               button == forms::vbLeftButton && m_origin.rect().contains(local.toPoint());
            m_pressedInside = false;
            context.Drag().NoteRelease();
            ControlInput* dragged = context.Drag().Release();
            ControlInput* target =
                dragged ? context.Drag().InputAt(event->globalPosition().toPoint()) : nullptr;
            context.Run([&] {
                control.DeliverMouseUp(button, shift, x, y);
                if (click && IsLive()) control.DeliverClick();
            });
            if (target && dragged->IsLive() && target->IsLive())
                target->Drop(*dragged, event->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseButtonDblClick: {
            context.NotePress(this, event->timestamp());
            m_afterDoubleClick = true;
            m_pressedInside = true;
            m_modalsAtPress = context.ModalsBegun();
            if (event->button() == Qt::LeftButton) context.Run([&] { control.DeliverDblClick(); });
            break;
        }
        default:
            break;
    }
    return false;
}

bool ControlInput::LostPointer() const {
    return m_pressedInside && Context().ModalsBegun() != m_modalsAtPress;
}

void ControlInput::Drop(ControlInput& source, const QPoint& globalPos) {
    const QPointF at = ModelPixels(QPointF(globalPos));
    forms::Control& sourceControl = source.GetControl();
    Context().Run([&] { m_control.DeliverDragDrop(sourceControl, at.x(), at.y()); });
}

bool ControlInput::DropText(forms::DataObject& data, const QPoint& globalPos) {
    const QPointF at = ModelPixels(QPointF(globalPos));
    return m_control.DeliverOLEDragDrop(data, forms::vbLeftButton, 0, at.x(), at.y());
}

QPointF ControlInput::ModelPixels(const QPointF& globalPos) const {
    const QPointF local = m_origin.mapFromGlobal(globalPos) + QPointF(m_originShift);
    const ViewMetrics& metrics = Context().Metrics();
    return {metrics.ToModelPixels(local.x()), metrics.ToModelPixels(local.y())};
}

bool ControlInput::OnKey(QObject* watched, QKeyEvent* event) {
    ViewContext& context = Context();
    if (context.PassingKeys() || !IsLive()) return false;
    // A disabled form, or one under a modal form, takes no keys, as it takes no clicks.
    if (m_owner.IsBlocked()) return true;
    // Enter and Escape press the form's Default and Cancel buttons; no key event sees them then.
    if (forms::CommandButton* button = ButtonForKey(m_control, *event)) {
        if (event->type() == QEvent::KeyPress && !event->isAutoRepeat())
            context.Run([button] { button->DeliverClick(); });
        return true;
    }
    KeyOutcome outcome;
    const bool tabMovesFocus = TabMovesFocus(*event, *watched, m_owner.Frame());
    context.Run([&] { outcome = RouteKey(m_control, *event, tabMovesFocus); });
    if (outcome.cancelled || !IsLive()) return true;
    // The widget sees the key after the model, changed as KeyPress left it; its own propagation
    // to the containers happens inside, so the outer one stops here.
    ViewContext::PassKeys pass(context);
    if (outcome.asciiChanged) {
        QKeyEvent changed(event->type(), event->key(), event->modifiers(), Windows1252Text(outcome.ascii),
                          event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QCoreApplication::sendEvent(watched, &changed);
    } else {
        QCoreApplication::sendEvent(watched, event);
    }
    event->accept();
    return true;
}

}  // namespace desktop
