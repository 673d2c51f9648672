/*
 * Checks what LockInfoPanel builds for a content lock: the notice, its place beside an optional
 * item icon, and the empty result when nothing is locked. The fixture makes the game data from the
 * built data folder. Each returned panel holds the text as child 0 of its content and the icon, if
 * present, as child 1. Item locks are judged against the use counts in the global playerStats. One
 * test also renders the panel and inspects the draw calls the headless backend recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "framework/display/widgets/panel.h"
#include "framework/text/label.h"
#include "game/app/game_setup.h"
#include "game/data/content_lock.h"
#include "game/data/game_globals.h"
#include "game/data/lock_info_panel.h"
#include "game/match/item_stack_slot.h"
#include "game/match/item_types.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

namespace {

// The game data as the application makes it, with the built data folder.
class LockInfoPanelTest : public ::testing::Test {
  protected:
    // Members outlive TearDown, so the backend still exists while the game globals are released.
    FreshGameGlobals fresh;
    HeadlessBackend backend;
    void SetUp() override {
        usePackedImages = true;
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        InitGameGlobals();
    }
    void TearDown() override {
        ReleaseGameGlobals();
        // The flag is global and would otherwise carry over into later tests of the same process.
        usePackedImages = false;
    }
    static Label* TextOf(Panel* panel) { return dynamic_cast<Label*>(panel->content->GetChild(0)); }
};

TEST_F(LockInfoPanelTest, ItemLockCountsTheUsesLeftBesideTheItemIcon) {
    ContentLock lock(kLockItemUses);
    lock.itemId = kItemTeleporter;
    lock.requiredCount = 5;
    // 3 of the 5 required uses are done, so the notice must ask for 5 - 3 = 2 more.
    playerStats->itemUses[kItemTeleporter] = 3;

    std::unique_ptr<Panel> panel = LockInfoPanel(&lock);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->visible);
    EXPECT_FALSE(panel->enabled);
    auto* box = dynamic_cast<StaticImage*>(panel->content);
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->Width(), kLockTextWidth) << "data folder not built";
    ASSERT_EQ(box->ChildCount(), 2);
    Label* text = TextOf(panel.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "USE THE TELEPORTER 2 TIMES TO UNLOCK!");
    EXPECT_EQ(text->position.x, kLockTextXWithIcon);
    EXPECT_EQ(text->boxSize.x, kLockTextWidth);
    auto* icon = dynamic_cast<ItemStackSlot*>(box->GetChild(1));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetItem(), kItemTeleporter);
    // The icon's x is its centre: one 20 wide would sit 10 left of the edge it is aligned to.
    EXPECT_EQ(icon->position.x, kLockIconRightEdge - icon->Width() / 2);
    EXPECT_EQ(icon->position.y, 0.0f);
    panel->Free();

    // The fifth use opens the lock: no panel any more.
    playerStats->itemUses[kItemTeleporter] = 5;
    // The lock object is unchanged; it compares with the current count on each call, and reaching
    // the required number is enough.
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_FALSE(LockInfoPanel(&lock));
}

TEST_F(LockInfoPanelTest, NotImplementedIsAlwaysLockedAndHasNoIcon) {
    ContentLock lock(kLockNotImplemented);
    std::unique_ptr<Panel> panel = LockInfoPanel(&lock);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->content->ChildCount(), 1);
    EXPECT_EQ(TextOf(panel.get())->GetText(), "NOT IMPLEMENTED YET! :(");
    EXPECT_EQ(TextOf(panel.get())->position.x, 0.0f);
    panel->Free();
}

// The notice is set flush left in its box: as drawn, the first glyph of the
// text (not of its grey shadow) starts at the box's left edge. Centred, the
// short line would start some 50 pixels further in.
TEST_F(LockInfoPanelTest, NotImplementedNoticeStartsAtTheLeftEdgeOfItsBox) {
    ContentLock lock(kLockNotImplemented);
    std::unique_ptr<Panel> panel = LockInfoPanel(&lock);
    ASSERT_TRUE(panel);
    // LockInfoPanel returns its panel hidden and disabled.
    panel->Show(true);
    panel->position.Set(320, 180);
    // Leaves only the calls of the following Render to search.
    backend.ClearCalls();
    panel->Render();
    const DrawCall* first = nullptr;
    for (const DrawCall& c : backend.Calls()) {
        if (c.op == DrawOp::ImageRegionTransformed && c.r == 255 && c.g == 255 && c.b == 255) {
            first = &c;
            break;
        }
    }
    ASSERT_NE(first, nullptr) << "no text drawn";
    const Mat2D& m = first->matrix;
    // Takes the glyph's local corner through the call's matrix to get its x in the window.
    const float windowX = m.ix * first->args[0] + m.jx * first->args[1] + m.tx;
    EXPECT_FLOAT_EQ(windowX, 320 - kLockTextWidth / 2);
    panel->Free();
}

TEST_F(LockInfoPanelTest, NoLockOrAnOpenOneGivesNoPanel) {
    const ContentLock none(kLockNone);
    ContentLock noUsesNeeded(kLockItemUses);
    noUsesNeeded.itemId = kItemShovel;
    // Zero required uses are met before the first one, so this lock starts open.
    noUsesNeeded.requiredCount = 0;
    EXPECT_FALSE(LockInfoPanel(nullptr));
    EXPECT_FALSE(LockInfoPanel(&none));
    EXPECT_FALSE(LockInfoPanel(&noUsesNeeded));
}

}  // namespace
