/*
 * Keeps one instance of each form type per registry, created lazily. Get looks the slot up by type
 * number and falls into GetSlot only when the slot has no instance; GetSlot creates the form,
 * attaches the registry's context, runs the type's binders and the creation observers, then runs
 * Load. UnloadForm asks the form whether it may go (QueryUnload, then UnloadEvent, either can
 * cancel), then moves its instance into m_unloaded, where it lives until the outermost
 * DispatchScope ends and CollectUnloaded clears the list. Every creation takes the next load
 * number, which orders LoadedForms and tells reloads apart.
 */
#include "platform/forms/FormRegistry.h"

#include <algorithm>
#include <atomic>

namespace forms {

// The context is copied, and its registry pointer is set to this registry, so every form attached
// later can reach it, for example to open a DispatchScope.
FormRegistry::FormRegistry(FormContext context) : m_context(context) { m_context.registry = this; }

FormRegistry::~FormRegistry() {
    // Loaded forms are detached before their owning pointers destroy them; forms waiting in
    // m_unloaded were already detached by UnloadForm.
    for (auto& [type, slot] : m_slots) {
        if (slot.instance) slot.instance->Detach();
    }
}

std::size_t FormRegistry::NextTypeNumber() {
    // Atomic and shared by every registry, so each type gets one number even when first used on
    // different threads; the post-increment makes the first number 0.
    static std::atomic<std::size_t> next{0};
    return next++;
}

Form& FormRegistry::GetSlot(std::size_t number, std::type_index type,
                            const std::function<std::unique_ptr<Form>()>& make) {
    // New entries are null until a type claims them: number 5 with a size of 2 grows the table to
    // 6.
    if (m_byNumber.size() <= number) m_byNumber.resize(number + 1, nullptr);
    // A form that was loaded before keeps its slot's number: no lookup by type name again.
    if (!m_byNumber[number]) m_byNumber[number] = &m_slots[type];
    Slot& slot = *m_byNumber[number];
    if (slot.instance) return *slot.instance;
    // The instance is stored before any code of the form runs, so a Get of the same type during
    // binding or Load takes the fast path and returns this form rather than making a second one.
    slot.instance = make();
    // Pre-increment makes the first load number 1, leaving 0 free to mean "not loaded" in
    // LoadNumber.
    slot.created = ++m_creations;
    WindowsChanged();
    Form& form = *slot.instance;
    form.Attach(m_context);
    for (auto& bind : slot.binders) bind(form);
    for (auto& observer : m_observers) observer.first(form);
    // Load runs last, after the binders attached their event procedures and the observers saw the
    // form.
    form.Load();
    return form;
}

std::vector<Form*> FormRegistry::LoadedForms() const {
    std::vector<std::pair<long long, Form*>> loaded;
    for (const auto& [type, slot] : m_slots) {
        if (slot.instance) loaded.emplace_back(slot.created, slot.instance.get());
    }
    // Pairs sort by load number first; load numbers are unique, so the form pointers never decide
    // the order.
    std::sort(loaded.begin(), loaded.end());
    std::vector<Form*> forms;
    for (auto& entry : loaded) forms.push_back(entry.second);
    return forms;
}

long long FormRegistry::LoadNumber(const Form* form) const {
    for (const auto& [type, slot] : m_slots) {
        // A linear scan over the slots; a form found in no slot gives 0.
        if (slot.instance && slot.instance.get() == form) return slot.created;
    }
    return 0;
}

bool FormRegistry::UnloadForm(Form& form, int mode) {
    int cancel = 0;
    form.QueryUnload(cancel, mode);
    // A non-zero cancel from either event leaves the form loaded and visible state untouched, and
    // returns false.
    if (cancel) return false;
    form.UnloadEvent(cancel);
    if (cancel) return false;
    // The form is hidden, detached and marked before it leaves its slot, so nothing reaches it as
    // a loaded form again.
    form.Visible = false;
    form.Detach();
    form.MarkUnloaded();
    WindowsChanged();
    for (auto& [type, slot] : m_slots) {
        if (slot.instance.get() != &form) continue;
        // Kept alive until the outermost handler returns: the form's own code may still be running.
        m_unloaded.push_back(std::move(slot.instance));
        // Observers run after the move, when the slot is already empty and IsLoaded reports false;
        // a form found in no slot gets no unloaded notice but still returns true.
        for (auto& observer : m_observers) observer.second(form);
        break;
    }
    return true;
}

void FormRegistry::AddObserver(std::function<void(Form&)> created, std::function<void(Form&)> unloaded) {
    m_observers.emplace_back(std::move(created), std::move(unloaded));
}

// Clearing the list destroys every form unloaded since the last collection.
void FormRegistry::CollectUnloaded() { m_unloaded.clear(); }

FormRegistry::DispatchScope::DispatchScope(FormRegistry* registry) : m_registry(registry) {
    // Scopes nest; a null registry makes the scope do nothing.
    if (m_registry) ++m_registry->m_dispatchDepth;
}

FormRegistry::DispatchScope::~DispatchScope() {
    if (!m_registry) return;
    // Only the outermost scope collects, so a form unloaded by its own handler survives until
    // every handler has returned.
    if (--m_registry->m_dispatchDepth == 0) m_registry->CollectUnloaded();
}

FormRegistry::TimerHold::TimerHold(FormRegistry* registry) : m_registry(registry) {
    // A count, so holds nest and timers stay held until the last one ends.
    if (m_registry) ++m_registry->m_timerHolds;
}

FormRegistry::TimerHold::~TimerHold() {
    if (m_registry) --m_registry->m_timerHolds;
}

}  // namespace forms
