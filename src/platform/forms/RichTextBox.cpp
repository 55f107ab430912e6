/*
 * Keeps a format list per character (m_chars) and one per paragraph (m_paras) in step with the
 * UTF-8 Text, counting positions in characters and turning them into byte offsets wherever the
 * string is cut. Edits from the selection or the view go through Replace. It splices both lists
 * and then writes Text with m_replacing set, so OnChanged keeps the formats; any other Text write
 * makes OnChanged reset them. The format setters change the selected characters or paragraphs and
 * tell the form's observers. Spans, Paragraphs and TextRTF read the lists back, resolving unset
 * fields against the box's font and ForeColor.
 */
#include "platform/forms/RichTextBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>

#include "platform/TextFile.h"
#include "platform/basic/Error.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace forms {

namespace {

// A UTF-8 continuation byte (10xxxxxx); every other byte starts a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts only the bytes that start a character, so a two-byte "é" counts as 1.
int CharCount(std::string_view s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

// The byte where character `chars` begins (the end for a position past the last character).
std::size_t ByteOffset(const std::string& s, int chars) {
    // Only start bytes advance n: in "aéb" (a, two bytes for é, b) character 2 begins at byte 3.
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        if (n == chars) return i;
        ++n;
    }
    return s.size();
}

// Turns Windows-1252 bytes into literal RTF text: backslash and braces get a backslash, a tab
// becomes \tab, a byte from 0x80 up a \'xx hex escape (0xE9 gives \'e9), and control bytes below
// 0x20 other than tab are dropped.
std::string EscapeRtf(const std::string& windows1252) {
    std::string out;
    for (char ch : windows1252) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += ch;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c >= 0x80) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", c);
            out += hex;
        } else if (c >= 0x20) {
            out += ch;
        }
    }
    return out;
}

}  // namespace

// A Text write from outside Replace no longer matches the stored formats, so they are reset before
// Change runs and its handlers see a consistent selection and format.
void RichTextBox::OnChanged(PropId id) {
    if (id != PropId::Text) return;
    if (!m_replacing) ResetFormatting();
    Change();
}

void RichTextBox::ResetFormatting() {
    const std::string& text = Text.get();
    // "ab\ncd" gives five default character formats and two paragraph formats, one per LF plus
    // one.
    m_chars.assign(static_cast<std::size_t>(CharCount(text)), CharFormat{});
    m_paras.assign(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1, ParaFormat{});
    // Clamping comes after m_chars is rebuilt because TextLength is its size; SelStart goes first
    // so SelLength is bounded by what remains after it.
    m_selStart = std::min(m_selStart, TextLength());
    m_selLength = std::min(m_selLength, TextLength() - m_selStart);
}

// The paragraph is the count of LFs before the position, so an LF belongs to the paragraph it
// ends: in "ab\ncd" position 2 (the LF) is paragraph 0, position 3 is paragraph 1.
int RichTextBox::ParagraphOf(int position) const {
    const std::string& text = Text.get();
    const std::size_t end = ByteOffset(text, position);
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

void RichTextBox::Replace(int start, int end, const std::string& text) {
    const std::string& old = Text.get();
    const std::size_t b1 = ByteOffset(old, start);
    const std::size_t b2 = ByteOffset(old, end);
    std::string replaced = old.substr(0, b1) + text + old.substr(b2);

    // New characters take the first replaced character's format, or for a pure insertion the one
    // before it, or at position 0 the first character's; an empty box gives the default format.
    CharFormat format;
    if (end > start) {
        format = m_chars[static_cast<std::size_t>(start)];
    } else if (start > 0) {
        format = m_chars[static_cast<std::size_t>(start - 1)];
    } else if (!m_chars.empty()) {
        format = m_chars.front();
    }
    // m_chars is spliced before Text changes, so TextLength already gives the new length when
    // Change handlers run.
    m_chars.erase(m_chars.begin() + start, m_chars.begin() + end);
    m_chars.insert(m_chars.begin() + start, static_cast<std::size_t>(CharCount(text)), format);

    // Paragraphs joined by the removal take the first one's format, new ones copy it.
    const int p1 = ParagraphOf(start);
    // Both are measured in the old text, which Text still holds. Replacing [1,4) of "a\nb\nc" by
    // "X" gives p1 0 and p2 2: paragraphs 1 and 2 are erased and none inserted, leaving one for
    // "aXc".
    const int p2 = ParagraphOf(end);
    const ParaFormat kept = m_paras[static_cast<std::size_t>(p1)];
    m_paras.erase(m_paras.begin() + p1 + 1, m_paras.begin() + p2 + 1);
    m_paras.insert(m_paras.begin() + p1 + 1,
                   static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), kept);

    // While m_replacing is set, OnChanged keeps the formats just spliced; the Done guard clears
    // the flag when the method leaves, also if the write throws.
    m_replacing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_replacing};
    // Prop ignores an equal write, so when only formats changed the observers are told directly,
    // and Change is not fired.
    if (replaced == old) {
        Parent().Notify(this, PropId::Text);  // the same text, formatted anew
    } else {
        Text = replaced;
    }
}

// --- Selection ----------------------------------------------------------------------------------

void RichTextBox::SetSelStart(int start) {
    // A start past the end is clamped to the end, and the selection becomes empty.
    if (start < 0) basic::Raise(basic::kErrInvalidProperty);
    m_selStart = std::min(start, TextLength());
    m_selLength = 0;
}

void RichTextBox::SetSelLength(int length) {
    if (length < 0) basic::Raise(basic::kErrInvalidProperty);
    // Cut to what remains after SelStart: with 5 characters and SelStart 3, a SelLength of 10
    // becomes 2.
    m_selLength = std::min(length, TextLength() - m_selStart);
}

std::string RichTextBox::GetSelText() const {
    const std::string& text = Text.get();
    // Character positions become byte offsets so multibyte characters are taken whole.
    const std::size_t b1 = ByteOffset(text, m_selStart);
    return text.substr(b1, ByteOffset(text, m_selStart + m_selLength) - b1);
}

void RichTextBox::SetSelText(const std::string& text) {
    const int start = m_selStart;
    const int end = m_selStart + m_selLength;
    // The caret moves past the new text before Replace, so Change handlers fired inside it see it
    // there: SelStart 2, SelLength 3 replaced by "xy" leaves SelStart 4, SelLength 0.
    m_selStart = start + CharCount(text);
    m_selLength = 0;
    Replace(start, end, text);
}

// --- Character format ---------------------------------------------------------------------------

RichTextBox::CharFormat RichTextBox::FormatForRead() const {
    // An empty box yields the default format, whose unset fields resolve to the box's own font and
    // colour; at position 0 with no selection the first character is read.
    if (m_chars.empty()) return {};
    if (m_selLength > 0) return m_chars[static_cast<std::size_t>(m_selStart)];
    return m_chars[static_cast<std::size_t>(std::max(0, m_selStart - 1))];
}

template <class F>
void RichTextBox::FormatSelection(F&& change) {
    bool changed = false;
    for (int i = m_selStart; i < m_selStart + m_selLength; ++i) {
        CharFormat& format = m_chars[static_cast<std::size_t>(i)];
        const CharFormat before = format;
        change(format);
        changed = changed || !(format == before);
    }
    // The text itself is unchanged, so Change is not fired, and the observers are told only when
    // some format really changed.
    if (changed) Parent().Notify(this, PropId::Text);
}

bool RichTextBox::GetSelBold() const {
    const CharFormat f = FormatForRead();
    // bold -1 means unset and falls back to FontBold; the setter always stores 0 or 1, so later
    // FontBold changes no longer reach those characters.
    return f.bold >= 0 ? f.bold != 0 : FontBold.get();
}

void RichTextBox::SetSelBold(bool bold) {
    FormatSelection([bold](CharFormat& f) { f.bold = bold ? 1 : 0; });
}

Color RichTextBox::GetSelColor() const {
    const CharFormat f = FormatForRead();
    return f.color != -1 ? f.color : ForeColor.get();
}

void RichTextBox::SetSelColor(Color color) {
    FormatSelection([color](CharFormat& f) { f.color = color; });
}

float RichTextBox::GetSelFontSize() const {
    const CharFormat f = FormatForRead();
    return f.size > 0 ? f.size : FontSize.get();
}

void RichTextBox::SetSelFontSize(float size) {
    // Size 0 means unset in CharFormat, so sizes of 0 or less are refused.
    if (size <= 0) basic::Raise(basic::kErrInvalidProperty);
    FormatSelection([size](CharFormat& f) { f.size = size; });
}

// --- Paragraph format ---------------------------------------------------------------------------

template <class F>
void RichTextBox::FormatParagraphs(F&& change) {
    const int first = ParagraphOf(m_selStart);
    // The last paragraph is that of the last selected character, so a selection ending just after
    // an LF does not reach the next paragraph; with no selection only the caret's paragraph
    // changes.
    const int last = m_selLength > 0 ? ParagraphOf(m_selStart + m_selLength - 1) : first;
    for (int p = first; p <= last; ++p) change(m_paras[static_cast<std::size_t>(p)]);
    // Unlike FormatSelection, the observers are told even when nothing changed.
    Parent().Notify(this, PropId::Text);
}

int RichTextBox::GetSelAlignment() const {
    return m_paras[static_cast<std::size_t>(ParagraphOf(m_selStart))].alignment;
}

void RichTextBox::SetSelAlignment(int alignment) {
    if (alignment < rtfLeft || alignment > rtfCenter) basic::Raise(basic::kErrInvalidProperty);
    FormatParagraphs([alignment](ParaFormat& p) { p.alignment = alignment; });
}

int RichTextBox::GetSelTabCount() const {
    return static_cast<int>(m_paras[static_cast<std::size_t>(ParagraphOf(m_selStart))].tabs.size());
}

void RichTextBox::SetSelTabCount(int count) {
    if (count < 0) basic::Raise(basic::kErrInvalidProperty);
    // Growing adds stops at 0 twips and shrinking drops the last ones, in every paragraph touched.
    FormatParagraphs([count](ParaFormat& p) { p.tabs.resize(static_cast<std::size_t>(count)); });
}

double RichTextBox::SelTabs(int index) const {
    const ParaFormat& p = m_paras[static_cast<std::size_t>(ParagraphOf(m_selStart))];
    // Reads and range-checks against the first touched paragraph only, converting its twips to the
    // container's scale units.
    if (index < 0 || index >= static_cast<int>(p.tabs.size())) basic::Raise(basic::kErrInvalidArrayIndex);
    return p.tabs[static_cast<std::size_t>(index)] / detail::UnitTwips(this);
}

void RichTextBox::SetSelTabs(int index, double position) {
    // The index is checked against the first paragraph's count; touched paragraphs with fewer
    // stops are skipped by the lambda. If UnitTwips gives 15, a position of 10.02 is stored as 150
    // twips.
    if (index < 0 || index >= GetSelTabCount()) basic::Raise(basic::kErrInvalidArrayIndex);
    const int twips = static_cast<int>(std::lround(position * detail::UnitTwips(this)));
    FormatParagraphs([index, twips](ParaFormat& p) {
        if (index < static_cast<int>(p.tabs.size())) p.tabs[static_cast<std::size_t>(index)] = twips;
    });
}

// --- For the view and for saving ----------------------------------------------------------------

std::vector<RichTextBox::Span> RichTextBox::Spans() const {
    std::vector<Span> spans;
    for (int i = 0; i < TextLength(); ++i) {
        const CharFormat& f = m_chars[static_cast<std::size_t>(i)];
        const Span s{i, 1, f.bold >= 0 ? f.bold != 0 : FontBold.get(),
                     f.color != -1 ? f.color : ForeColor.get(), f.size > 0 ? f.size : FontSize.get()};
        // Consecutive characters with the same resolved bold, colour and size share a span: for
        // "abcd" with FontBold off and only c and d set bold, the spans are {0,2} and {2,2}.
        if (!spans.empty() && spans.back().bold == s.bold && spans.back().color == s.color &&
            spans.back().size == s.size) {
            ++spans.back().length;
        } else {
            spans.push_back(s);
        }
    }
    return spans;
}

std::vector<RichTextBox::Paragraph> RichTextBox::Paragraphs() const {
    std::vector<Paragraph> paragraphs;
    int start = 0;
    int position = 0;
    std::size_t index = 0;
    const std::string& text = Text.get();
    for (std::size_t b = 0; b < text.size(); ++b) {
        if (IsContinuation(text[b])) continue;
        ++position;
        if (text[b] != '\n') continue;
        // Each LF closes a paragraph and counts in its length; m_paras has one entry more than
        // there are LFs, so index stays in range.
        paragraphs.push_back({start, position - start, m_paras[index].alignment, m_paras[index].tabs});
        start = position;
        ++index;
    }
    // The last paragraph is always added, with length 0 when the text is empty or ends in an LF.
    paragraphs.push_back({start, position - start, m_paras[index].alignment, m_paras[index].tabs});
    return paragraphs;
}

std::string RichTextBox::TextRTF() const {
    const std::string bytes = platform::TextFile::ToWindows1252(Text.get());
    // Windows-1252 has one byte per character, so byte i pairs with format i; the minimum keeps
    // both indexes in range.
    const std::size_t count = std::min(bytes.size(), m_chars.size());

    // Colour 0 is the reader's default, used for system colours; the others in order of use.
    std::vector<Color> colors;
    // Colours are numbered from 1 in order of first use; a system colour maps to 0, the empty
    // first entry written by "{\colortbl ;".
    auto colorIndex = [&colors](Color c) {
        if (IsSystemColor(c)) return 0;
        auto it = std::find(colors.begin(), colors.end(), c);
        if (it == colors.end()) it = colors.insert(it, c);
        return static_cast<int>(it - colors.begin()) + 1;
    };
    struct Run {
        bool bold;
        int color;
        int halfPoints;
        bool operator==(const Run&) const = default;
    };
    // The runs are resolved before any text is written because resolving them fills colors, and
    // the colour table precedes the text.
    std::vector<Run> runs(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CharFormat& f = m_chars[i];
        // RTF font sizes are in half-points: 10.5 points becomes \fs21.
        runs[i] = {f.bold >= 0 ? f.bold != 0 : FontBold.get(),
                   colorIndex(f.color != -1 ? f.color : ForeColor.get()),
                   static_cast<int>(std::lround(2 * (f.size > 0 ? f.size : FontSize.get())))};
    }

    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil " +
                      EscapeRtf(platform::TextFile::ToWindows1252(FontName.get())) + ";}}\r\n{\\colortbl ;";
    for (Color c : colors) {
        // Color keeps red in the low byte, then green, then blue.
        rtf += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
               std::to_string((c >> 16) & 0xFF) + ";";
    }
    rtf += "}\r\n\\f0";

    std::size_t paragraph = 0;
    bool paragraphOpen = false;
    // No real run has colour -1, so the first character always writes its format.
    Run current{false, -1, -1};
    for (std::size_t i = 0; i < count; ++i) {
        // A paragraph header is written only when a character follows, so the empty paragraph
        // after a final LF writes none; the index is capped at the last ParaFormat.
        if (!paragraphOpen) {
            const ParaFormat& p = m_paras[std::min(paragraph, m_paras.size() - 1)];
            rtf += "\\pard";
            if (p.alignment == rtfCenter) rtf += "\\qc";
            if (p.alignment == rtfRight) rtf += "\\qr";
            // The set sorts the stops and drops duplicates; stops of 0 or less, such as those
            // SetSelTabCount adds, are left out.
            for (int stop : std::set<int>(p.tabs.begin(), p.tabs.end())) {
                if (stop > 0) rtf += "\\tx" + std::to_string(stop);
            }
            rtf += ' ';
            paragraphOpen = true;
        }
        if (!(runs[i] == current)) {
            current = runs[i];
            rtf += "\\cf" + std::to_string(current.color) + (current.bold ? "\\b" : "\\b0") + "\\fs" +
                   std::to_string(current.halfPoints) + ' ';
        }
        // An LF ends the paragraph and a CR is dropped, so CR LF writes a single \par.
        if (bytes[i] == '\n') {
            rtf += "\\par\r\n";
            ++paragraph;
            paragraphOpen = false;
        } else if (bytes[i] != '\r') {
            rtf += EscapeRtf(std::string(1, bytes[i]));
        }
    }
    rtf += "}\r\n";
    return rtf;
}

void RichTextBox::DeliverTextEdit(const std::string& text) {
    // Edits are ignored while the box takes no input or is Locked.
    if (!TakesInput() || Locked) return;
    // The scope lasts to the end of the method, so the Change fired by Replace runs inside it.
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    const std::string& old = Text.get();
    // Only the part between the common beginning and the common end changed.
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < text.size() && old[prefix] == text[prefix]) ++prefix;
    // The bytes at prefix differ, so both strings are checked for a character start: "é" to "è"
    // share their first byte, yet the whole character counts as replaced.
    while (prefix > 0 && ((prefix < old.size() && IsContinuation(old[prefix])) ||
                          (prefix < text.size() && IsContinuation(text[prefix])))) {
        --prefix;
    }
    std::size_t suffix = 0;
    // The suffix may not overlap the prefix in either string: old "aa" and new "aaa" give prefix 2
    // and suffix 0, so one "a" is inserted at 2.
    while (suffix < old.size() - prefix && suffix < text.size() - prefix &&
           old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix]) {
        ++suffix;
    }
    while (suffix > 0 && IsContinuation(old[old.size() - suffix])) --suffix;
    // The suffix bytes are equal in both strings, so backing it up in old alone keeps it on a
    // character start. Example: old "abc", new "abXc" give prefix 2, suffix 1, hence Replace(2, 2,
    // "X").
    const int start = CharCount(std::string_view(old).substr(0, prefix));
    const int end = CharCount(std::string_view(old).substr(0, old.size() - suffix));
    Replace(start, end, text.substr(prefix, text.size() - suffix - prefix));
}

}  // namespace forms
