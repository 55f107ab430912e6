// A drag and drop between two controls of the game: what it carries and who runs it. The press
// handler of a list starts the drag and waits for its end; a drop on a target runs inside.
#pragma once

#include <string>
#include <utility>

namespace forms {

class Control;

// Drop effects and the two drag and drop modes of a control.
inline constexpr int vbDropEffectNone = 0;
inline constexpr int vbDropEffectCopy = 1;
inline constexpr int vbDropEffectMove = 2;
inline constexpr int vbOLEDragManual = 0;
inline constexpr int vbOLEDragAutomatic = 1;
inline constexpr int vbOLEDropNone = 0;
inline constexpr int vbOLEDropManual = 1;

// What a drag carries: plain text, or nothing at all.
class DataObject {
  public:
    bool HasText() const { return m_hasText; }
    // The text; "" when the data holds none.
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) {
        m_text = std::move(text);
        m_hasText = true;
    }
    void Clear() {
        m_text.clear();
        m_hasText = false;
    }

  private:
    std::string m_text;
    bool m_hasText = false;
};

class DragHost {
  public:
    virtual ~DragHost() = default;
    // Runs a drag of `source` to its end and returns then. When the drag really starts, the
    // host asks the source for its data (Control::BeginOLEDrag); a release over a control that
    // accepts drops delivers them there (Control::DeliverOLEDragDrop) before this returns.
    virtual void RunDrag(Control& source) = 0;
};

}  // namespace forms
