// Keeps a form's layout when its window is resized: every control moves and sizes in proportion
// to the window's inner size, and every font scales by the smaller proportion.
#pragma once

#include <string>
#include <vector>

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace shell {

// Which measures a control's Tag lets the resizer change.
struct ResizeFlags {
    bool top = true;
    bool left = true;
    bool width = true;
    bool height = true;

    bool operator==(const ResizeFlags&) const = default;
};

// A tag that begins with "MSIRESIZE" (any case) carries one flag each for Left, Top, Width and
// Height in its characters 10 to 13: "Y" (upper case only) rescales the measure, anything else or
// nothing keeps it. Any other tag rescales all four.
ResizeFlags ParseResizeTag(const std::string& tag);

// Sits on its parent form and follows the form's Load and Resize events. The first resize after
// the load captures the layout; every later one rescales from that capture, so repeated resizes
// never accumulate rounding. A measure that something else changed since the last rescale (a
// dragged panel, a loaded ballpark's places, a font the options set) is taken into the capture as
// it stands, so a resize keeps it rather than putting back the place it had at the capture.
class Resizer {
  public:
    Resizer(forms::Form& parent, bool resizeFont, bool keepRatio)
        : ResizeFont(resizeFont), KeepRatio(keepRatio), m_parent(parent) {}

    bool ResizeFont;
    bool KeepRatio;

    // The parent's Load and Resize events.
    void ParentLoad();
    void ParentResize();

    // Captures the layout.
    void Rebuild();
    // Rescales the captured layout to the parent's current inner size.
    void Refresh();

    bool IsCaptured() const { return m_scaleWidth != 0; }

  private:
    struct Captured {
        forms::Control* control;
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
        float fontSize = 0;
        // What the last rescale wrote, to tell a later change by someone else.
        float shownLeft = 0;
        float shownTop = 0;
        float shownWidth = 0;
        float shownHeight = 0;
        float shownFont = 0;
    };
    // The proportions of the last rescale (1 at the capture).
    float m_lastX = 1;
    float m_lastY = 1;
    float m_lastF = 1;

    forms::Form& m_parent;
    float m_scaleWidth = 0;
    float m_scaleHeight = 0;
    float m_ratio = 0;
    std::vector<Captured> m_controls;
    bool m_busy = false;
};

}  // namespace shell
