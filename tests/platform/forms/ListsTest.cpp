/*
 * Exercises the list box and combo box controls on a small form that owns them. The fixture gives
 * each test a fresh form whose list holds four items and counts its Click events. The tests cover
 * editing items, the error numbers raised for out-of-range indexes, when Click fires as the
 * selection changes, how the selection follows items that move, when a user's pick is accepted,
 * sorted insertion and TopIndex limits. The combo box tests check when Change and Click fire, and
 * how a drop-down list's Text follows its items.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/basic/ErrorNumberOf.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"

namespace {

using namespace forms;

// Each control registers with the form by taking this and a name; Combo3 is made a drop-down list
// here, which DropDownListTextIsTheSelectedItem relies on.
class Lists : public Form {
  public:
    ListBox lb_BaseRunner{this, "lb_BaseRunner"};
    ComboBox cmb_Speed{this, "cmb_Speed"};
    ComboBox Combo3{this, "Combo3"};

    Lists() : Form("Lists") { Combo3.Style.Init(vbComboDropdownList); }
};

struct ListsTest : ::testing::Test {
    Lists form;
    ListBox& list = form.lb_BaseRunner;
    // Filling the list in the constructor selects nothing, so this starts at 0;
    // OutOfRangeIndexesRaiseTheListErrors checks it is still 0 afterwards.
    int clicks = 0;

    ListsTest() {
        list.Click = [this] { ++clicks; };
        for (const char* item : {".", "Smith", "Jones", "Brown"}) list.AddItem(item);
    }
    // Reads every item through ListCount and List(i), so a whole list can be compared in one
    // assertion.
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
};

// Trace: removing index 0 and appending gives four items; inserting at 0 shifts the rest up, so
// index 4 is the appended item, which SetList overwrites; NewIndex reports the insert at 0.
TEST_F(ListsTest, RunnerQueueShiftsByRemovingAndAppending) {
    list.RemoveItem(0);
    list.AddItem("Batter");
    EXPECT_EQ(Items(), (std::vector<std::string>{"Smith", "Jones", "Brown", "Batter"}));
    list.AddItem("First", 0);
    list.SetList(4, ".");
    EXPECT_EQ(Items(), (std::vector<std::string>{"First", "Smith", "Jones", "Brown", "."}));
    EXPECT_EQ(list.NewIndex(), 0);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(ListsTest, OutOfRangeIndexesRaiseTheListErrors) {
    // Reading past either end gives ""; everything else refuses.
    EXPECT_EQ(list.List(4), "");
    EXPECT_EQ(list.List(-1), "");
    // Each call is run through ErrorNumberOf and compared with its expected number; the call text
    // labels any failure.
    const struct {
        const char* call;
        std::function<void()> run;
        int error;
    } cases[] = {
        {"RemoveItem(4)", [&] { list.RemoveItem(4); }, 5},
        {"RemoveItem(-1)", [&] { list.RemoveItem(-1); }, 5},
        {"AddItem at 5", [&] { list.AddItem("x", 5); }, 5},
        {"ListIndex = 4", [&] { list.ListIndex = 4; }, 380},
        {"ListIndex = -2", [&] { list.ListIndex = -2; }, 380},
        {"List(4) = x", [&] { list.SetList(4, "x"); }, 381},
        {"Selected(4)", [&] { (void)list.Selected(4); }, 381},
        {"ItemData(-1)", [&] { (void)list.ItemData(-1); }, 381},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorNumberOf(c.run), c.error) << c.call;
    // Failed calls change nothing: the count, the empty selection and the click counter are as
    // before.
    EXPECT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.ListIndex, -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListsTest, ListIndexFiresClickOnEveryRealChangeAlsoToNone) {
    std::vector<std::string> seen;
    // The handler records Text at each Click, so the log shows both how many fired and what was
    // selected then: 2 gives the third item, -1 gives "", and repeats of either add nothing.
    list.Click.Rebind([&] { seen.push_back(list.Text()); });
    list.ListIndex = 2;
    list.ListIndex = 2;
    list.ListIndex = -1;
    list.ListIndex = -1;
    list.SetSelected(3, true);
    list.SetSelected(1, false);  // not the selected one: nothing happens
    EXPECT_EQ(seen, (std::vector<std::string>{"Jones", "", "Brown"}));
    EXPECT_TRUE(list.Selected(3));
}

TEST_F(ListsTest, ItemsMovingUnderTheSelectionFireNoClick) {
    list.ListIndex = 2;
    // Setting ListIndex above fired one Click, so the count restarts before items move.
    clicks = 0;
    list.AddItem("New", 0);
    // Inserting at 0 moves the selected item from 2 to 3 and ListIndex follows it; removing the
    // selected item itself clears the selection.
    EXPECT_EQ(list.ListIndex, 3);
    EXPECT_EQ(list.Text(), "Jones");
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex, 2);
    list.RemoveItem(2);
    EXPECT_EQ(list.ListIndex, -1);
    EXPECT_EQ(list.Text(), "");
    list.ListIndex = 0;
    list.Clear();
    EXPECT_EQ(list.ListIndex, -1);
    // Only the assignment of ListIndex = 0 fired; neither Clear nor the shifts did.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListsTest, UserSelectionNeedsAnEnabledVisibleList) {
    // A new form is not visible, so this pick is ignored, as is the one on the disabled list
    // below.
    list.DeliverUserSelect(1);  // the form is hidden
    EXPECT_EQ(list.ListIndex, -1);
    form.Visible = true;
    list.Enabled = false;
    list.DeliverUserSelect(1);
    EXPECT_EQ(list.ListIndex, -1);
    list.Enabled = true;
    list.DeliverUserSelect(1);
    // Only the pick of row 1 takes effect and clicks; row 9 is out of range and leaves it as it
    // was.
    list.DeliverUserSelect(9);  // a row the list does not have
    EXPECT_EQ(list.ListIndex, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListsTest, SortedListInsertsWithoutRegardToCase) {
    ListBox sorted(&form, "sorted");
    // Sorted is set before any item is added. Trace: "Charlie" comes last and lands between
    // "Bravo" and "delta", so NewIndex is 2.
    sorted.Sorted.Init(true);
    for (const char* item : {"delta", "Bravo", "alpha", "Charlie"}) sorted.AddItem(item);
    std::vector<std::string> items;
    for (int i = 0; i < sorted.ListCount(); ++i) items.push_back(sorted.List(i));
    EXPECT_EQ(items, (std::vector<std::string>{"alpha", "Bravo", "Charlie", "delta"}));
    EXPECT_EQ(sorted.NewIndex(), 2);
}

TEST_F(ListsTest, TopIndexStaysWithinTheItems) {
    list.TopIndex = 2;
    EXPECT_EQ(list.TopIndex, 2);
    // With four items the largest TopIndex is 3; after one removal only three remain, so it drops
    // to 2.
    list.TopIndex = 10;
    EXPECT_EQ(list.TopIndex, 3);
    list.RemoveItem(3);
    EXPECT_EQ(list.TopIndex, 2);
}

TEST(ComboBoxTest, EditedTextFiresChangeAndAPickFiresClickOnly) {
    Lists form;
    ComboBox& speed = form.cmb_Speed;
    // The items are "1" to "10", so the pick of row 2 below makes the text "3".
    for (int i = 1; i <= 10; ++i) speed.AddItem(std::to_string(i));
    speed.Text.Init("1");
    std::vector<std::string> log;
    // The speed box clamps its own text from its change handler, which re-enters once.
    speed.Change = [&] {
        log.push_back("Change " + speed.Text.get());
        if (speed.Text.get() == "25") speed.Text = "10";
    };
    speed.Click = [&] { log.push_back("Click " + speed.Text.get()); };
    form.Visible = true;

    // The pick logs only "Click 3", not a Change. Typing "25" logs Change, and the handler's reset
    // to "10" re-enters Change once; in that call the text is not "25", so it stops.
    speed.DeliverUserSelect(2);
    speed.DeliverTextEdit("25");
    EXPECT_EQ(speed.ListIndex, -1);  // typed text is no item's pick
    speed.DeliverTextEdit("10");     // equal to the text the handler left: nothing fires
    speed.ListIndex = -1;
    EXPECT_EQ(log, (std::vector<std::string>{"Click 3", "Change 25", "Change 10"}));
    EXPECT_EQ(speed.Text.get(), "10");

    // Clear empties both the items and the text, and drops the selection.
    speed.ListIndex = 4;
    speed.Clear();
    EXPECT_EQ(speed.Text.get(), "");
    EXPECT_EQ(speed.ListIndex, -1);
}

TEST(ComboBoxTest, DropDownListTextIsTheSelectedItem) {
    Lists form;
    ComboBox& teams = form.Combo3;
    teams.AddItem("Anchors");
    teams.AddItem("Bisons");
    int clicks = 0;
    int changes = 0;
    teams.Click = [&] { ++clicks; };
    teams.Change = [&] { ++changes; };

    // Setting Text to an item's name selects that item and is the one Click counted below; a name
    // not in the list raises 383 and keeps the old text.
    teams.Text = "Bisons";
    EXPECT_EQ(teams.ListIndex, 1);
    EXPECT_EQ(ErrorNumberOf([&] { teams.Text = "Comets"; }), 383);
    EXPECT_EQ(teams.Text.get(), "Bisons");
    // Renaming the selected item changes Text with it; removing it empties Text, with no Click or
    // Change.
    teams.SetList(1, "Bears");
    EXPECT_EQ(teams.Text.get(), "Bears");
    teams.RemoveItem(1);
    EXPECT_EQ(teams.Text.get(), "");
    form.Visible = true;
    teams.DeliverTextEdit("typed");  // a drop-down list takes no typing
    EXPECT_EQ(teams.Text.get(), "");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);
}

}  // namespace
