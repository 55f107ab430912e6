// How a label draws: its caption wrapped at its width, aligned, on its back colour unless
// transparent, with an optional sunken border.
#pragma once

#include <QColor>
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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_text;
    QColor m_back;
    QColor m_fore;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_opaque = true;
    bool m_border = false;
};

}  // namespace desktop
