// A control array: elements share a name and are told apart by their index.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/basic/Error.h"

namespace forms {

class Form;
class Control;

template <class T>
class Array {
  public:
    // Elements with indexes first..first+count-1, created in design order.
    Array(Form* form, Control* container, std::string name, int count, int first = 0)
        : m_form(form), m_container(container), m_name(std::move(name)) {
        for (int i = first; i < first + count; ++i) Create(i);
    }

    // A missing element raises error 340, as the runtime does for a control array.
    T& operator[](int index) const {
        auto it = m_elements.find(index);
        if (it == m_elements.end())
            basic::Raise(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
        return *it->second;
    }
    bool Exists(int index) const { return m_elements.count(index) != 0; }
    // Adds an element at run time ("Load Text1(5)"): new elements start hidden, as the runtime's.
    T& Load(int index) {
        if (Exists(index)) basic::Raise(360, "Object already loaded");
        T& element = Create(index);
        element.Visible.Init(false);
        return element;
    }
    int UBound() const { return m_elements.empty() ? -1 : m_elements.rbegin()->first; }
    int Count() const { return static_cast<int>(m_elements.size()); }

    template <class F>
    void ForEach(F&& f) {
        for (auto& [index, element] : m_elements) f(*element, index);
    }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

  private:
    T& Create(int index) {
        auto& slot = m_elements[index];
        slot = std::make_unique<T>(m_form, m_container, m_name, index);
        return *slot;
    }

    Form* m_form;
    Control* m_container;
    std::string m_name;
    std::map<int, std::unique_ptr<T>> m_elements;
};

}  // namespace forms
