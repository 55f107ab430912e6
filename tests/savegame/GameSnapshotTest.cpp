// The game snapshot Load Game takes: a restore writes only into the windows it took, never into a
// window loaded anew since, even one built in the old window's memory.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>

#include "platform/forms/FormRegistry.h"
#include "platform/forms/Label.h"
#include "savegame/GameSnapshot.h"
#include "support/HeadlessProgram.h"

namespace savegame_test {
namespace {

class KeptWindow : public forms::Form {
  public:
    forms::Label lbl_Count{this, "lbl_Count"};
    KeptWindow() : Form("KeptWindow") { lbl_Count.Caption.Init("design"); }
};

// Every load of it is built in the same memory, as the allocator may hand a window just freed to the
// next one: the case in which the window's address cannot tell the two apart.
class SameMemoryWindow : public forms::Form {
  public:
    forms::Label lbl_Count{this, "lbl_Count"};
    SameMemoryWindow() : Form("SameMemoryWindow") { lbl_Count.Caption.Init("design"); }

    static void* operator new(std::size_t size);
    static void operator delete(void*) noexcept { s_inUse = false; }

  private:
    static inline bool s_inUse = false;
};

alignas(SameMemoryWindow) std::byte g_sameMemory[sizeof(SameMemoryWindow)];

void* SameMemoryWindow::operator new(std::size_t size) {
    if (size > sizeof(g_sameMemory) || s_inUse) throw std::bad_alloc();
    s_inUse = true;
    return g_sameMemory;
}

TEST(GameSnapshot, PutsBackOnlyTheWindowsStillInTheLoadTheyWereTakenIn) {
    testing_support::HeadlessProgram game(false);
    forms::FormRegistry& registry = game.program->forms;
    KeptWindow& kept = registry.Get<KeptWindow>();
    SameMemoryWindow& before = registry.Get<SameMemoryWindow>();
    const void* memory = &before;
    kept.lbl_Count.Caption = "taken";
    before.lbl_Count.Caption = "taken";
    before.lbl_Count.Visible = false;

    savegame::GameSnapshot snapshot(*game.program);
    kept.lbl_Count.Caption = "changed";
    {
        forms::FormRegistry::DispatchScope scope(&registry);
        registry.Unload<SameMemoryWindow>();
    }
    SameMemoryWindow& reloaded = registry.Get<SameMemoryWindow>();
    ASSERT_EQ(static_cast<const void*>(&reloaded), memory);
    snapshot.Restore();

    EXPECT_EQ(kept.lbl_Count.Caption.get(), "taken");
    EXPECT_EQ(reloaded.lbl_Count.Caption.get(), "design");
    EXPECT_TRUE(reloaded.lbl_Count.Visible.get());
}

}  // namespace
}  // namespace savegame_test
