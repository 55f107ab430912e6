// A property the control computes or checks: reads and writes go through the owner's accessors,
// which raise the property's error on a bad value and fire the control's events themselves.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

namespace forms {

// `Get` is a const member function of Owner returning T, `Set` a member function taking T. Used
// where a plain Prop cannot do: a list's ListIndex must refuse an index out of range before it
// changes anything, a grid's Rows reshapes its cells.
template <class Owner, class T, auto Get, auto Set>
class ProxyProp {
  public:
    explicit ProxyProp(Owner* owner) : m_owner(owner) {}
    ProxyProp(const ProxyProp&) = delete;

    ProxyProp& operator=(const T& value) {
        (m_owner->*Set)(value);
        return *this;
    }
    ProxyProp& operator=(const ProxyProp& other) { return *this = other.get(); }
    template <class U>
    requires std::is_constructible_v<T, U> &&
        (!std::is_same_v<std::decay_t<U>, T>)&&(!std::is_same_v<std::decay_t<U>, ProxyProp>)ProxyProp&
        operator=(U&& value) {
        return *this = T(std::forward<U>(value));
    }

    operator T() const { return (m_owner->*Get)(); }
    T get() const { return (m_owner->*Get)(); }
    T operator()() const { return get(); }

    friend bool operator==(const ProxyProp& a, const T& b) { return a.get() == b; }
    friend std::string operator+(const ProxyProp& a,
                                 const std::string& b) requires std::is_same_v<T, std::string> {
        return a.get() + b;
    }
    friend std::string operator+(const std::string& a,
                                 const ProxyProp& b) requires std::is_same_v<T, std::string> {
        return a + b.get();
    }

  private:
    Owner* m_owner;
};

}  // namespace forms
