// A shape: a rectangle, square, oval, circle or rounded box drawn on its container; no events.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

class Shape : public Control {
  public:
    Shape(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::Shape, index) {
        BackColor.Init(kSysWindowBackground);
    }
    Shape(Form* form, std::string name) : Shape(form, nullptr, std::move(name)) {}

    // "Shape1.Shape": vbShapeRectangle .. vbShapeRoundedSquare. C++ forbids a member named as its
    // class, hence the name.
    Prop<int> ShapeKind{this, PropId::Shape, vbShapeRectangle};
    Prop<Color> FillColor{this, PropId::FillColor, vbBlack};
    Prop<int> FillStyle{this, PropId::FillStyle, vbFSTransparent};
    Prop<Color> BorderColor{this, PropId::BorderColor, kSysWindowText};
    Prop<int> BorderWidth{this, PropId::BorderWidth, 1};          // pixels
    Prop<int> BorderStyle{this, PropId::BorderStyle, vbBSSolid};  // vbTransparent: no outline
    Prop<int> BackStyle{this, PropId::BackStyle, vbTransparent};
};

}  // namespace forms
