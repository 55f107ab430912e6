// Properties of a control: a write that changes the value fires the control's event and tells the
// view; an equal write does nothing.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/forms/Types.h"

namespace forms {

class Control;

namespace detail {
// Defined in Control.cpp: runs the control's reaction to a real change (its Change or Click event)
// and then tells the form's observers.
void PropertyChanged(Control* owner, PropId id);
// Twips per unit of the coordinate system the owner's position is measured in.
double UnitTwips(const Control* owner);
}  // namespace detail

template <class T>
class Prop {
  public:
    Prop(Control* owner, PropId id) : m_owner(owner), m_id(id), m_value() {}
    // The initial value is built in place: every control of every new form runs these, and a
    // default such as a font name would otherwise go through a temporary string first.
    template <class U>
    requires std::is_constructible_v<T, U&&> Prop(Control* owner, PropId id, U&& initial)
        : m_owner(owner), m_id(id), m_value(std::forward<U>(initial)) {}
    Prop(const Prop&) = delete;

    Prop& operator=(const T& value) {
        if (m_value == value) return *this;
        m_value = value;
        detail::PropertyChanged(m_owner, m_id);
        return *this;
    }
    Prop& operator=(const Prop& other) { return *this = other.m_value; }
    // Lets `lbl.Caption = "text"` and `BackColor = 0` work on string and number properties alike.
    template <class U>
    requires std::is_constructible_v<T, U> &&(!std::is_same_v<std::decay_t<U>, T>)Prop& operator=(U&& value) {
        return *this = T(std::forward<U>(value));
    }

    operator const T&() const { return m_value; }
    const T& operator()() const { return m_value; }
    const T& get() const { return m_value; }

    // Sets the value without firing anything: for design values and for the model's own bookkeeping.
    void Init(const T& value) { m_value = value; }

  private:
    Control* m_owner;
    PropId m_id;
    T m_value;
};

template <class T>
bool operator==(const Prop<T>& a, const T& b) {
    return a.get() == b;
}
inline bool operator==(const Prop<std::string>& a, const char* b) { return a.get() == b; }
inline std::string operator+(const Prop<std::string>& a, const std::string& b) { return a.get() + b; }
inline std::string operator+(const std::string& a, const Prop<std::string>& b) { return a + b.get(); }
inline std::string operator+(const Prop<std::string>& a, const char* b) { return a.get() + b; }
inline std::string operator+(const char* a, const Prop<std::string>& b) { return a + b.get(); }

// A position or size: kept in twips, read and written in the units of the coordinate system it is
// measured in (twips, or pixels while the container's ScaleMode says so).
class ScaledProp {
  public:
    ScaledProp(Control* owner, PropId id, float twips = 0) : m_owner(owner), m_id(id), m_twips(twips) {}
    ScaledProp(const ScaledProp&) = delete;

    ScaledProp& operator=(double units) {
        SetTwips(static_cast<float>(units * detail::UnitTwips(m_owner)));
        return *this;
    }
    ScaledProp& operator=(const ScaledProp& other) { return *this = static_cast<double>(other); }
    operator double() const { return m_twips / detail::UnitTwips(m_owner); }
    double get() const { return *this; }

    float Twips() const { return m_twips; }
    void SetTwips(float twips) {
        if (m_twips == twips) return;
        m_twips = twips;
        detail::PropertyChanged(m_owner, m_id);
    }
    void InitTwips(float twips) { m_twips = twips; }

  private:
    Control* m_owner;
    PropId m_id;
    float m_twips;
};

}  // namespace forms
