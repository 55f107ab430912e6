/*
 * Draws a label's caption over an optional filled background, inside an optional sunken one-pixel
 * panel, with "&x" shown as an underlined access key. The font actually drawn is cached: changes
 * to the text, border, size or font clear the cache, and DrawFont rebuilds it when next asked. A
 * wrapped caption shrinks a quarter point at a time until it fits, while a box one line high uses
 * FittedFont. TextHeight and WidestWord let LabelView measure the caption before it grows the
 * widget.
 */
#include "desktop/LabelWidget.h"

#include <qdrawutil.h>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "desktop/DisabledText.h"
#include "desktop/Fonts.h"

namespace desktop {

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {}

namespace {

// Used only for measuring: wrapping and mnemonics as drawn, with a fixed left-top alignment.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
// How far a caption may shrink to fit: no further than a substitute face's extra width needs.
constexpr double kSmallestFit = 0.8;

bool Fits(const QFont& font, const QRect& area, const QString& text) {
    // The text is wrapped at the area's width, so only a word wider than the area, or too many
    // lines, fails to fit.
    const QRect needed = QFontMetrics(font).boundingRect(area, kTextFlags, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

}  // namespace

void LabelWidget::SetText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    m_drawFontKnown = false;
    update();
}

// A border takes 2 pixels at each side and 1 at the top and bottom.
QRect LabelWidget::TextArea() const { return m_border ? rect().adjusted(2, 1, -2, -1) : rect(); }

bool LabelWidget::KeepsToOneLine() const {
    // With a line spacing of 16, a bordered text area less than 32 high holds a single line.
    return m_border && TextArea().height() < 2 * QFontMetrics(font()).lineSpacing();
}

int LabelWidget::TextHeight(int width) const {
    // A one-line box needs one line of its possibly shrunk font, whatever the width.
    if (KeepsToOneLine()) return QFontMetrics(DrawFont()).height();
    // A very tall area, so the height is never limited by it.
    return QFontMetrics(font()).boundingRect(QRect(0, 0, width, 1 << 20), kTextFlags, m_text).height();
}

int LabelWidget::WidestWord() const {
    // Capped at the text area's width, so LabelView sees no extra width and never widens a
    // one-line box; its font shrinks instead.
    if (KeepsToOneLine())
        return std::min(QFontMetrics(DrawFont()).horizontalAdvance(m_text), TextArea().width());
    // Wrapped at no width at all, every word stands on a line of its own.
    return QFontMetrics(font()).boundingRect(QRect(0, 0, 1, 1 << 20), kTextFlags, m_text).width();
}

QFont LabelWidget::DrawFont() const {
    // The cache is mutable state filled from a const method; the first call after any invalidation
    // computes it.
    if (m_drawFontKnown) return m_drawFont;
    m_drawFontKnown = true;
    m_drawFont = font();
    const QRect area = TextArea();
    if (KeepsToOneLine()) {
        m_drawFont = FittedFont(font(), m_text, area.width(), kSmallestFitPoints);
        return m_drawFont;
    }
    // No shrinking for a blank caption, for one that already fits, or for a font sized in pixels,
    // whose pointSizeF is not positive.
    if (m_text.trimmed().isEmpty() || Fits(m_drawFont, area, m_text) || font().pointSizeF() <= 0)
        return m_drawFont;
    QFont smaller = font();
    // Example: a 10-point caption tries 9.75, 9.5 and so on down to 8.0. If none of these fits, it
    // is drawn at 10 and overflows.
    for (double size = font().pointSizeF() - 0.25; size >= font().pointSizeF() * kSmallestFit; size -= 0.25) {
        smaller.setPointSizeF(size);
        if (Fits(smaller, area, m_text)) {
            m_drawFont = smaller;
            break;
        }
    }
    return m_drawFont;
}

// A new size changes what fits, so the font is chosen again at the next paint.
void LabelWidget::resizeEvent(QResizeEvent*) { m_drawFontKnown = false; }

void LabelWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) m_drawFontKnown = false;
    QWidget::changeEvent(event);
}

void LabelWidget::SetAlignment(Qt::Alignment alignment) {
    if (m_alignment == alignment) return;
    m_alignment = alignment;
    update();
}

void LabelWidget::SetOpaque(bool opaque) {
    if (m_opaque == opaque) return;
    m_opaque = opaque;
    // A transparent label lets its parent show through instead of clearing its area.
    setAttribute(Qt::WA_TranslucentBackground, !opaque);
    update();
}

void LabelWidget::SetBorder(bool border) {
    if (m_border == border) return;
    m_border = border;
    m_drawFontKnown = false;
    update();
}

void LabelWidget::SetColors(const QColor& back, const QColor& fore) {
    if (m_back == back && m_fore == fore) return;
    m_back = back;
    m_fore = fore;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    // The fill goes first, so the panel and the text are drawn over it.
    if (m_opaque) painter.fillRect(rect(), m_back);
    QRect area = rect();
    if (m_border) {
        qDrawShadePanel(&painter, rect(), pal, true, 1);
        area = TextArea();
    }
    // The disabled colour is worked out against what lies behind the text: the label's own back
    // colour when it is opaque, otherwise the palette's window colour.
    painter.setPen(isEnabled() ? m_fore
                               : DisabledText(m_fore, m_opaque ? m_back : pal.color(QPalette::Window)));
    painter.setFont(DrawFont());
    // A label wraps its caption at its width and shows "&x" as an underlined access key.
    // A one-line box holds its caption in the middle, however small it is drawn.
    const int layout = KeepsToOneLine() ? int(Qt::AlignVCenter) : int(Qt::AlignTop | Qt::TextWordWrap);
    // The horizontal alignment from SetAlignment combines with the vertical layout chosen above.
    painter.drawText(area, int(m_alignment) | layout | Qt::TextShowMnemonic, m_text);
}

}  // namespace desktop
