// How a frame draws: its back colour, an etched border and the caption set into its top edge.
#pragma once

#include <QString>
#include <QWidget>

namespace desktop {

class FrameWidget : public QWidget {
  public:
    explicit FrameWidget(QWidget* parent);

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    void SetBorder(bool border);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_caption;
    bool m_border = true;
};

}  // namespace desktop
