// The list part that list boxes and combo boxes share: the items, the selected item and the first
// item shown.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/ProxyProp.h"

namespace forms {

class ListControl : public Control {
  public:
    // What the last change of the items was, so a view can follow one added, removed or rewritten
    // item without going over all of them: filling a long list stays linear.
    struct ItemsChange {
        enum class Kind { Reset, Inserted, Removed, Rewritten };
        Kind kind = Kind::Reset;
        int index = -1;  // the item added, removed or rewritten
    };

    // Inserts at `index` (0..ListCount), or with -1 at the end (at its sorted place when Sorted).
    // Another index raises error 5. The selected item stays selected.
    void AddItem(const std::string& item, int index = -1);
    // Removes the item at `index`; an index out of range raises error 5. Removing the selected
    // item leaves nothing selected; no Click is fired.
    void RemoveItem(int index);
    // Removes every item; nothing is selected afterwards and no Click is fired.
    void Clear();

    // The item's text. Reading past either end gives ""; writing there raises error 381. Valid
    // until the list changes.
    const std::string& List(int index) const;
    void SetList(int index, const std::string& text);
    int ListCount() const { return static_cast<int>(m_items.size()); }
    // The index of the item added last, -1 before any.
    int NewIndex() const { return m_newIndex; }
    // Valid while the items' change notice is delivered (and until the next change).
    const ItemsChange& LastItemsChange() const { return m_lastChange; }

    // A number kept with each item; an index out of range raises error 381.
    int ItemData(int index) const;
    void SetItemData(int index, int value);

    int GetListIndex() const { return m_listIndex; }
    // -1..ListCount-1, else error 380; a change fires Click (also a change to -1).
    void SetListIndex(int index);
    int GetTopIndex() const { return m_topIndex; }
    // Clamped to the items there are.
    void SetTopIndex(int index);

    ProxyProp<ListControl, int, &ListControl::GetListIndex, &ListControl::SetListIndex> ListIndex{this};
    ProxyProp<ListControl, int, &ListControl::GetTopIndex, &ListControl::SetTopIndex> TopIndex{this};
    Prop<bool> Sorted{this, PropId::Other, false};  // design only: AddItem keeps the items in order

    // Everything the list holds (its items with their data and selection, the selected item and
    // the first one shown), to be put back later without a Click: for code that must undo what it
    // changed.
    struct Contents;
    Contents Copy() const;
    void Restore(const Contents& contents);

    // The user picked item `index` in the view (-1: none); an index the list does not have is
    // ignored.
    void DeliverUserSelect(int index);
    // The user scrolled the list so that `index` is the first item shown.
    void DeliverScroll(int index);

    void OnChanged(PropId id) override;

  protected:
    ListControl(Form* form, Control* container, std::string name, Kind kind, int index);

    // The items changed other than through the selection: added, removed, rewritten, or all
    // removed by Clear (`cleared`).
    virtual void OnItemsChanged(bool cleared) { (void)cleared; }
    // For list boxes with MultiSelect.
    bool ItemSelected(int index) const { return m_items[static_cast<std::size_t>(index)].selected; }
    void SetItemSelected(int index, bool selected) {
        m_items[static_cast<std::size_t>(index)].selected = selected;
    }
    void CheckIndex(int index) const;  // error 381 when out of range
    // Moves the selection without a Click: items moving under the selection raise none.
    void ShiftSelection(int listIndex);

  private:
    struct Item {
        std::string text;
        int data = 0;
        bool selected = false;
    };
    void ClampTopIndex();
    void NotifyItems(ItemsChange::Kind kind, int index);

    std::vector<Item> m_items;
    ItemsChange m_lastChange;
    int m_listIndex = -1;
    int m_topIndex = 0;
    int m_newIndex = -1;
};

struct ListControl::Contents {
    std::vector<Item> items;
    int listIndex = -1;
    int topIndex = 0;
    int newIndex = -1;
};

}  // namespace forms
