// How a label draws: its caption wrapped at its width, aligned, on its back colour unless
// transparent, with an optional sunken border.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace desktop {

class LabelWidget : public QWidget {
  public:
    explicit LabelWidget(QWidget* parent);

    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    void SetAlignment(Qt::Alignment alignment);
    void SetOpaque(bool opaque);
    void SetBorder(bool border);
    // Its own colours rather than a palette: a label's colours change often during play.
    void SetColors(const QColor& back, const QColor& fore);
    const QColor& Back() const { return m_back; }

    // Where the caption is drawn: inside the border, when there is one.
    QRect TextArea() const;
    // The font the caption is drawn in: the label's, a little smaller when the caption would not
    // fit otherwise (a substitute face may be wider than the one the design was made with); in a
    // one-line box, as small as its one line needs (Fonts.h, FittedFont).
    QFont DrawFont() const;
    // A bordered label one line high is a box its caption stays in, on that one line (a team name
    // in a tournament place): it neither wraps onto lines the box cannot show nor grows.
    bool KeepsToOneLine() const;
    // The height the caption needs at `width`, wrapped as it is drawn.
    int TextHeight(int width) const;
    // The narrowest width that holds the caption wrapped as it is drawn: its widest word.
    int WidestWord() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QString m_text;
    QColor m_back;
    QColor m_fore;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_opaque = true;
    bool m_border = false;
    mutable QFont m_drawFont;
    mutable bool m_drawFontKnown = false;
};

}  // namespace desktop
