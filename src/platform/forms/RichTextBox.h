// A rich text box: a text with bold, colour and size per character and alignment and tab stops per
// paragraph, set through the selection; it renders itself as rich text (RTF) for saving.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/ProxyProp.h"

namespace forms {

// Paragraph alignment codes.
inline constexpr int rtfLeft = 0;
inline constexpr int rtfRight = 1;
inline constexpr int rtfCenter = 2;

// Positions count characters, a CR LF as two. A paragraph ends after each LF.
class RichTextBox : public Control {
  public:
    RichTextBox(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::RichTextBox, index) {
        BackColor.Init(kSysWindowBackground);
        ForeColor.Init(kSysWindowText);
    }
    RichTextBox(Form* form, std::string name) : RichTextBox(form, nullptr, std::move(name)) {}

    // A write replaces the whole text; every character then takes the box's own font and
    // colour, every paragraph left alignment and no tab stops. A change fires Change.
    Prop<std::string> Text{this, PropId::Text};
    Prop<bool> Locked{this, PropId::Locked, false};
    Prop<bool> MultiLine{this, PropId::MultiLine, true};
    Prop<int> ScrollBars{this, PropId::Other, 0};
    Prop<int> BorderStyle{this, PropId::BorderStyle, vbFixedSingle};

    // --- The selection: kept within the text; setting SelStart empties the selection.
    int GetSelStart() const { return m_selStart; }
    void SetSelStart(int start);  // negative: error 380
    int GetSelLength() const { return m_selLength; }
    void SetSelLength(int length);  // negative: error 380
    // A write replaces the selected text (the new text takes the format of the selection's
    // first character) and leaves the caret after it; it fires Change.
    std::string GetSelText() const;
    void SetSelText(const std::string& text);

    ProxyProp<RichTextBox, int, &RichTextBox::GetSelStart, &RichTextBox::SetSelStart> SelStart{this};
    ProxyProp<RichTextBox, int, &RichTextBox::GetSelLength, &RichTextBox::SetSelLength> SelLength{this};
    ProxyProp<RichTextBox, std::string, &RichTextBox::GetSelText, &RichTextBox::SetSelText> SelText{this};

    // --- Character format of the selection: a write formats every selected character, a read
    // gives the first one's (the character before the caret when nothing is selected).
    bool GetSelBold() const;
    void SetSelBold(bool bold);
    Color GetSelColor() const;
    void SetSelColor(Color color);
    float GetSelFontSize() const;
    void SetSelFontSize(float size);

    ProxyProp<RichTextBox, bool, &RichTextBox::GetSelBold, &RichTextBox::SetSelBold> SelBold{this};
    ProxyProp<RichTextBox, Color, &RichTextBox::GetSelColor, &RichTextBox::SetSelColor> SelColor{this};
    ProxyProp<RichTextBox, float, &RichTextBox::GetSelFontSize, &RichTextBox::SetSelFontSize> SelFontSize{
        this};

    // --- Paragraph format of every paragraph the selection touches; a read gives the first's.
    int GetSelAlignment() const;
    void SetSelAlignment(int alignment);  // rtfLeft, rtfRight, rtfCenter, else error 380
    int GetSelTabCount() const;
    void SetSelTabCount(int count);  // new stops start at 0; negative: error 380
    // Tab stop `index` in the container's scale units; an index beyond SelTabCount raises 381.
    double SelTabs(int index) const;
    void SetSelTabs(int index, double position);

    ProxyProp<RichTextBox, int, &RichTextBox::GetSelAlignment, &RichTextBox::SetSelAlignment> SelAlignment{
        this};
    ProxyProp<RichTextBox, int, &RichTextBox::GetSelTabCount, &RichTextBox::SetSelTabCount> SelTabCount{this};

    // The content as rich text: what saving the box as an .rtf file writes (the reports code
    // writes it out; the model does no file I/O). Characters outside Windows-1252 become "?".
    std::string TextRTF() const;

    // The formatting resolved against the box's font and ForeColor, for the view.
    struct Span {
        int start;
        int length;
        bool bold;
        Color color;
        float size;
    };
    std::vector<Span> Spans() const;
    struct Paragraph {
        int start;
        int length;  // its LF included
        int alignment;
        std::vector<int> tabsTwips;  // as set, zeros included
    };
    std::vector<Paragraph> Paragraphs() const;

    Event<> Change;

    // The user edited the text: the view hands over the whole new text; the formatting of the
    // characters that stayed is kept.
    void DeliverTextEdit(const std::string& text);

    void OnChanged(PropId id) override;

  private:
    struct CharFormat {
        signed char bold = -1;  // -1: the box's FontBold
        Color color = -1;       // -1: the box's ForeColor
        float size = 0;         // 0: the box's FontSize
        bool operator==(const CharFormat&) const = default;
    };
    struct ParaFormat {
        int alignment = rtfLeft;
        std::vector<int> tabs;  // twips
    };

    void ResetFormatting();
    // Replaces the characters [start, end) by `text` and announces the new Text.
    void Replace(int start, int end, const std::string& text);
    int TextLength() const { return static_cast<int>(m_chars.size()); }
    CharFormat FormatForRead() const;
    template <class F>
    void FormatSelection(F&& change);
    int ParagraphOf(int position) const;
    template <class F>
    void FormatParagraphs(F&& change);

    std::vector<CharFormat> m_chars;
    std::vector<ParaFormat> m_paras{1};
    int m_selStart = 0;
    int m_selLength = 0;
    bool m_replacing = false;
};

}  // namespace forms
