#include "savegame/GameSnapshot.h"

#include <cstddef>
#include <optional>
#include <string>

#include "Program.h"
#include "platform/forms/Controls.h"
#include "state/Vars.h"

namespace savegame {

namespace {

using forms::PropId;

// A value put back as it was, without the change or click it would run when set; the view hears.
template <class T>
void Put(forms::Control& control, forms::Prop<T>& prop, const T& value, PropId id) {
    if (prop.get() == value) return;
    prop.Init(value);
    control.Parent().Notify(&control, id);
}

void PutPlace(forms::Control& control, forms::ScaledProp& prop, float twips, PropId id) {
    if (prop.Twips() == twips) return;
    prop.InitTwips(twips);
    if (control.GetKind() == forms::Kind::Form) forms::FormRegistry::WindowsChanged();
    control.Parent().Notify(&control, id);
}

// The one text a control of each kind shows: a caption, a text or a picture.
forms::Prop<std::string>* TextOf(forms::Control& control) {
    if (auto* label = dynamic_cast<forms::Label*>(&control)) return &label->Caption;
    if (auto* box = dynamic_cast<forms::TextBox*>(&control)) return &box->Text;
    if (auto* box = dynamic_cast<forms::RichTextBox*>(&control)) return &box->Text;
    if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) return &combo->Text;
    if (auto* frame = dynamic_cast<forms::Frame*>(&control)) return &frame->Caption;
    if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) return &check->Caption;
    if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) return &option->Caption;
    if (auto* button = dynamic_cast<forms::CommandButton*>(&control)) return &button->Caption;
    if (auto* menu = dynamic_cast<forms::Menu*>(&control)) return &menu->Caption;
    if (auto* image = dynamic_cast<forms::Image*>(&control)) return &image->Picture;
    if (auto* picture = dynamic_cast<forms::PictureBox*>(&control)) return &picture->Picture;
    if (auto* form = dynamic_cast<forms::Form*>(&control)) return &form->Caption;
    return nullptr;
}

PropId TextIdOf(const forms::Control& control) {
    if (dynamic_cast<const forms::TextBox*>(&control) || dynamic_cast<const forms::RichTextBox*>(&control) ||
        dynamic_cast<const forms::ComboBox*>(&control))
        return PropId::Text;
    if (dynamic_cast<const forms::Image*>(&control) || dynamic_cast<const forms::PictureBox*>(&control))
        return PropId::Picture;
    return PropId::Caption;
}

}  // namespace

// A window as taken: the load it was, so that one unloaded since, and another loaded in its place
// (perhaps in its very memory), is known for what it is.
struct GameSnapshot::Window {
    forms::Form* form = nullptr;
    long long loadNumber = 0;
};

struct GameSnapshot::Control {
    forms::Control* control = nullptr;
    std::size_t window = 0;  // in Taken::windows
    bool visible = false;
    bool enabled = false;
    forms::Color back = 0;
    forms::Color fore = 0;
    float left = 0, top = 0, width = 0, height = 0;
    std::string tag;
    std::optional<std::string> text;
    std::optional<int> value;  // a check box's, an option button's, a menu's tick, a timer's interval
    std::optional<int> selStart;
    std::optional<forms::Color> border;
    std::optional<forms::Color> fill;
    std::optional<forms::ListControl::Contents> list;
    std::optional<forms::FlexGrid::Contents> grid;
};

struct GameSnapshot::Taken {
    std::vector<Window> windows;
    std::vector<Control> controls;
    Vars vars;
};

GameSnapshot::GameSnapshot(Program& program) : m_program(program), m_taken(std::make_unique<Taken>()) {
    m_taken->vars = program.vars;
    for (forms::Form* form : program.forms.LoadedForms()) {
        m_taken->windows.push_back({form, program.forms.LoadNumber(form)});
        std::vector<forms::Control*> controls = form->Controls();
        controls.push_back(form);
        for (forms::Control* c : controls) {
            Control taken;
            taken.control = c;
            taken.window = m_taken->windows.size() - 1;
            taken.visible = c->Visible;
            taken.enabled = c->Enabled;
            taken.back = c->BackColor;
            taken.fore = c->ForeColor;
            taken.left = c->Left.Twips();
            taken.top = c->Top.Twips();
            taken.width = c->Width.Twips();
            taken.height = c->Height.Twips();
            taken.tag = c->Tag;
            if (forms::Prop<std::string>* text = TextOf(*c)) taken.text = text->get();
            if (auto* check = dynamic_cast<forms::CheckBox*>(c)) taken.value = check->Value;
            if (auto* option = dynamic_cast<forms::OptionButton*>(c)) taken.value = option->Value ? 1 : 0;
            if (auto* menu = dynamic_cast<forms::Menu*>(c)) taken.value = menu->Checked ? 1 : 0;
            if (auto* timer = dynamic_cast<forms::Timer*>(c)) taken.value = timer->Interval;
            if (auto* box = dynamic_cast<forms::TextBox*>(c)) taken.selStart = box->SelStart;
            if (auto* shape = dynamic_cast<forms::Shape*>(c)) {
                taken.border = shape->BorderColor;
                taken.fill = shape->FillColor;
            }
            if (auto* list = dynamic_cast<forms::ListControl*>(c)) taken.list = list->Copy();
            if (auto* grid = dynamic_cast<forms::FlexGrid*>(c)) taken.grid = grid->Copy();
            m_taken->controls.push_back(std::move(taken));
        }
    }
}

GameSnapshot::~GameSnapshot() = default;

void GameSnapshot::Restore() {
    // A window the load unloaded took its controls with it; it starts from its design when next
    // touched, as after any unload, and one loaded again since is that fresh window, not the one
    // taken. Only a window still in the load it was taken in is written.
    std::vector<bool> sameLoad;
    for (const Window& window : m_taken->windows)
        sameLoad.push_back(m_program.forms.LoadNumber(window.form) == window.loadNumber);
    for (const Control& taken : m_taken->controls) {
        if (!sameLoad[taken.window]) continue;
        forms::Control& c = *taken.control;
        if (taken.list) {
            auto& list = static_cast<forms::ListControl&>(c);
            list.Restore(*taken.list);
        }
        if (taken.grid) static_cast<forms::FlexGrid&>(c).Restore(*taken.grid);
        if (taken.text) Put(c, *TextOf(c), *taken.text, TextIdOf(c));
        Put(c, c.Visible, taken.visible, PropId::Visible);
        Put(c, c.Enabled, taken.enabled, PropId::Enabled);
        Put(c, c.BackColor, taken.back, PropId::BackColor);
        Put(c, c.ForeColor, taken.fore, PropId::ForeColor);
        PutPlace(c, c.Left, taken.left, PropId::Left);
        PutPlace(c, c.Top, taken.top, PropId::Top);
        PutPlace(c, c.Width, taken.width, PropId::Width);
        PutPlace(c, c.Height, taken.height, PropId::Height);
        Put(c, c.Tag, taken.tag, PropId::Tag);
        if (auto* check = dynamic_cast<forms::CheckBox*>(&c))
            Put(c, check->Value, *taken.value, PropId::Value);
        if (auto* option = dynamic_cast<forms::OptionButton*>(&c))
            Put(c, option->Value, *taken.value != 0, PropId::Value);
        if (auto* menu = dynamic_cast<forms::Menu*>(&c))
            Put(c, menu->Checked, *taken.value != 0, PropId::Checked);
        if (auto* box = dynamic_cast<forms::TextBox*>(&c)) box->SelStart = *taken.selStart;
        if (auto* shape = dynamic_cast<forms::Shape*>(&c)) {
            Put(c, shape->BorderColor, *taken.border, PropId::BorderColor);
            Put(c, shape->FillColor, *taken.fill, PropId::FillColor);
        }
        if (auto* timer = dynamic_cast<forms::Timer*>(&c)) {
            timer->Interval.Init(*taken.value);
            // A timer runs by its Enabled and Interval: it is armed again as they are now.
            timer->Rearm();
        }
    }
    m_program.vars = m_taken->vars;
}

}  // namespace savegame
