// The adapter of a rich text box: a text editor showing the model's text with its character and
// paragraph formatting; what the user types goes back to the model whole.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class RichTextBox;
}

class QTextEdit;

namespace desktop {

class RichTextBoxView : public ControlView {
  public:
    RichTextBoxView(forms::RichTextBox& box, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;

  private:
    void Render();
    void OnUserEdit();

    forms::RichTextBox& m_box;
    QTextEdit* m_editor;
    bool m_applying = false;
    bool m_editing = false;
};

}  // namespace desktop
