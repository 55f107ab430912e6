// Names sorted without regard to case come in one order whatever the player's locale: the game
// runs in it (Qt sets it from the environment), and a Turkish one lowers "I" to a letter of its own.
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"

namespace {

using namespace forms;

class Sorted : public Form {
  public:
    FlexGrid grd_Batting{this, "grd_Batting"};
    ListBox lst_Players{this, "lst_Players"};
    Sorted() : Form("Sorted") { lst_Players.Sorted.Init(true); }
};

// The locale set for the whole program, as Qt sets it at start-up, and "C" again afterwards.
class ProgramLocale {
  public:
    explicit ProgramLocale(const char* name) : m_set(std::setlocale(LC_ALL, name) != nullptr) {}
    ~ProgramLocale() { std::setlocale(LC_ALL, "C"); }
    ProgramLocale(const ProgramLocale&) = delete;
    ProgramLocale& operator=(const ProgramLocale&) = delete;
    bool Set() const { return m_set; }

  private:
    bool m_set;
};

std::vector<std::string> SortedInGrid(Sorted& form, const std::vector<std::string>& names, int setting) {
    FlexGrid& grid = form.grd_Batting;
    grid.Cols = 2;
    grid.Rows = static_cast<int>(names.size()) + 1;
    for (int r = 1; r < grid.Rows; ++r) grid.SetTextMatrix(r, 1, names[static_cast<std::size_t>(r - 1)]);
    grid.Row = 1;
    grid.Col = 1;
    grid.Sort = setting;
    std::vector<std::string> order;
    for (int r = 1; r < grid.Rows; ++r) order.push_back(grid.TextMatrix(r, 1));
    return order;
}

std::vector<std::string> SortedInList(Sorted& form, const std::vector<std::string>& names) {
    ListBox& list = form.lst_Players;
    list.Clear();
    for (const std::string& name : names) list.AddItem(name);
    std::vector<std::string> order;
    for (int i = 0; i < list.ListCount(); ++i) order.push_back(list.List(i));
    return order;
}

TEST(LocaleOrder, NamesSortWithoutCaseAlikeUnderATurkishLocale) {
    const ProgramLocale turkish("tr_TR.UTF-8");
    ASSERT_TRUE(turkish.Set())
        << "the locale tr_TR.UTF-8 is not installed: `tools/setup.sh test` generates it";
    // The locale is one that would reorder the names if the sort went through it.
    ASSERT_NE(std::tolower('I'), 'i');

    const std::vector<std::string> names{"Ike", "abel", "Hal"};
    const std::vector<std::string> ascending{"abel", "Hal", "Ike"};
    const std::vector<std::string> descending{"Ike", "Hal", "abel"};
    Sorted form;
    const struct {
        const char* where;
        std::function<std::vector<std::string>()> sort;
        std::vector<std::string> order;
    } cases[] = {
        {"grid, text without case", [&] { return SortedInGrid(form, names, flexSortStringNoCaseAscending); },
         ascending},
        {"grid, text without case, descending",
         [&] { return SortedInGrid(form, names, flexSortStringNoCaseDescending); }, descending},
        {"grid, numbers before texts", [&] { return SortedInGrid(form, names, flexSortGenericAscending); },
         ascending},
        {"sorted list", [&] { return SortedInList(form, names); }, ascending},
    };
    for (const auto& c : cases) EXPECT_EQ(c.sort(), c.order) << c.where;
}

}  // namespace
