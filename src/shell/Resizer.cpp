#include "shell/Resizer.h"

#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "platform/forms/Form.h"

namespace shell {

namespace {

constexpr char kTagPrefix[] = "MSIRESIZE";
constexpr int kFirstFlag = 10;  // 1-based position of the Left flag

bool HasFont(forms::Kind kind) {
    switch (kind) {
        case forms::Kind::Image:
        case forms::Kind::Shape:
        case forms::Kind::Line:
        case forms::Kind::Menu:
        case forms::Kind::Timer:
        case forms::Kind::WebBrowser:
            return false;
        default:
            return true;
    }
}

// The parent's inner size in twips, whatever unit it measures in at the moment. A ball flight
// switches the game screen and the field to pixels: a resize during one must scale the layout by
// the same proportions as any other, and the controls of a frame (which measure in twips
// throughout) must not shrink fifteen times over.
float InnerWidthTwips(const forms::Form& form) {
    return static_cast<float>(form.ScaleWidth() * form.ScaleUnitTwips());
}
float InnerHeightTwips(const forms::Form& form) {
    return static_cast<float>(form.ScaleHeight() * form.ScaleUnitTwips());
}

}  // namespace

ResizeFlags ParseResizeTag(const std::string& tag) {
    if (basic::Left(basic::UCase(tag), 9) != kTagPrefix) return {};
    const auto flag = [&](int position) { return basic::Mid(tag, position, 1) == "Y"; };
    ResizeFlags flags;
    flags.left = flag(kFirstFlag);
    flags.top = flag(kFirstFlag + 1);
    flags.width = flag(kFirstFlag + 2);
    flags.height = flag(kFirstFlag + 3);
    return flags;
}

void Resizer::ParentLoad() {
    m_scaleWidth = 0;
    m_ratio = m_parent.Height.Twips() / m_parent.Width.Twips();
}

void Resizer::ParentResize() {
    if (IsCaptured()) {
        Refresh();
    } else {
        Rebuild();
    }
}

void Resizer::Rebuild() {
    m_scaleWidth = InnerWidthTwips(m_parent);
    m_scaleHeight = InnerHeightTwips(m_parent);
    m_controls.clear();
    for (forms::Control* c : m_parent.Controls()) {
        Captured record{c};
        if (c->HasGeometry()) {
            record.left = c->Left.Twips();
            record.top = c->Top.Twips();
            record.width = c->Width.Twips();
            record.height = c->Height.Twips();
        }
        if (HasFont(c->GetKind())) record.fontSize = c->FontSize;
        record.shownLeft = record.left;
        record.shownTop = record.top;
        record.shownWidth = record.width;
        record.shownHeight = record.height;
        record.shownFont = record.fontSize;
        m_controls.push_back(record);
    }
    m_lastX = m_lastY = m_lastF = 1;
}

void Resizer::Refresh() {
    if (m_busy || m_parent.WindowState == forms::vbMinimized) return;
    // A step that fails is skipped.
    basic::ResumeNext rn;
    if (KeepRatio) {
        m_busy = true;
        rn.Step([&] { m_parent.Height = m_parent.Width * m_ratio; });
        m_busy = false;
    }
    const float x = InnerWidthTwips(m_parent) / m_scaleWidth;
    // A parent that had no inner height at the capture keeps its vertical measures.
    const float y = m_scaleHeight != 0 ? InnerHeightTwips(m_parent) / m_scaleHeight : 1.0f;
    const float f = x < y ? x : y;
    // A measure moved since the last rescale is captured again as it stands now.
    const auto follow = [](float now, float& shown, float& captured, float last) {
        if (now != shown && last != 0) captured = now / last;
    };
    for (Captured& record : m_controls) {
        forms::Control& c = *record.control;
        const ResizeFlags flags = ParseResizeTag(c.Tag);
        if (ResizeFont && HasFont(c.GetKind())) {
            follow(c.FontSize, record.shownFont, record.fontSize, m_lastF);
            rn.Step([&] { c.FontSize = f * record.fontSize; });
            record.shownFont = c.FontSize;
        }
        // Menus, timers and lines have no place of their own to rescale.
        if (!c.HasGeometry()) continue;
        follow(c.Left.Twips(), record.shownLeft, record.left, m_lastX);
        follow(c.Top.Twips(), record.shownTop, record.top, m_lastY);
        follow(c.Width.Twips(), record.shownWidth, record.width, m_lastX);
        follow(c.Height.Twips(), record.shownHeight, record.height, m_lastY);
        if (flags.left) rn.Step([&] { c.Left.SetTwips(x * record.left); });
        if (flags.top) rn.Step([&] { c.Top.SetTwips(y * record.top); });
        if (flags.width) rn.Step([&] { c.Width.SetTwips(x * record.width); });
        if (flags.height) rn.Step([&] { c.Height.SetTwips(y * record.height); });
        record.shownLeft = c.Left.Twips();
        record.shownTop = c.Top.Twips();
        record.shownWidth = c.Width.Twips();
        record.shownHeight = c.Height.Twips();
    }
    m_lastX = x;
    m_lastY = y;
    m_lastF = f;
}

}  // namespace shell
