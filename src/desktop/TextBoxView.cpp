/*
 * Builds one of two Qt editors for a TextBox model and keeps it in step with that model. A
 * single-line box gets a QLineEdit and a multi-line box a QPlainTextEdit, so exactly one of m_line
 * and m_multi is non-null. A user edit goes whole to the model through the view context, and
 * ShowModelText then writes back what the model kept. Apply maps each changed property onto the
 * widget. Text, geometry, font, Enabled and Locked changes all end in FitText.
 */
#include "desktop/TextBoxView.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <algorithm>

#include "desktop/Alignment.h"
#include "desktop/ControlInput.h"
#include "desktop/Fonts.h"
#include "desktop/FormView.h"
#include "desktop/QtStrings.h"
#include "desktop/ViewContext.h"
#include "desktop/ViewText.h"
#include "platform/forms/TextBox.h"

namespace desktop {

namespace {
// Stands in for a MaxLength of zero or less, which the model treats as no limit.
constexpr int kUnlimitedLength = 32767;
// The room a line edit keeps between its frame and its text, on each side.
constexpr int kLineEditMargin = 2;
}  // namespace

TextBoxView::TextBoxView(forms::TextBox& box, FormView& owner, QWidget* parent)
    : ControlView(box, owner), m_box(box) {
    // MultiLine is fixed by the design: the widget kind is picked once.
    if (box.MultiLine) {
        m_multi = new QPlainTextEdit(parent);
        SetWidget(m_multi);
        Input().Watch(m_multi->viewport());
        // Qt emits textChanged for setPlainText as well as for typing, so m_applying filters out
        // the view's own writes. The line edit listens to textEdited, which Qt emits only for user
        // edits and so needs no flag.
        QObject::connect(m_multi, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_applying) OnUserEdit();
        });
    } else {
        m_line = new QLineEdit(parent);
        SetWidget(m_line);
        QObject::connect(m_line, &QLineEdit::textEdited, this, [this] { OnUserEdit(); });
    }
}

void TextBoxView::OnUserEdit() {
    if (!IsLive()) return;
    // Multi-line text passes through ModelText, so each LF reaches the model as CR LF.
    const std::string text = m_line ? ToStdString(m_line->text()) : ModelText(m_multi->toPlainText());
    Context().Run([&] { m_box.DeliverTextEdit(text); });
    // The model may have changed or cut the text, or the handler may have unloaded the form. This
    // shows the kept text only while the view is still live.
    if (IsLive()) ShowModelText();
}

void TextBoxView::ShowModelText() {
    const QString text = DisplayText(m_box.Text);
    m_applying = true;
    if (m_line && m_line->text() != text) {
        // The caret is clamped to the new text. For example, a caret at 10 with 6 characters kept
        // ends at 6.
        const int cursor = m_line->cursorPosition();
        m_line->setText(text);
        m_line->setCursorPosition(std::min<int>(cursor, static_cast<int>(text.size())));
    } else if (m_multi && m_multi->toPlainText() != text) {
        const int cursor = m_multi->textCursor().position();
        m_multi->setPlainText(text);
        QTextCursor moved = m_multi->textCursor();
        // A locked multi-line box is a log the game writes (the play-by-play): its caret goes to
        // the end after every write, so its latest lines are in view.
        moved.setPosition(m_box.Locked ? static_cast<int>(text.size())
                                       : std::min<int>(cursor, static_cast<int>(text.size())));
        m_multi->setTextCursor(moved);
        if (m_box.Locked) m_multi->ensureCursorVisible();
    }
    m_applying = false;
    FitText();
}

void TextBoxView::ApplyGeometry() {
    ControlView::ApplyGeometry();
    FitText();
}

void TextBoxView::ApplyFont() {
    ControlView::ApplyFont();
    FitText();
}

void TextBoxView::FitText() {
    if (!m_line) return;
    const QFont designed = FontOf(m_box);
    QFont shown = designed;
    if (!m_box.Enabled || m_box.Locked) {
        // Room for text is the width minus frame and margin on both sides, less one. For example,
        // width 100 and frame 2 give 100 - 2*(2+2) - 1 = 91 pixels.
        const int frame = m_line->hasFrame() ? m_line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const double room = m_line->width() - 2.0 * (frame + kLineEditMargin) - 1;
        // Below the smallest readable size the box cuts the text instead.
        shown = FittedFont(designed, m_line->text(), room, kSmallestFitPoints);
    }
    // Compared first, so an unchanged font is not set again on every geometry or text update.
    if (m_line->font() != shown) m_line->setFont(shown);
}

void TextBoxView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Text:
            ShowModelText();
            break;
        case PropId::Alignment:
            if (m_line) m_line->setAlignment(HorizontalAlignment(m_box.Alignment) | Qt::AlignVCenter);
            break;
        case PropId::Focus:
            if (m_line) {
                m_line->setFocus();
                // Focus also applies the model's selection. A multi-line box only takes focus.
                m_line->setSelection(m_box.SelStart, m_box.SelLength);
            }
            if (m_multi) m_multi->setFocus();
            break;
        case PropId::Locked:
            if (m_line) m_line->setReadOnly(m_box.Locked);
            if (m_multi) m_multi->setReadOnly(m_box.Locked);
            FitText();
            break;
        case PropId::Enabled:
            FitText();
            break;
        case PropId::BorderStyle:
            if (m_line) m_line->setFrame(m_box.BorderStyle != forms::vbBSNone);
            if (m_multi)
                m_multi->setFrameShape(m_box.BorderStyle != forms::vbBSNone ? QFrame::StyledPanel
                                                                            : QFrame::NoFrame);
            break;
        case PropId::Other:
            if (m_line) {
                m_line->setMaxLength(m_box.MaxLength > 0 ? m_box.MaxLength : kUnlimitedLength);
                // Only whether PasswordChar is empty matters here; Qt's password echo supplies its
                // own mask.
                m_line->setEchoMode(m_box.PasswordChar.get().empty() ? QLineEdit::Normal
                                                                     : QLineEdit::Password);
            }
            if (m_multi) {
                // Bit 1 turns on the horizontal bar and bit 2 the vertical one, so 3 shows both. A
                // horizontal bar also turns wrapping off, so long lines scroll instead.
                const int bars = m_box.ScrollBars;
                m_multi->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
                m_multi->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
                m_multi->setLineWrapMode((bars & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            }
            break;
        default:
            break;
    }
}

}  // namespace desktop
