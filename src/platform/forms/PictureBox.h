// A picture box: a picture, a drawing layer and a coordinate system of its own; a container.
#pragma once

#include <string>

#include "platform/forms/Canvas.h"
#include "platform/forms/Control.h"

namespace forms {

class PictureBox : public Control {
  public:
    PictureBox(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::PictureBox, index) {}
    PictureBox(Form* form, std::string name) : PictureBox(form, nullptr, std::move(name)) {}

    // The picture's file, "" for none. Callers check the file through the Pictures service
    // before they set it ("LoadPicture"); a file that does not load keeps the old picture.
    Prop<std::string> Picture{this, PropId::Picture};
    bool HasPicture() const { return !Picture.get().empty(); }
    // The size in pixels the picture is drawn at, stretched in each direction on its own; 0 x 0
    // draws it at its own size. Set before Picture, so a new picture shows at its size at once.
    Prop<int> PictureWidth{this, PropId::Picture, 0};
    Prop<int> PictureHeight{this, PropId::Picture, 0};

    Prop<bool> AutoRedraw{this, PropId::Other, false};
    Prop<int> ScaleMode{this, PropId::ScaleMode, vbTwips};
    Prop<int> BorderStyle{this, PropId::BorderStyle, vbFixedSingle};
    Prop<int> Appearance{this, PropId::BorderStyle, vb3D};

    // Inner size (Width and Height less the border) in the box's own scale units.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The border on each side, in twips: 2 pixels 3D, 1 pixel flat, none without a border.
    float BorderTwips() const;
    double ScaleUnitTwips() const override;

    // The drawing layer, in the box's scale units.
    void PSet(double x, double y, Color color = -1) { canvas.PSet(x, y, color); }
    void Line(double x1, double y1, double x2, double y2, Color color = -1) {
        canvas.Line(x1, y1, x2, y2, color);
    }
    void Cls() { canvas.Cls(); }
    Canvas canvas{this};
    int& DrawWidth = canvas.DrawWidth;
    // Kept for the code that sets it; a line wider than one pixel is drawn solid whatever it says.
    int DrawStyle = 0;

  protected:
    double EventUnitTwips() const override { return ScaleUnitTwips(); }
};

}  // namespace forms
