// The adapter of a text box: a line edit, or a plain text editor for a multi-line box. What the
// user types goes to the model whole; the widget then shows what the model kept.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class TextBox;
}

class QLineEdit;
class QPlainTextEdit;

namespace desktop {

class TextBoxView : public ControlView {
  public:
    TextBoxView(forms::TextBox& box, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;
    void ApplyGeometry() override;
    void ApplyFont() override;

  private:
    void OnUserEdit();
    void ShowModelText();
    // A one-line box the user cannot type into shows its whole text: when the text is wider than
    // the box, the font shrinks until it fits.
    void FitText();

    forms::TextBox& m_box;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    bool m_applying = false;
};

}  // namespace desktop
