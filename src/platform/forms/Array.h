// A control array: elements share a name and are told apart by their index.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
        m_elements.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int i = first; i < first + count; ++i) Create(i);
    }
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;
    // Last element first: each leaves its form's list of controls from that list's end.
    ~Array() {
        while (!m_elements.empty()) m_elements.pop_back();
    }

    // A missing element raises error 340.
    T& operator[](int index) const {
        auto it = Find(index);
        if (it == m_elements.end() || it->first != index)
            basic::Raise(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
        return *it->second;
    }
    bool Exists(int index) const {
        auto it = Find(index);
        return it != m_elements.end() && it->first == index;
    }
    // Adds an element at run time ("Load Text1(5)"): new elements start hidden.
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
    using Element = std::pair<int, std::unique_ptr<T>>;

    // The first element whose index is not below `index`.
    auto Find(int index) const {
        return std::lower_bound(m_elements.begin(), m_elements.end(), index,
                                [](const Element& e, int i) { return e.first < i; });
    }
    T& Create(int index) {
        auto element = std::make_unique<T>(m_form, m_container, m_name, index);
        return *m_elements.insert(Find(index), Element{index, std::move(element)})->second;
    }

    Form* m_form;
    Control* m_container;
    std::string m_name;
    // In index order, as a map would hold them; the elements stay where they are as others load.
    std::vector<Element> m_elements;
};

}  // namespace forms
