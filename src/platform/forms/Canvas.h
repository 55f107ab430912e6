// The drawing layer of a form or picture box: dots and lines drawn by code, cleared by Cls.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/Types.h"

namespace forms {

class Control;

struct DrawOp {
    enum class Shape { Dot, Line, Box, FilledBox, Circle, Text };
    Shape shape = Shape::Dot;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips from the owner's inner top left; x2 = radius for circles
    Color color = 0;
    int width = 1;  // pixels
    std::string text;
};

class Canvas {
  public:
    explicit Canvas(Control* owner) : m_owner(owner) {}

    // Coordinates in the owner's scale units; a colour of -1 means the owner's ForeColor.
    void PSet(double x, double y, Color color = -1);
    void Line(double x1, double y1, double x2, double y2, Color color = -1);
    void Box(double x1, double y1, double x2, double y2, Color color = -1, bool filled = false);
    void Circle(double x, double y, double radius, Color color = -1);
    void Print(const std::string& text);
    void Cls();

    int DrawWidth = 1;
    double CurrentX = 0;
    double CurrentY = 0;

    const std::vector<DrawOp>& Ops() const { return m_ops; }

  private:
    void Add(DrawOp op);
    Color Resolve(Color color) const;

    Control* m_owner;
    std::vector<DrawOp> m_ops;
};

}  // namespace forms
