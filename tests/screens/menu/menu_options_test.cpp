/*
 * Checks the entries of the menu: the mode names, a single option with an optional lock, and an
 * option that steps through several alternatives. A lock is judged when its option is built, and
 * one that holds gives the option a panel. That panel can be lent out as a unique_ptr and handed
 * back. A multi option lends the panel of its current alternative, but takes a panel back for
 * whichever alternative owns it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/content_lock.h"
#include "game/data/game_globals.h"
#include "screens/menu/menu_option.h"
#include "screens/menu/mode_names.h"
#include "screens/menu/multi_menu_option.h"

namespace {

std::unique_ptr<MenuOption> MakeOption(const std::string& text, int id,
                                       const ContentLock* lock = nullptr) {
    auto option = std::make_unique<MenuOption>();
    option->New(text, id, lock);
    return option;
}

// Item-use locks depend on the global player statistics, so each test gets its own set and use
// counts written by one do not reach the next.
class MenuOptionTest : public ::testing::Test {
  protected:
    void SetUp() override { playerStats = std::make_unique<PlayerStats>(); }
    void TearDown() override { playerStats.reset(); }
};

}  // namespace

TEST(ModeNamesTest, EveryModeAndNumbersThatAreNone) {
    struct Case {
        int mode;
        const char* shortName;
        const char* longName;
    };
    // The short and long names differ except for two players; 4 stands for a number that is no
    // mode and gives the same question marks as kGameModeNone.
    const Case cases[] = {{kGameModeSingle, "1 PLAYER", "SINGLE PLAYER"},
                          {kGameModeTwoPlayers, "2 PLAYERS", "2 PLAYERS"},
                          {kGameModeIdolRace, "IDOL RACE", "RACE FOR THE IDOL"},
                          {kGameModeCaptureFlag, "CAP. FLAG", "CAPTURE THE FLAG"},
                          {kGameModeNone, "?????", "???????"},
                          {4, "?????", "???????"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ModeShortName(c.mode), c.shortName) << c.mode;
        EXPECT_EQ(ModeLongName(c.mode), c.longName) << c.mode;
    }
}

TEST_F(MenuOptionTest, OnlyALockThatHoldsGivesALockPanel) {
    ContentLock none(kLockNone);
    ContentLock notThere(kLockNotImplemented);
    ContentLock openUses(kLockItemUses);
    openUses.itemId = 3;
    openUses.requiredCount = 2;
    // Two uses against a required two: reaching the count is enough to open the lock. Item 4 gets
    // no uses here, so the same requirement stays closed.
    playerStats->itemUses[3] = 2;
    ContentLock closedUses(kLockItemUses);
    closedUses.itemId = 4;
    closedUses.requiredCount = 2;

    struct Case {
        const char* what;
        const ContentLock* lock;
        bool locked;
    };
    const Case cases[] = {{"no lock", nullptr, false},
                          {"kind none", &none, false},
                          {"item uses reached", &openUses, false},
                          {"item uses short", &closedUses, true},
                          {"not implemented", &notThere, true}};
    for (const Case& c : cases) {
        auto option = MakeOption("ENTRY", 7, c.lock);
        EXPECT_EQ(option->GetText(), "ENTRY") << c.what;
        EXPECT_EQ(option->GetId(), 7) << c.what;
        EXPECT_EQ(option->GetLockPanel() != nullptr, c.locked) << c.what;
    }

    // Built once: a lock that opens later leaves the option locked.
    auto option = MakeOption("ENTRY", 1, &closedUses);
    playerStats->itemUses[4] = 2;
    EXPECT_NE(option->GetLockPanel(), nullptr);
}

TEST_F(MenuOptionTest, LockPanelIsLentAndTakenBackOnlyByItsOwner) {
    const ContentLock notThere(kLockNotImplemented);
    auto locked = MakeOption("SCREEN ADJUST", 7, &notThere);
    auto other = MakeOption("OTHER", 8, &notThere);
    Panel* panel = locked->GetLockPanel();
    ASSERT_NE(panel, nullptr);

    std::unique_ptr<Panel> lent = locked->LendLockPanel();
    EXPECT_EQ(lent.get(), panel);
    // Still shown as locked while the panel stands elsewhere, and lent only once.
    EXPECT_EQ(locked->GetLockPanel(), panel);
    EXPECT_EQ(locked->LendLockPanel(), nullptr);

    // A refusal leaves the pointer with the caller, so the panel is not lost; an accepted return
    // takes it and leaves null behind.
    EXPECT_FALSE(other->ReturnLockPanel(lent));
    ASSERT_EQ(lent.get(), panel);
    EXPECT_TRUE(locked->ReturnLockPanel(lent));
    EXPECT_EQ(lent, nullptr);
    // The option's again: lent once more, and freed by whoever holds it.
    lent = locked->LendLockPanel();
    EXPECT_EQ(lent.get(), panel);
    lent->Free();
}

TEST_F(MenuOptionTest, MultiOptionStepsAndWrapsThroughItsAlternatives) {
    MultiMenuOption modes;
    modes.New();
    modes.AddChoice(MakeOption("2 PLAYERS", 1));
    modes.AddChoice(MakeOption("CAPTURE THE FLAG", 5));
    modes.AddChoice(MakeOption("RACE FOR THE IDOL", 8));

    // Starts with the second text because Next() moves before the text is read; the third step
    // wraps from index 2 to 0.
    const char* forwards[] = {"CAPTURE THE FLAG", "RACE FOR THE IDOL", "2 PLAYERS"};
    for (const char* text : forwards) {
        modes.Next();
        EXPECT_EQ(modes.GetText(), text);
    }
    EXPECT_EQ(modes.index, 0);
    modes.Previous();
    EXPECT_EQ(modes.index, 2);
    EXPECT_EQ(modes.GetId(), 8);
    modes.Previous();
    EXPECT_EQ(modes.GetId(), 5);

    // With one alternative, both directions wrap onto index 0.
    MultiMenuOption single;
    single.New();
    single.AddChoice(MakeOption("ONLY", 4));
    single.Next();
    EXPECT_EQ(single.index, 0);
    single.Previous();
    EXPECT_EQ(single.index, 0);
    EXPECT_EQ(single.GetText(), "ONLY");
}

TEST_F(MenuOptionTest, MultiOptionIsLockedExactlyWhenItsCurrentAlternativeIs) {
    const ContentLock notThere(kLockNotImplemented);
    MultiMenuOption setup;
    setup.New();
    setup.AddChoice(MakeOption("CONTROLS", 2));
    setup.AddChoice(MakeOption("PLAYER STATS", 6));
    // The raw pointer is kept only for comparison; the option, and the panel with it, has been
    // handed over to setup.
    Panel* lockPanel = setup.AddChoice(MakeOption("SCREEN ADJUST", 7, &notThere))->GetLockPanel();

    // CONTROLS is current and has no lock, so nothing is reported or lent although the third
    // alternative is locked.
    EXPECT_EQ(setup.GetLockPanel(), nullptr);
    EXPECT_EQ(setup.LendLockPanel(), nullptr);
    setup.Previous();
    EXPECT_EQ(setup.GetText(), "SCREEN ADJUST");
    EXPECT_EQ(setup.GetId(), 7);
    EXPECT_EQ(setup.GetLockPanel(), lockPanel);

    // The lent panel goes back to its alternative even when another is current.
    std::unique_ptr<Panel> lent = setup.LendLockPanel();
    ASSERT_EQ(lent.get(), lockPanel);
    // Wraps from index 2 to CONTROLS, so the return has to find an owner that is not current;
    // stepping back and lending again shows that the panel arrived there.
    setup.Next();
    EXPECT_TRUE(setup.ReturnLockPanel(lent));
    setup.Previous();
    lent = setup.LendLockPanel();
    EXPECT_EQ(lent.get(), lockPanel);
    lent->Free();
}
