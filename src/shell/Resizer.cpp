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
    m_scaleWidth = static_cast<float>(m_parent.ScaleWidth());
    m_scaleHeight = static_cast<float>(m_parent.ScaleHeight());
    m_controls.clear();
    for (forms::Control* c : m_parent.Controls()) {
        Captured record{c};
        if (c->HasGeometry()) {
            record.left = static_cast<float>(c->Left);
            record.top = static_cast<float>(c->Top);
            record.width = static_cast<float>(c->Width);
            record.height = static_cast<float>(c->Height);
        }
        if (HasFont(c->GetKind())) record.fontSize = c->FontSize;
        m_controls.push_back(record);
    }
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
    const float x = static_cast<float>(m_parent.ScaleWidth()) / m_scaleWidth;
    // A parent that had no inner height at the capture keeps its vertical measures.
    const float y = m_scaleHeight != 0 ? static_cast<float>(m_parent.ScaleHeight()) / m_scaleHeight : 1.0f;
    const float f = x < y ? x : y;
    for (const Captured& record : m_controls) {
        forms::Control& c = *record.control;
        const ResizeFlags flags = ParseResizeTag(c.Tag);
        if (ResizeFont && HasFont(c.GetKind())) rn.Step([&] { c.FontSize = f * record.fontSize; });
        // Menus, timers and lines have no place of their own to rescale.
        if (!c.HasGeometry()) continue;
        if (flags.left) rn.Step([&] { c.Left = x * record.left; });
        if (flags.top) rn.Step([&] { c.Top = y * record.top; });
        if (flags.width) rn.Step([&] { c.Width = x * record.width; });
        if (flags.height) rn.Step([&] { c.Height = y * record.height; });
    }
}

}  // namespace shell
