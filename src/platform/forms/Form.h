// A window: its controls in design order, its own coordinate system and drawing layer, and the
// lifecycle events. Each form of the game derives from it and declares its controls as members.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Canvas.h"
#include "platform/forms/Control.h"

namespace platform {
class Scheduler;
}

namespace forms {

class FormRegistry;
class ModalHost;

// A property of a control changed: what the view listens to.
struct Notice {
    Control* control;
    PropId prop;
    CellRange cells{};
};

// What a form reaches beyond itself; set by the registry when it creates the form.
struct FormContext {
    FormRegistry* registry = nullptr;
    platform::Scheduler* scheduler = nullptr;
    ModalHost* modalHost = nullptr;
    DragHost* dragHost = nullptr;  // none: drags start nothing
};

class Form : public Control {
  public:
    explicit Form(std::string name);
    ~Form() override;

    // Controls in design order (z-order: later ones are drawn over earlier ones), the form excluded.
    const std::vector<Control*>& Controls() const { return m_controls; }
    Control* FindControl(const std::string& name, int index = -1) const;

    // Shows the form; a modal Show returns only when the form is hidden or unloaded again.
    void Show(int style = vbModeless);
    void Hide();
    // Unloads the form (its QueryUnload and Unload may cancel); returns false when cancelled.
    bool Unload();
    // The user closed the window with its close button.
    bool RequestClose();
    bool IsModalShown() const { return m_modalDepth > 0; }
    bool IsUnloaded() const { return m_unloaded; }

    // Inner size in the form's scale units, and the frame around it in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    float FrameTwipsHorizontal() const;  // left + right border
    float CaptionTwips() const;          // title bar (+ menu bar) + top border
    float FrameTwipsBottom() const;
    double ScaleUnitTwips() const override;
    double ScaleX(double value, int fromMode, int toMode) const;
    double ScaleY(double value, int fromMode, int toMode) const;

    // The drawing layer.
    void PSet(double x, double y, Color color = -1) { canvas.PSet(x, y, color); }
    void Line(double x1, double y1, double x2, double y2, Color color = -1) {
        canvas.Line(x1, y1, x2, y2, color);
    }
    void Cls() { canvas.Cls(); }

    Prop<std::string> Caption{this, PropId::Caption};
    Prop<int> BorderStyle{this, PropId::BorderStyle, vbFormSizable};
    Prop<int> ScaleMode{this, PropId::ScaleMode, vbTwips};
    Prop<int> WindowState{this, PropId::WindowState, vbNormal};
    Prop<bool> ControlBox{this, PropId::Other, true};
    Prop<bool> KeyPreview{this, PropId::Other, false};
    Prop<std::string> Picture{this, PropId::Picture};
    Canvas canvas{this};

    Event<> Load;
    Event<> Activate;
    Event<> Resize;
    Event<int&, int> QueryUnload;  // cancel, unload mode
    Event<int&> UnloadEvent;       // cancel ("Form_Unload")
    Event<> Paint;

    // Observers of property changes (the view); returns an id for Unsubscribe.
    int Subscribe(std::function<void(const Notice&)> observer);
    void Unsubscribe(int id);
    void Notify(Control* control, PropId prop, const CellRange& cells = {});

    const FormContext& Context() const { return m_context; }
    void Attach(const FormContext& context);  // by the registry
    void Detach();
    void MarkUnloaded() { m_unloaded = true; }

    // Called by Control's constructor and destructor.
    void Register(Control* control);
    void Unregister(Control* control);
    int NextZRank() { return ++m_zCounter; }

    void OnChanged(PropId id) override;

  protected:
    double EventUnitTwips() const override;

  private:
    std::vector<Control*> m_controls;
    std::vector<std::pair<int, std::function<void(const Notice&)>>> m_observers;
    int m_nextObserverId = 1;
    int m_zCounter = 0;
    int m_modalDepth = 0;
    bool m_unloaded = false;
    FormContext m_context;
};

}  // namespace forms
