// The adapter of a label.
#pragma once

#include <QRect>

#include "desktop/ControlView.h"

namespace forms {
class Label;
}

namespace desktop {

class LabelWidget;

class LabelView : public ControlView {
  public:
    LabelView(forms::Label& label, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;
    void ApplyColors() override;
    // The design's place; a caption that needs more lines than that height holds takes the free
    // room below it, down to the next control or the container's edge.
    void ApplyGeometry() override;

  private:
    void GrowForLines(const QRect& design);

    forms::Label& m_label;
    LabelWidget* m_labelWidget;
};

}  // namespace desktop
