/*
 * Lets the user move game-screen panels with the mouse. A left press stores the grab point in
 * pixels in DragPointX and DragPointY, and every grab-point panel shares this one point. Each
 * later move with Ctrl held converts the point back to the form's scale and shifts the panel by
 * the pointer's offset from it. Each panel keeps its last move position in its own Previous, so a
 * repeated event at the same point does nothing. Centre-follow panels need no press, and releasing
 * the scoreboard pulls it back into bounds.
 */
#include "shell/MovablePanels.h"

#include <string>

#include "Program.h"
#include "platform/KeyState.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "shell/Main.h"
#include "shell/Tables.h"

namespace shell {

namespace {

constexpr float kScoreboardMargin = 135;
constexpr float kScoreboardRightMargin = 220;
constexpr float kScoreboardBottomMargin = 150;

}  // namespace

// A press with any other button keeps the earlier grab point.
void MovablePanels::StoreMouseDownPixels(int button, float x, float y) {
    if (button != forms::vbLeftButton) return;
    Main& m = m_program.forms.Get<Main>();
    DragPointX = basic::CInt(m.ScaleX(x, m.ScaleMode, forms::vbPixels));
    DragPointY = basic::CInt(m.ScaleY(y, m.ScaleMode, forms::vbPixels));
}

void MovablePanels::GrabPointMove(forms::Control& panel, Previous& previous, int button, float x, float y) {
    // Ctrl is read from the keyboard as it is now, not from the event.
    if (!m_program.services.keys.IsDown(platform::vbKeyControl)) return;
    // The position is recorded before the button check, so a Ctrl move with any button pressed, or
    // none, still updates it.
    if (x == previous.x && y == previous.y) return;
    previous = {x, y};
    if (button != forms::vbLeftButton) return;
    Main& m = m_program.forms.Get<Main>();
    // The pointer position is relative to the panel, so the offset from the grab point is how far
    // to shift it. For example, with the form in twips at 15 per pixel, a stored 10 pixels is 150,
    // and a pointer at 180 moves the panel 30 to the right.
    const float dx = x - static_cast<float>(m.ScaleX(DragPointX, forms::vbPixels, m.ScaleMode));
    const float dy = y - static_cast<float>(m.ScaleY(DragPointY, forms::vbPixels, m.ScaleMode));
    panel.Move(static_cast<float>(panel.Left) + dx, static_cast<float>(panel.Top) + dy);
}

void MovablePanels::CentreMove(forms::Control& panel, int button, float x, float y) {
    if (button != forms::vbLeftButton) return;
    // Adding the panel-relative x minus half the width centres the panel on the pointer. For
    // example, width 1000 and x 700 move Left by 200.
    panel.Left = static_cast<float>(panel.Left) + x - static_cast<float>(panel.Width) * 0.5f;
    panel.Top = static_cast<float>(panel.Top) + y - static_cast<float>(panel.Height) * 0.5f;
}

void MovablePanels::ShowPosition(const forms::Control& panel) {
    const std::string text =
        basic::CStr(static_cast<float>(panel.Left)) + "     " + basic::CStr(static_cast<float>(panel.Top));
    m_program.services.dialogs.MsgBox(text, platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Information);
}

void MovablePanels::Frame8_MouseMove(int button, float x, float y) {
    GrabPointMove(m_program.forms.Get<Main>().Frame8, m_frame8, button, x, y);
}

void MovablePanels::Frame4_MouseMove(int button, float x, float y) {
    GrabPointMove(m_program.forms.Get<Main>().Frame4, m_frame4, button, x, y);
}

void MovablePanels::fra_RangeData_MouseMove(int index, int button, float x, float y) {
    GrabPointMove(m_program.forms.Get<Main>().fra_RangeData[index], m_cards, button, x, y);
}

void MovablePanels::lb_ResultsTicker_MouseMove(int button, float x, float y) {
    GrabPointMove(m_program.forms.Get<Main>().lb_ResultsTicker, m_ticker, button, x, y);
}

void MovablePanels::pbx_Controls_MouseMove(int button, float x, float y) {
    basic::Trap(m_program.errorReport, std::string(codes::kPbxControlsMouseMove),
                [&] { GrabPointMove(m_program.forms.Get<Main>().pbx_Controls, m_controls, button, x, y); });
}

void MovablePanels::fra_logo_MouseMove(int button, float x, float y) {
    GrabPointMove(m_program.forms.Get<Main>().fra_logo, m_logoFrame, button, x, y);
}

void MovablePanels::Picture3_MouseMove(int button, float x, float y) {
    // The visitor logo has no press of its own: it uses the grab point of the last press on a
    // panel.
    GrabPointMove(m_program.forms.Get<Main>().Picture3, m_visitorLogo, button, x, y);
}

void MovablePanels::Image1_MouseMove(int button, float x, float y) {
    // The image covers the base tracker whole: the tracker is what moves.
    CentreMove(m_program.forms.Get<Main>().Picture1, button, x, y);
}

void MovablePanels::pb_OnFieldResult_MouseMove(int button, float x, float y) {
    CentreMove(m_program.forms.Get<Main>().pb_OnFieldResult, button, x, y);
}

void MovablePanels::Frame8_MouseUp() {
    Main& m = m_program.forms.Get<Main>();
    forms::Frame& board = m.Frame8;
    // A negative edge is set to the 135 margin, not to 0.
    if (board.Left < 0) board.Left = kScoreboardMargin;
    if (board.Top < 0) board.Top = kScoreboardMargin;
    const float right = static_cast<float>(board.Left) + static_cast<float>(board.Width);
    // For example, with a form width of 12000 and a board width of 3000, Left becomes 12000 - 3220
    // = 8780.
    if (right > static_cast<float>(m.Width)) board.Left = m.Width - (board.Width + kScoreboardRightMargin);
    const float bottom = static_cast<float>(board.Top) + static_cast<float>(board.Height);
    const float ballparkBottom = static_cast<float>(m.Picture2.Top) + static_cast<float>(m.Picture2.Height);
    // The lower limit is the bottom of Picture2, not the bottom of the form.
    if (bottom > ballparkBottom) board.Top = ballparkBottom - (board.Height + kScoreboardBottomMargin);
}

void MovablePanels::Frame4_DblClick() { ShowPosition(m_program.forms.Get<Main>().Frame4); }

void MovablePanels::fra_RangeData_DblClick(int index) {
    Main& m = m_program.forms.Get<Main>();
    // A double-click on any card copies the caption of card 0, not of the clicked card, before
    // showing the clicked card's position.
    m.lbl_Batter.Caption = m.fra_RangeData[0].Caption.get();
    ShowPosition(m.fra_RangeData[index]);
}

void MovablePanels::pbx_Controls_DblClick() { ShowPosition(m_program.forms.Get<Main>().pbx_Controls); }

void MovablePanels::Image1_DblClick() { ShowPosition(m_program.forms.Get<Main>().Picture1); }

}  // namespace shell
