// Characters: turns, speeds, digging, the teleport and status effects.
#include "game/match/character.h"

#include "match_test_fixture.h"

TEST_F(MatchTest, BuildsBothPlayersOnTheirStartTiles) {
    Tick();
    EXPECT_EQ(Player(0).cellX, kStart1X);
    EXPECT_EQ(Player(1).cellX, kStart2X);
    EXPECT_EQ(Player(0).cellY, kStartY);
    EXPECT_GT(itemManager->items.size(), 300u);
    EXPECT_EQ(Stack(0).GetSelectedIndex(), -1);
}
