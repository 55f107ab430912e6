// How an image control draws: its picture at its own size from the top left corner, or stretched
// to the control; an optional single border.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace desktop {

class ImageWidget : public QWidget {
  public:
    explicit ImageWidget(QWidget* parent);

    const QPixmap& Picture() const { return m_picture; }
    void SetPicture(const QPixmap& picture);
    void SetStretch(bool stretch);
    void SetBorder(bool border);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_picture;
    bool m_stretch = false;
    bool m_border = false;
};

}  // namespace desktop
