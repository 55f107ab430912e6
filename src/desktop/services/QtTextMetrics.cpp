/*
 * Measures the height of text in twips, keeping the answer to the last question asked. The height
 * is the number of lines times the line height of the view's font in pixels, turned into twips at
 * the primary screen's vertical logical dots per inch.
 */
#include "desktop/services/QtTextMetrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "desktop/Fonts.h"
#include "desktop/QtStrings.h"

namespace desktop {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kDesignDpi = 96;

}  // namespace

int LineHeightPixels(const QFont& font) { return QFontMetrics(font).height(); }

double QtTextMetrics::TextHeight(const std::string& text, const platform::FontSpec& font) {
    // -1 marks an empty cache, so the first call always measures.
    if (m_lastHeight >= 0 && text == m_lastText && font == m_lastFont) return m_lastHeight;
    const QFont qfont = MakeFont(font.name, font.size, font.bold, font.italic, false);
    // Every line of the text, each as tall as the font's line.
    const int lines = std::max(1, static_cast<int>(ToQString(text).count(QLatin1Char('\n'))) + 1);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi =
        screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : kDesignDpi;
    m_lastText = text;
    m_lastFont = font;
    // Two lines at a 16-pixel line height on a 96 dpi screen give 2 * 16 * 1440 / 96 = 480 twips.
    m_lastHeight = lines * LineHeightPixels(qfont) * kTwipsPerInch / dpi;
    return m_lastHeight;
}

}  // namespace desktop
