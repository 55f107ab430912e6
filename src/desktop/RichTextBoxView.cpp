/*
 * Shows a rich text box's model text in a QTextEdit with its spans and paragraph formats, and
 * hands what the user types back to the model. Render rebuilds the whole document from the model:
 * plain text first, then each span's character format and each paragraph's alignment and tab
 * stops, with model positions mapped to document positions through DocumentPositions. m_applying
 * keeps Render's own text change from being taken for typing, and m_editing keeps the model's Text
 * change caused by a user edit from re-rendering while OnUserEdit delivers it.
 */
#include "desktop/RichTextBoxView.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <vector>

#include "desktop/ControlInput.h"
#include "desktop/Fonts.h"
#include "desktop/FormView.h"
#include "desktop/QtStrings.h"
#include "desktop/ViewContext.h"
#include "desktop/ViewText.h"
#include "desktop/services/WindowsColor.h"
#include "platform/forms/RichTextBox.h"

namespace desktop {

namespace {

// Model positions count a CR LF as two characters, the document's one paragraph break as one.
std::vector<int> DocumentPositions(const std::string& text) {
    // One entry per byte plus one for the end, so a span or paragraph that ends at the text's end
    // still maps.
    std::vector<int> positions(text.size() + 1);
    int doc = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        positions[i] = doc;
        // For "a\r\nb" the entries are 0, 1, 1, 2 and 3 at the end: the CR adds nothing, so model
        // position 3 (the b) is document position 2.
        const bool crBeforeLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        // UTF-8 continuation bytes belong to the character before them.
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!crBeforeLf && !continuation) ++doc;
    }
    positions[text.size()] = doc;
    return positions;
}

// Any value other than right or centre, unknown ones among them, gives left.
Qt::Alignment ParagraphAlignment(int alignment) {
    switch (alignment) {
        case forms::rtfRight:
            return Qt::AlignRight;
        case forms::rtfCenter:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

}  // namespace

RichTextBoxView::RichTextBoxView(forms::RichTextBox& box, FormView& owner, QWidget* parent)
    : ControlView(box, owner), m_box(box), m_editor(new QTextEdit(parent)) {
    // Pasted rich text is taken as plain, so formats come only from the model's spans and
    // paragraphs.
    m_editor->setAcceptRichText(false);
    SetWidget(m_editor);
    Input().Watch(m_editor->viewport());
    // textChanged also fires on Render's setPlainText, which m_applying filters out.
    QObject::connect(m_editor, &QTextEdit::textChanged, this, [this] {
        if (!m_applying) OnUserEdit();
    });
}

void RichTextBoxView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Text:
            // The user's own typing is shown already; what the model changed is checked after.
            if (!m_editing) Render();
            break;
        // A font change needs a full Render, as the base font is set only there.
        case PropId::Other:
        case PropId::ForeColor:
        case PropId::FontName:
        case PropId::FontSize:
        case PropId::FontBold:
            Render();
            break;
        case PropId::Locked:
            m_editor->setReadOnly(m_box.Locked);
            break;
        case PropId::BorderStyle:
            m_editor->setFrameShape(m_box.BorderStyle != forms::vbBSNone ? QFrame::StyledPanel
                                                                         : QFrame::NoFrame);
            break;
        default:
            break;
    }
}

void RichTextBoxView::Render() {
    const std::string& text = m_box.Text;
    const std::vector<int> at = DocumentPositions(text);
    const auto docPos = [&at](int modelPos) {
        // Out-of-range model positions are clamped: a span running past the end stops at the
        // document's end, a negative start maps to 0.
        return at[static_cast<std::size_t>(std::clamp<int>(modelPos, 0, int(at.size()) - 1))];
    };
    const ViewMetrics& metrics = Context().Metrics();
    const QFont base = FontOf(m_box);
    m_applying = true;
    // Read before setPlainText, which moves the caret.
    const int caret = m_editor->textCursor().position();
    // Set before the text so that spans merge over the base font.
    m_editor->document()->setDefaultFont(base);
    m_editor->setPlainText(DisplayText(text));
    QTextCursor cursor(m_editor->document());
    for (const forms::RichTextBox::Span& span : m_box.Spans()) {
        cursor.setPosition(docPos(span.start));
        cursor.setPosition(docPos(span.start + span.length), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontWeight(span.bold ? QFont::Bold : QFont::Normal);
        format.setForeground(ColorFromWindows(span.color, QApplication::palette()));
        // A size of 0 or less keeps the base font's size.
        if (span.size > 0) format.setFontPointSize(span.size);
        cursor.mergeCharFormat(format);
    }
    for (const forms::RichTextBox::Paragraph& paragraph : m_box.Paragraphs()) {
        // A paragraph's format lands on the block holding its start.
        cursor.setPosition(docPos(paragraph.start));
        QTextBlockFormat format;
        format.setAlignment(ParagraphAlignment(paragraph.alignment));
        QList<QTextOption::Tab> tabs;
        for (int twips : paragraph.tabsTwips)
            tabs.append(QTextOption::Tab(metrics.ToPixels(twips), QTextOption::LeftTab));
        format.setTabPositions(tabs);
        cursor.mergeBlockFormat(format);
    }
    QTextCursor restored = m_editor->textCursor();
    // characterCount includes the closing paragraph separator, so the caret can go at most to
    // count - 1: a text cut to 3 characters gives a count of 4 and a caret of at most 3.
    restored.setPosition(std::min(caret, m_editor->document()->characterCount() - 1));
    m_editor->setTextCursor(restored);
    m_applying = false;
}

void RichTextBoxView::OnUserEdit() {
    // Once the view is no longer live, edits are dropped.
    if (!IsLive()) return;
    const std::string text = ModelText(m_editor->toPlainText());
    m_editing = true;
    // While this runs, Apply(Text) skips Render: the user's typing is already on screen.
    Context().Run([&] { m_box.DeliverTextEdit(text); });
    m_editing = false;
    // Renders only when the model kept different text from what is shown, checking liveness again
    // because the model's handlers have run.
    if (IsLive() && m_editor->toPlainText() != DisplayText(m_box.Text)) Render();
}

}  // namespace desktop
