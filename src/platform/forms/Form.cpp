/*
 * Keeps a form's controls in design order and runs its life: Show fires Activate and, when modal,
 * blocks in the modal host; Unload runs QueryUnload and UnloadEvent, or hands the whole sequence
 * to the registry when the form has one. It derives the inner scale size by subtracting the frame,
 * title bar and menu bar from Width and Height, and converts between pixels and twips. Property
 * notices go to every subscribed observer. Attach and Detach start and stop the form's timers with
 * the context.
 */
#include "platform/forms/Form.h"

#include <algorithm>
#include <iterator>

#include "platform/basic/Error.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ModalHost.h"
#include "platform/forms/Timer.h"

namespace forms {

namespace {
// The frame the view draws around a window, in twips: these give ScaleWidth and ScaleHeight.
constexpr float kSizableBorderTwips = 4 * kTwipsPerPixel;
constexpr float kFixedBorderTwips = 3 * kTwipsPerPixel;
constexpr float kTitleBarTwips = 23 * kTwipsPerPixel;
constexpr float kToolTitleBarTwips = 17 * kTwipsPerPixel;
constexpr float kMenuBarTwips = 20 * kTwipsPerPixel;
}  // namespace

Form::Form(std::string name) : Control(nullptr, nullptr, std::move(name), Kind::Form) {
    BindForm(this);
    // A form starts hidden, so its first Show sees it invisible and fires Activate.
    Visible.Init(false);
}

Form::~Form() { Detach(); }

void Form::Register(Control* control) { m_controls.push_back(control); }

void Form::Unregister(Control* control) {
    // A form's controls are destroyed in the reverse of their design order: the one leaving is
    // found at once from the end.
    const auto it = std::find(m_controls.rbegin(), m_controls.rend(), control);
    // std::next(it).base() is the forward iterator to the very element `it` points at.
    if (it != m_controls.rend()) m_controls.erase(std::next(it).base());
}

Control* Form::FindControl(const std::string& name, int index) const {
    for (Control* c : m_controls) {
        // Index -1 is the default, so a plain call finds the control that has no index.
        if (c->Name() == name && c->Index() == index) return c;
    }
    return nullptr;
}

void Form::Show(int style) {
    if (m_unloaded) basic::Raise(364);
    const bool wasVisible = Visible;
    Visible = true;
    // Activate fires only when the form turns visible; a Show on a form already shown skips it.
    if (!wasVisible) Activate();
    if (style != vbModal) return;
    if (!m_context.modalHost) basic::Raise(5, "No modal host for " + Name());
    // The form may unload itself while it is open: keep it alive until its caller has returned.
    FormRegistry::DispatchScope scope(m_context.registry);
    // The Leave guard lowers the depth however RunModal ends, even by an exception; nested modal
    // shows each count.
    ++m_modalDepth;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_modalDepth};
    m_context.modalHost->RunModal(*this);
}

void Form::Hide() { Visible = false; }

bool Form::Unload() {
    if (m_unloaded) return true;
    // With a registry the registry runs the events and the teardown; the code below serves forms
    // without one.
    if (m_context.registry) return m_context.registry->UnloadForm(*this, vbFormCode);
    int cancel = 0;
    QueryUnload(cancel, vbFormCode);
    if (cancel) return false;
    UnloadEvent(cancel);
    if (cancel) return false;
    // Hidden first, then its timers stopped, then marked, so a later Show raises 364.
    Visible = false;
    Detach();
    m_unloaded = true;
    return true;
}

bool Form::RequestClose() {
    if (m_unloaded) return true;
    // The close button reports vbFormControlMenu; without a registry it falls back to Unload,
    // whose events get vbFormCode.
    if (m_context.registry) return m_context.registry->UnloadForm(*this, vbFormControlMenu);
    return Unload();
}

float Form::FrameTwipsHorizontal() const {
    switch (BorderStyle) {
        case vbFormBorderNone:
            return 0;
        case vbFormSizable:
        case vbFormSizableToolWindow:
            return 2 * kSizableBorderTwips;
        default:
            return 2 * kFixedBorderTwips;
    }
}

// The bottom holds one border: half the left-plus-right total, e.g. 4 pixels for a sizable form.
float Form::FrameTwipsBottom() const { return FrameTwipsHorizontal() / 2; }

float Form::CaptionTwips() const {
    if (BorderStyle == vbFormBorderNone) return 0;
    float top = FrameTwipsBottom();
    const bool hasTitle = ControlBox || !Caption.get().empty();
    if (hasTitle) {
        const bool tool = BorderStyle == vbFormFixedToolWindow || BorderStyle == vbFormSizableToolWindow;
        top += tool ? kToolTitleBarTwips : kTitleBarTwips;
    }
    // Only a visible menu with no container is a top-level item, so only then is the menu bar
    // drawn.
    const bool hasMenuBar = std::any_of(m_controls.begin(), m_controls.end(), [](const Control* c) {
        return c->GetKind() == Kind::Menu && c->Container() == nullptr && c->Visible;
    });
    if (hasMenuBar) top += kMenuBarTwips;
    return top;
}

double Form::ScaleUnitTwips() const { return ScaleMode == vbPixels ? kTwipsPerPixel : 1.0; }

double Form::EventUnitTwips() const { return ScaleUnitTwips(); }

double Form::ScaleWidth() const {
    // A form smaller than its frame clamps to 0 rather than going negative.
    const double inner = std::max(0.0f, Width.Twips() - FrameTwipsHorizontal());
    return inner / ScaleUnitTwips();
}

double Form::ScaleHeight() const {
    const double inner = std::max(0.0f, Height.Twips() - CaptionTwips() - FrameTwipsBottom());
    return inner / ScaleUnitTwips();
}

namespace {
// Every mode but vbPixels counts as twips here.
double UnitOf(int mode) { return mode == vbPixels ? kTwipsPerPixel : 1.0; }
}  // namespace

double Form::ScaleX(double value, int fromMode, int toMode) const {
    // E.g. 10 pixels to twips gives 10 * kTwipsPerPixel.
    return value * UnitOf(fromMode) / UnitOf(toMode);
}

double Form::ScaleY(double value, int fromMode, int toMode) const {
    return value * UnitOf(fromMode) / UnitOf(toMode);
}

int Form::Subscribe(std::function<void(const Notice&)> observer) {
    // Ids begin at 1 and are never reused, so an old id cannot remove a newer observer.
    const int id = m_nextObserverId++;
    m_observers.emplace_back(id, std::move(observer));
    return id;
}

void Form::Unsubscribe(int id) {
    std::erase_if(m_observers, [id](const auto& entry) { return entry.first == id; });
}

void Form::Notify(Control* control, PropId prop, const CellRange& cells) {
    if (m_observers.empty()) return;
    const Notice notice{control, prop, cells};
    // Indexing instead of iterators lets an observer subscribe during dispatch; the loop reads the
    // new size and calls it too.
    for (std::size_t i = 0; i < m_observers.size(); ++i) m_observers[i].second(notice);
}

void Form::Attach(const FormContext& context) {
    m_context = context;
    for (Control* c : m_controls) {
        // Timers may need the context's scheduler, so they are rearmed only once it is set.
        if (c->GetKind() == Kind::Timer) static_cast<Timer*>(c)->Rearm();
    }
}

void Form::Detach() {
    for (Control* c : m_controls) {
        if (c->GetKind() == Kind::Timer) static_cast<Timer*>(c)->Disarm();
    }
}

void Form::OnChanged(PropId) {}

}  // namespace forms
