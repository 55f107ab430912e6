/*
 * Keeps two separate press records: a control drag (Press, Move, Release) that counts as a drag
 * only after the pointer travels the platform's start-drag distance, and the last left press
 * (NotePress, NoteRelease) that a text drag may start from. TextDragTookPress clears both and sets
 * a one-shot flag that TakeTextDrag reads and resets. The widget-to-input map finds the control
 * under the pointer.
 */
#include "desktop/DragTracker.h"

#include <QApplication>
#include <QWidget>

#include "desktop/ControlInput.h"

namespace desktop {

void DragTracker::Register(QWidget* widget, ControlInput* input) { m_inputs.insert(widget, input); }

void DragTracker::Unregister(QWidget* widget) { m_inputs.remove(widget); }

ControlInput* DragTracker::InputAt(const QPoint& globalPos) const {
    // Walks outward from the innermost widget at the point, so a point over an unregistered child
    // finds its nearest registered ancestor's input.
    for (QWidget* w = QApplication::widgetAt(globalPos); w; w = w->parentWidget()) {
        if (auto it = m_inputs.find(w); it != m_inputs.end()) return it.value();
    }
    return nullptr;
}

void DragTracker::Press(ControlInput& source, const QPoint& globalPos) {
    m_source = &source;
    m_pressPos = globalPos;
    m_dragging = false;
}

bool DragTracker::Move(const QPoint& globalPos) {
    if (!m_source) return false;
    // Manhattan distance, e.g. (10,10) to (13,12) is 5; once a drag starts, later moves skip the
    // check.
    if (!m_dragging && (globalPos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
    }
    return m_dragging;
}

ControlInput* DragTracker::Release() {
    // A press that never became a drag yields nullptr, and the source is cleared either way.
    ControlInput* source = m_dragging ? m_source.data() : nullptr;
    m_source = nullptr;
    m_dragging = false;
    return source;
}

ControlInput* DragTracker::InputOf(const forms::Control& control) const {
    // A linear scan; the first input found for the control wins.
    for (ControlInput* input : m_inputs) {
        if (&input->GetControl() == &control) return input;
    }
    return nullptr;
}

void DragTracker::NotePress(ControlInput& input, const QPoint& globalPos) {
    m_pressed = &input;
    m_pressedAt = globalPos;
    m_textDragTookPress = false;
}

void DragTracker::TextDragTookPress() {
    m_source = nullptr;
    m_dragging = false;
    m_pressed = nullptr;
    m_textDragTookPress = true;
}

bool DragTracker::TakeTextDrag() {
    const bool took = m_textDragTookPress;
    m_textDragTookPress = false;
    return took;
}

}  // namespace desktop
