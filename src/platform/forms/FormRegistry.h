// The default instances of the forms: touching a form that is not loaded creates it hidden and runs
// its Load first; Unload discards it and the next touch starts again from the design values.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/forms/Form.h"

namespace forms {

class FormRegistry {
  public:
    explicit FormRegistry(FormContext context);
    ~FormRegistry();

    // The loaded instance, created (hidden, Load run) when there is none.
    template <class T>
    T& Get() {
        // The game touches its forms thousands of times a plate appearance: a loaded one is found by
        // its type's number, without comparing type names.
        const std::size_t id = TypeNumber<T>();
        if (id < m_byNumber.size() && m_byNumber[id] && m_byNumber[id]->instance)
            return static_cast<T&>(*m_byNumber[id]->instance);
        return static_cast<T&>(GetSlot(id, typeid(T), [] { return std::unique_ptr<Form>(new T()); }));
    }
    template <class T>
    bool IsLoaded() const {
        // Only Get gives a slot its instance, and it numbers the slot first.
        const std::size_t id = TypeNumber<T>();
        return id < m_byNumber.size() && m_byNumber[id] && m_byNumber[id]->instance != nullptr;
    }
    template <class T>
    void Unload() {
        if (IsLoaded<T>()) Get<T>().Unload();
    }
    // Runs `binder` on every new instance of T before its Load: how subsystems bind their event
    // procedures to the controls of the forms they own.
    template <class T>
    void OnCreate(std::function<void(T&)> binder) {
        m_slots[typeid(T)].binders.push_back([binder](Form& form) { binder(static_cast<T&>(form)); });
    }

    // The loaded forms in the order they were created.
    std::vector<Form*> LoadedForms() const;
    // The number of the load that made the form loaded at `form`, 0 when none is: each load gets a
    // number of its own, so a form unloaded and loaded again has another even where the new one took
    // the old one's memory. The address is only compared, never followed.
    long long LoadNumber(const Form* form) const;
    // Takes an unloaded form out of the registry; it is destroyed once no event is being handled.
    bool UnloadForm(Form& form, int mode);

    // A number that changes whenever any form, in any registry, is loaded or unloaded or has its
    // own place or size changed: lets a pass over the windows' places skip when none changed.
    static std::uint64_t WindowsGeneration() { return s_windowsGeneration.load(std::memory_order_relaxed); }
    static void WindowsChanged() { s_windowsGeneration.fetch_add(1, std::memory_order_relaxed); }

    // The view hears of forms being created and unloaded.
    void AddObserver(std::function<void(Form&)> created, std::function<void(Form&)> unloaded);

    // Every entry from outside into the model (a user input, a timer tick) runs inside a scope, so
    // that forms unloaded by a handler are destroyed only after the outermost handler returned.
    class DispatchScope {
      public:
        explicit DispatchScope(FormRegistry* registry);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

      private:
        FormRegistry* m_registry;
    };
    // Whether a handler is running: an entry from outside has not returned yet (it may be waiting
    // in a modal loop of its own).
    bool Dispatching() const { return m_dispatchDepth > 0; }
    void CollectUnloaded();

    // While one lives, timer ticks are dropped: a message box shown meanwhile runs an event loop
    // of its own, in which the timers would otherwise run. Every timer ticks again after it.
    class TimerHold {
      public:
        explicit TimerHold(FormRegistry* registry);
        ~TimerHold();
        TimerHold(const TimerHold&) = delete;
        TimerHold& operator=(const TimerHold&) = delete;

      private:
        FormRegistry* m_registry;
    };
    bool TimersHeld() const { return m_timerHolds > 0; }

  private:
    struct Slot {
        std::unique_ptr<Form> instance;
        std::vector<std::function<void(Form&)>> binders;
        long long created = 0;  // the load number of `instance`
    };
    Form& GetSlot(std::size_t number, std::type_index type,
                  const std::function<std::unique_ptr<Form>()>& make);

    // A number per form type, the same in every registry, handed out on first use.
    static std::size_t NextTypeNumber();
    template <class T>
    static std::size_t TypeNumber() {
        static const std::size_t number = NextTypeNumber();
        return number;
    }

    static inline std::atomic<std::uint64_t> s_windowsGeneration{0};

    FormContext m_context;
    std::map<std::type_index, Slot> m_slots;
    // The slots again, by type number (a map's entries stay where they are).
    std::vector<Slot*> m_byNumber;
    std::vector<std::unique_ptr<Form>> m_unloaded;
    std::vector<std::pair<std::function<void(Form&)>, std::function<void(Form&)>>> m_observers;
    long long m_creations = 0;
    int m_dispatchDepth = 0;
    int m_timerHolds = 0;
};

// A form's default instance as the game's code names it: `program.OptionsForm->Check3.Value`.
template <class T>
class FormRef {
  public:
    explicit FormRef(FormRegistry& registry) : m_registry(&registry) {}
    T* operator->() const { return &m_registry->Get<T>(); }
    T& operator*() const { return m_registry->Get<T>(); }
    bool IsLoaded() const { return m_registry->IsLoaded<T>(); }
    void Unload() const { m_registry->Unload<T>(); }

  private:
    FormRegistry* m_registry;
};

}  // namespace forms
