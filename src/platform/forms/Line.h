// A line drawn on its container between two points. It has no Left/Top/Width/Height of its own;
// inside a form class write `forms::Line`, as the form's own Line method hides the class name.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

class Line : public Control {
  public:
    Line(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::Line, index) {}
    Line(Form* form, std::string name) : Line(form, nullptr, std::move(name)) {}

    bool HasGeometry() const override { return false; }
    // A line has no Move; X1..Y2 place it.
    void Move(double, double) = delete;
    void Move(double, double, double, double) = delete;

    // End points in the container's units.
    ScaledProp X1{this, PropId::LineEnds};
    ScaledProp Y1{this, PropId::LineEnds};
    ScaledProp X2{this, PropId::LineEnds};
    ScaledProp Y2{this, PropId::LineEnds};
    Prop<Color> BorderColor{this, PropId::BorderColor, kSysWindowText};
    Prop<int> BorderWidth{this, PropId::BorderWidth, 1};  // pixels
    Prop<int> BorderStyle{this, PropId::BorderStyle, vbBSSolid};

    // Design helper: end points in twips, without firing anything.
    void DesignEnds(float x1, float y1, float x2, float y2) {
        X1.InitTwips(x1);
        Y1.InitTwips(y1);
        X2.InitTwips(x2);
        Y2.InitTwips(y2);
    }
};

}  // namespace forms
