/*
 * Holds the items, each with its text, data and mark, together with the selected index, the first
 * shown index and the last added index. Every item change records an ItemsChange and then notifies
 * the form with ListItems. Selection moves caused by items shifting go through ShiftSelection,
 * which only notifies the form; SetListIndex reports through detail::PropertyChanged, and
 * OnChanged turns a ListIndex change into Click. The user-input entries ignore invalid input and
 * run inside a DispatchScope.
 */
#include "platform/forms/ListControl.h"

#include <algorithm>

#include "platform/basic/Error.h"
#include "platform/basic/Strings.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace forms {

ListControl::ListControl(Form* form, Control* container, std::string name, Kind kind, int index)
    : Control(form, container, std::move(name), kind, index) {}

void ListControl::CheckIndex(int index) const {
    if (index < 0 || index >= ListCount()) basic::Raise(basic::kErrInvalidArrayIndex);
}

void ListControl::AddItem(const std::string& item, int index) {
    // ListCount itself is accepted and appends; only -1 picks the place.
    if (index < -1 || index > ListCount()) basic::Raise(basic::kErrInvalidCall);
    if (index == -1) {
        if (Sorted) {
            // A sorted list orders its items as the system's list does: without regard to case,
            // the same in every locale.
            auto at = std::upper_bound(m_items.begin(), m_items.end(), item,
                                       [](const std::string& text, const Item& it) {
                                           return basic::StrComp(text, it.text, basic::kTextCompare) < 0;
                                       });
            index = static_cast<int>(at - m_items.begin());
        } else {
            index = ListCount();
        }
    }
    m_items.insert(m_items.begin() + index, Item{item});
    m_newIndex = index;
    NotifyItems(ItemsChange::Kind::Inserted, index);
    // Keeps the same item selected: selected 2, insert at 1, selection becomes 3; an insert after
    // the selection, or with none selected (-1), leaves it alone.
    if (m_listIndex >= index) ShiftSelection(m_listIndex + 1);
    OnItemsChanged(false);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) basic::Raise(basic::kErrInvalidCall);
    m_items.erase(m_items.begin() + index);
    // NewIndex is not shifted with the items, only dropped once it points past the end: 3 items,
    // NewIndex 2, remove item 0, and it becomes -1.
    if (m_newIndex >= ListCount()) m_newIndex = -1;
    NotifyItems(ItemsChange::Kind::Removed, index);
    // Removing the selected item clears the selection; removing one before it moves the index down
    // by one so the same item stays selected.
    if (m_listIndex == index) {
        ShiftSelection(-1);
    } else if (m_listIndex > index) {
        ShiftSelection(m_listIndex - 1);
    }
    // Reapplies the clamp: a TopIndex of 4 on a list now holding 4 items becomes 3.
    ClampTopIndex();
    OnItemsChanged(false);
}

void ListControl::Clear() {
    const bool hadItems = !m_items.empty();
    m_items.clear();
    m_newIndex = -1;
    // The Reset notice is skipped on an empty list, but the selection and TopIndex are still
    // brought back to their empty values.
    if (hadItems) NotifyItems(ItemsChange::Kind::Reset, -1);
    ShiftSelection(-1);
    ClampTopIndex();
    OnItemsChanged(true);
}

const std::string& ListControl::List(int index) const {
    // A static empty string, so the reference returned for an out-of-range index stays valid.
    static const std::string kNone;
    if (index < 0 || index >= ListCount()) return kNone;
    return m_items[static_cast<std::size_t>(index)].text;
}

void ListControl::SetList(int index, const std::string& text) {
    CheckIndex(index);
    std::string& slot = m_items[static_cast<std::size_t>(index)].text;
    // Writing the same text sends no notice.
    if (slot == text) return;
    slot = text;
    NotifyItems(ItemsChange::Kind::Rewritten, index);
    OnItemsChanged(false);
}

int ListControl::ItemData(int index) const {
    CheckIndex(index);
    return m_items[static_cast<std::size_t>(index)].data;
}

void ListControl::SetItemData(int index, int value) {
    CheckIndex(index);
    m_items[static_cast<std::size_t>(index)].data = value;
}

void ListControl::SetListIndex(int index) {
    // -1 is allowed and means no selection; setting the current index returns before any
    // notification, so no Click.
    if (index < -1 || index >= ListCount()) basic::Raise(basic::kErrInvalidProperty);
    if (index == m_listIndex) return;
    m_listIndex = index;
    detail::PropertyChanged(this, PropId::ListIndex);
}

void ListControl::SetTopIndex(int index) {
    // The upper bound is the last item, or 0 for an empty list: 10 items and a request for 15 give
    // 9.
    const int clamped = std::clamp(index, 0, std::max(0, ListCount() - 1));
    if (clamped == m_topIndex) return;
    m_topIndex = clamped;
    Parent().Notify(this, PropId::TopIndex);
}

void ListControl::DeliverUserSelect(int index) {
    // Input the list cannot take is dropped instead of raising the error SetListIndex would raise.
    if (!TakesInput() || index < -1 || index >= ListCount()) return;
    // Handlers run by the resulting Click may unload forms; the scope keeps them alive until this
    // call returns.
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    SetListIndex(index);
}

// A scroll only moves TopIndex and notifies the view; no event fires.
void ListControl::DeliverScroll(int index) { SetTopIndex(index); }

void ListControl::OnChanged(PropId id) {
    if (id == PropId::ListIndex) Click();
}

void ListControl::ShiftSelection(int listIndex) {
    // The same item stays selected (or none is): no Click for this.
    if (listIndex == m_listIndex) return;
    m_listIndex = listIndex;
    Parent().Notify(this, PropId::ListIndex);
}

void ListControl::ClampTopIndex() { SetTopIndex(m_topIndex); }

ListControl::Contents ListControl::Copy() const {
    return Contents{m_items, m_listIndex, m_topIndex, m_newIndex};
}

void ListControl::Restore(const Contents& contents) {
    // The members are written directly rather than through SetListIndex, so no Click fires; the
    // view gets a Reset, then the selection, then the first shown item.
    m_items = contents.items;
    m_newIndex = contents.newIndex;
    NotifyItems(ItemsChange::Kind::Reset, -1);
    m_listIndex = contents.listIndex;
    Parent().Notify(this, PropId::ListIndex);
    m_topIndex = contents.topIndex;
    Parent().Notify(this, PropId::TopIndex);
}

void ListControl::NotifyItems(ItemsChange::Kind kind, int index) {
    // The change is recorded before the notice so the view reading LastItemsChange during Notify
    // sees this change.
    m_lastChange = ItemsChange{kind, index};
    Parent().Notify(this, PropId::ListItems);
}

}  // namespace forms
