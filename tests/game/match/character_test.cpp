// Characters: turns and their veto, speeds, digging, the teleport, status
// effects, dust, drawing and placement, in a match built by the fixture.
#include "game/match/character.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "framework/app/events.h"
#include "framework/app/random.h"
#include "match_test_fixture.h"

namespace {

// Drives the characters of a fixture match directly and checks facing, position, state and effects
// after single updates or whole ticks. Most tests put player 1 on a known tile, set its state or
// effects by hand, then call Update on the hero alone, or Tick when the rest of the match has to
// run too. A walking hero's turn passes through RequestDirection to the maze, which listens and
// can refuse it, so tests that want an unopposed turn go underground or remove that listener.
// StandFacing keeps its tile in tileX and tileY for later steps.
class CharacterTest : public MatchTest {
  protected:
    // Player 1 on a tile with an open run of tiles towards `direction`,
    // facing it, walking.
    void StandFacing(int direction, int run = 3) {
        auto [x, y] = FindOpenRun(direction, run);
        ASSERT_GE(x, 0);
        tileX = x;
        tileY = y;
        PutOnTile(0, x, y);
        Character& c = Hero(0);
        // A request for the way already faced offers no turn. Facing away first makes the call
        // below a real turn that the maze has to accept.
        if (c.facing == direction) c.facing = OppositeDirection(direction);
        c.RequestDirection(direction);
        ASSERT_EQ(c.facing, direction);
    }
    Character& hero() { return Hero(0); }
    int tileX = 0, tileY = 0;
};

TEST(DirectionTest, NamesAndOpposites) {
    struct Case {
        int direction;
        const char* name;
        int opposite;
    };
    // The last two rows are outside the valid range: they have no name, and their opposite falls
    // back to 0, the direction named RIGHT.
    const Case cases[] = {{0, "RIGHT", 1}, {1, "LEFT", 0}, {2, "UP", 3},
                          {3, "DOWN", 2},  {-1, "", 0},    {4, "", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(DirectionName(c.direction), c.name) << c.direction;
        EXPECT_EQ(OppositeDirection(c.direction), c.opposite) << c.direction;
    }
}

TEST(CharStatusInfoTest, CountsDownToNoEffect) {
    CharStatusInfo s;
    s.Set(kStatusSlow, 20);
    // 20 - 16 leaves 4; the second countdown would reach -12, but the time stops at 0 and the kind
    // is cleared in the same call.
    s.CountDown(16);
    EXPECT_EQ(s.kind, kStatusSlow);
    EXPECT_EQ(s.Time(), 4);
    s.CountDown(16);
    EXPECT_EQ(s.Time(), 0);
    EXPECT_EQ(s.kind, kStatusNone);
}

TEST_F(CharacterTest, StartsOnTheStartTilesFacingAnOpenWay) {
    Tick();
    EXPECT_EQ(Player(0).cellX, kStart1X);
    EXPECT_EQ(Player(1).cellX, kStart2X);
    EXPECT_EQ(Player(0).cellY, kStartY);
    // Tile (15, 15) of the 33 x 31 map is 32 pixels left of the centre.
    EXPECT_FLOAT_EQ(Player(0).placement.x, -32);
    // Row 15 of 31 is the middle one: 15 * 32 + 16 - 31 * 16 = 0. In x, 15 * 32 + 16 - 33 * 16 =
    // -32, and player 2 stands two columns further right at +32.
    EXPECT_FLOAT_EQ(Player(0).placement.y, 0);
    EXPECT_FLOAT_EQ(Player(1).placement.x, 32);
    EXPECT_EQ(Player(0).placementFacing, maze->OpenDirection(kStart1X, kStartY));
    EXPECT_EQ(hero().facing, Player(0).placementFacing);
    // The marker bounces 24 to 32 pixels above the figure from the first tick.
    Sprite* marker = Player(0).Marker();
    EXPECT_TRUE(marker->visible);
    // y grows downward, so subtracting half the body height gives the top of the figure, and the
    // marker's smaller y makes the gap positive.
    const float above = hero().position.y - hero().BodyHeight() / 2 - marker->position.y;
    EXPECT_GE(above, 24 - 0.01f);
    EXPECT_LE(above, 32 + 0.01f);
}

TEST_F(CharacterTest, PlacementClampsThePositionButNotTheFacing) {
    Player(0).PlaceOnCell(40, -3);
    // Column 40 is held at 32 and row -3 at 0, which gives x = 1024 + 16 - 528 = 512 and y = 16 -
    // 496 = -480.
    EXPECT_FLOAT_EQ(Player(0).placement.x, 32 * 32 + 16 - 33 * 16);
    EXPECT_FLOAT_EQ(Player(0).placement.y, 16 - 31 * 16);
    EXPECT_EQ(Player(0).placementFacing, -1);
    EXPECT_FLOAT_EQ(hero().position.x, Player(0).placement.x);
}

// The speed of every state and effect over one 16 ms tick, and the clamp:
// an update of 40 ms moves no further than one of 16.
TEST_F(CharacterTest, MovesAtTheSpeedOfItsStateAndEffects) {
    struct Case {
        const char* what;
        int own, inflicted, state, ms;
        float step;
    };
    // Walking covers 0.1 pixels per ms, so 16 ms make 1.6. Turbo doubles that, slow halves it and
    // underground leaves 0.4 of it. Turbo replaces the underground factor instead of multiplying
    // with it: the step is 3.2, not 1.28. Without the clamp the 40 ms row would move 4.0.
    const Case cases[] = {
        {"walking", 0, 0, kCharWalking, 16, 1.6f},
        {"turbo", kStatusTurbo, 0, kCharWalking, 16, 3.2f},
        {"slow", 0, kStatusSlow, kCharWalking, 16, 0.8f},
        {"underground", 0, 0, kCharUnderground, 16, 0.64f},
        {"turbo underground", kStatusTurbo, 0, kCharUnderground, 16, 3.2f},
        {"digging", 0, 0, kCharDigging, 16, 0.0f},
        {"digging power", kStatusDiggingPower, 0, kCharWalking, 16, 1.6f},
        {"confused", 0, kStatusConfused, kCharWalking, 16, 1.6f},
        {"long update", 0, 0, kCharWalking, 40, 1.6f},
    };
    for (const Case& c : cases) {
        StandFacing(kDirectionRight);
        // Written straight into the records, because SetStatus and SetOwnStatus let some effects
        // cancel each other.
        hero().ownStatus.Set(c.own, 5000);
        hero().inflictedStatus.Set(c.inflicted, 5000);
        hero().state = c.state;
        const float x = hero().position.x;
        hero().Update(c.ms);
        EXPECT_NEAR(hero().position.x - x, c.step, 1e-4f) << c.what;
        // The next round's StandFacing needs a walking hero without effects; leftover confusion
        // would invert its request.
        hero().state = kCharWalking;
        hero().ownStatus.Clear();
        hero().inflictedStatus.Clear();
    }
}

TEST_F(CharacterTest, TheMazeKeepsATurnOnlyNearTheTileCentre) {
    // A crossing: open to the right and downward.
    TileMap* walls = maze->WallLayer();
    int x = 1, y = 1;
    // Scans row by row. x and y stay inside the outer ring, so x + 1 and y + 1 are always on the
    // map, and running out of rows fails the test instead of reading past the end.
    while (walls->GetTile(x, y) != -1 || walls->GetTile(x + 1, y) != -1 ||
           walls->GetTile(x, y + 1) != -1) {
        if (++x >= walls->columns - 1) {
            x = 1;
            ASSERT_LT(++y, walls->rows - 1);
        }
    }
    PutOnTile(0, x, y);
    // Set by hand so that the request to the right is a real turn and not one for the current
    // facing.
    hero().facing = kDirectionLeft;
    hero().RequestDirection(kDirectionRight);
    ASSERT_EQ(hero().facing, kDirectionRight);
    const float cx = maze->TileCentreX(x);
    hero().position.x = cx + 4.0f;
    hero().RequestDirection(kDirectionDown);
    EXPECT_EQ(hero().facing, kDirectionRight) << "4 pixels off is too far";
    // Together with the refusal at 4.0 this pins the limit: the distance has to be strictly below
    // 4 pixels.
    hero().position.x = cx + 3.9f;
    hero().RequestDirection(kDirectionDown);
    EXPECT_EQ(hero().facing, kDirectionDown);
    EXPECT_FLOAT_EQ(hero().position.x, cx) << "snapped onto the new way";
    EXPECT_FLOAT_EQ(hero().velocity.y, Character::kWalkSpeed);
}

TEST_F(CharacterTest, ARequestForTheCurrentFacingOffersNothing) {
    struct Spy : EventListener {
        int offers = 0;
        void OnEvent(Object*, int id, Object*) override { offers += id == 0; }
    } spy;
    AddListener(&spy, &hero(), Character::kTurnRequested);
    hero().RequestDirection(hero().facing);
    EXPECT_EQ(spy.offers, 0);
    // The spy lives on the stack and has to leave the listeners before it goes out of scope. The
    // check above is an EXPECT, so a failure still reaches this line.
    RemoveListener(&spy);
}

// One inversion per request, not a loop: the call returns (a watchdog ends
// the program otherwise) and the character faces the opposite way.
TEST_F(CharacterTest, ConfusionInvertsARequestOnce) {
    // Atomic because the watchdog thread polls it, every 10 ms for about 5 seconds. A call that
    // never returns could not be caught by an assertion, only by another thread.
    std::atomic<bool> done{false};
    std::thread watchdog([&done] {
        for (int i = 0; i < 500 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!done) std::abort();
    });
    RemoveListener(maze.get());  // no veto: only the inversion is looked at
    hero().state = kCharUnderground;
    hero().SetStatus(kStatusConfused, 5000);
    hero().RequestDirection(kDirectionUp);
    // A second inversion would lead back to up, so facing down shows that exactly one took place.
    EXPECT_EQ(hero().facing, kDirectionDown);
    hero().RequestDirection(kDirectionNone);
    // No direction has no opposite, so the inversion falls back to right, as in the table of
    // DirectionTest.
    EXPECT_EQ(hero().facing, kDirectionRight);
    // The velocity is the full walking speed even underground; the slower pace shows only in the
    // distance an update covers.
    EXPECT_EQ(hero().velocity.x, Character::kWalkSpeed);
    // Has to be set before the join, or the watchdog would run out its time and abort. Only EXPECT
    // is used while the thread runs, since an early return would destroy a thread that is still
    // joinable and end the program.
    done = true;
    watchdog.join();
}

TEST_F(CharacterTest, DigsInMovesUndergroundAndComesOutOnAFreeTile) {
    StandFacing(kDirectionRight);
    // One effect in each record, so that the checks after StartDig show that digging clears both
    // the inflicted and the own one.
    hero().SetStatus(kStatusSlow, 5000);
    hero().SetOwnStatus(kStatusDiggingPower, 5000);
    hero().StartDig();
    EXPECT_EQ(hero().state, kCharDigging);
    EXPECT_EQ(hero().InflictedStatusKind(), kStatusNone);
    EXPECT_EQ(hero().OwnStatusKind(), kStatusNone);
    EXPECT_FALSE(hero().body->visible);
    EXPECT_TRUE(hero().digFx->visible);
    const float x0 = hero().position.x;
    Tick();
    EXPECT_FLOAT_EQ(hero().position.x, x0) << "no movement while going in";
    EXPECT_FALSE(hero().statusIcon->visible);
    int ticks = 0;
    // The tick limit turns a dig that never ends into a failed assertion instead of a hang.
    while (hero().state == kCharDigging && ticks < 100) {
        Tick();
        ++ticks;
    }
    ASSERT_EQ(hero().state, kCharUnderground);
    EXPECT_FALSE(hero().digFx->visible);
    // Turns underground are not offered to the maze and always stand.
    hero().RequestDirection(kDirectionUp);
    EXPECT_EQ(hero().facing, kDirectionUp);
    hero().RequestDirection(kDirectionRight);
    // Measured only after facing right again, so that the whole step lies in x: 0.4 of 1.6 is
    // 0.64.
    const float x1 = hero().position.x;
    Tick();
    EXPECT_NEAR(hero().position.x - x1, 0.64f, 1e-3f);
    // Up on its (open) tile: snapped to the centre, the cloud plays, then walking.
    PutOnTile(0, tileX + 1, tileY);
    // 5 pixels is more than the 4 within which the maze accepts a turn, yet FinishDig still pulls
    // the hero to the centre.
    hero().position.x += 5;
    Player(0).FinishDig();
    EXPECT_FLOAT_EQ(hero().position.x, maze->TileCentreX(tileX + 1));
    // Coming up uses the same state as going in, so kCharDigging alone does not tell which way the
    // hero is moving.
    EXPECT_EQ(hero().state, kCharDigging);
    for (int i = 0; i < 100 && hero().state != kCharWalking; ++i) Tick();
    EXPECT_EQ(hero().state, kCharWalking);
    EXPECT_TRUE(hero().body->visible);
}

TEST_F(CharacterTest, FinishDigInsideAWallDoesNothing) {
    hero().StartDig();
    for (int i = 0; i < 100 && hero().state != kCharUnderground; ++i) Tick();
    ASSERT_EQ(hero().state, kCharUnderground);
    // A wall tile next to an open one.
    auto [x, y] = FindOpenRun(kDirectionRight, 0);
    // The tile above the open one is only assumed to be a wall; the assertion below makes sure of
    // it before the test relies on it.
    int wx = x, wy = y - 1;
    ASSERT_NE(maze->WallLayer()->GetTile(wx, wy), -1);
    Player(0).SetCell(wx, wy);
    // Taken after SetCell, so the comparison covers what FinishDig does and nothing earlier.
    const Vector before = hero().position;
    Player(0).FinishDig();
    EXPECT_EQ(hero().state, kCharUnderground);
    EXPECT_FLOAT_EQ(hero().position.x, before.x);
}

TEST_F(CharacterTest, TeleportEndsExactlyOnItsTargetAndIgnoresTurns) {
    const float tx = maze->TileCentreX(3), ty = maze->TileCentreY(5);
    hero().StartTeleport(tx, ty);
    EXPECT_TRUE(hero().IsTeleporting());
    const int facing = hero().facing;
    hero().RequestDirection(OppositeDirection(facing));
    EXPECT_EQ(hero().facing, facing);
    bool hidden = false, squeezed = false;
    int ticks = 0;
    for (; ticks < 1000 && hero().IsTeleporting(); ++ticks) {
        Tick();
        // Both flags gather over all ticks, because the hero is hidden or squeezed only during
        // parts of the teleport. Squeezed means narrower and taller by the same amount, for
        // example 0.8 by 1.2, so the two scales add up to 2.
        hidden |= !hero().visible;
        squeezed |= hero().scale.x < 0.9f && std::fabs(hero().scale.x + hero().scale.y - 2) < 1e-4f;
    }
    EXPECT_FALSE(hero().IsTeleporting()) << "the teleport ends";
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(squeezed);
    EXPECT_TRUE(hero().visible);
    EXPECT_FALSE(hero().teleportBeam->visible);
    // Compared exactly, not within a tolerance: the hero has to end on the target itself, not
    // merely close to it.
    EXPECT_EQ(hero().position.x, tx);
    EXPECT_EQ(hero().position.y, ty);
    EXPECT_FLOAT_EQ(hero().scale.x, 1.0f);
    // Two 500 ms passes and the glide between them.
    EXPECT_GT(ticks, 2 * 500 / 16);
}

TEST_F(CharacterTest, SlowAndTurboCancelEachOther) {
    hero().SetStatus(kStatusSlow, 5000);
    hero().SetOwnStatus(kStatusTurbo, 5000);
    EXPECT_EQ(hero().OwnStatusKind(), kStatusNone);
    EXPECT_EQ(hero().InflictedStatusKind(), kStatusNone);

    // The same pair in the other order, since either setter can be the one that meets the opposing
    // effect.
    hero().SetOwnStatus(kStatusTurbo, 5000);
    hero().SetStatus(kStatusSlow, 5000);
    EXPECT_EQ(hero().OwnStatusKind(), kStatusNone);
    EXPECT_EQ(hero().InflictedStatusKind(), kStatusNone);

    // Other effects replace the one of their own record and run side by side.
    hero().SetOwnStatus(kStatusDiggingPower, 5000);
    hero().SetStatus(kStatusConfused, 5000);
    EXPECT_TRUE(hero().statusIcon->visible);
    // Slow takes the place of confusion in the inflicted record, while digging power in the own
    // record stays.
    hero().SetStatus(kStatusSlow, 100);
    EXPECT_EQ(hero().OwnStatusKind(), kStatusDiggingPower);
    EXPECT_EQ(hero().InflictedStatusKind(), kStatusSlow);
    // Six ticks are 96 ms and leave 4 of the 100; the seventh ends the effect.
    Ticks(7);
    EXPECT_EQ(hero().InflictedStatusKind(), kStatusNone);
    // Digging power is still running here, so the icon stands for inflicted effects only.
    EXPECT_FALSE(hero().statusIcon->visible);
}

TEST_F(CharacterTest, DustEveryTenPixelsAndNeverUnderground) {
    StandFacing(kDirectionRight, 4);
    // Dust depends on the distance from the last puff. Starting that at the hero and zeroing the
    // counter leaves out whatever the placing caused.
    hero().lastDustX = hero().position.x;
    hero().lastDustY = hero().position.y;
    stage->dustCount = 0;
    for (int i = 0; i < 6; ++i) hero().Update(16);  // 9.6 px
    EXPECT_EQ(stage->dustCount, 0);
    hero().Update(16);  // 11.2 px
    EXPECT_EQ(stage->dustCount, 1);
    // Behind the feet: 4 px back along the way, 4 px below the centre.
    EXPECT_FLOAT_EQ(stage->lastDustX, hero().position.x - 4);
    EXPECT_FLOAT_EQ(stage->lastDustY, hero().position.y + 4);
    hero().state = kCharUnderground;
    // 40 updates of 0.64 pixels would cover 25.6, enough for two more puffs if the hero were
    // walking.
    for (int i = 0; i < 40; ++i) hero().Update(16);
    EXPECT_EQ(stage->dustCount, 1);
}

TEST_F(CharacterTest, OwnEffectsFlickerAndTurboDrawsAGhost) {
    // Counts the backend calls of one drawing of the hero. The list is emptied first, and the
    // transform is pushed and popped so that repeated calls do not add up their offsets.
    auto drawsOfHero = [this] {
        backend.ClearCalls();
        PushTransform();
        TranslateTransform(640, 360);
        hero().Render();
        PopTransform();
        return static_cast<int>(backend.Calls().size());
    };
    const int plain = drawsOfHero();
    ASSERT_GT(plain, 0);
    // Digging power for 5000 ms: not drawn in 10 of every 20 ms of remaining time.
    int hiddenMs = 0;
    // 5000 down to 4801 are 200 values, or ten periods of 20 ms with 10 hidden in each, which
    // makes 100.
    for (int t = 5000; t > 4800; --t) {
        hero().ownStatus.Set(kStatusDiggingPower, t);
        hiddenMs += drawsOfHero() == 0;
    }
    EXPECT_EQ(hiddenMs, 100);
    // Turbo: a ghost copy first, and two random draws per drawing.
    hero().ownStatus.Set(kStatusTurbo, 5019);
    SetRandomSeed(77);
    EXPECT_EQ(drawsOfHero(), 2 * plain);
    SetRandomSeed(77);
    RandomUnit();
    RandomUnit();
    // The seed after exactly two draws. The generator is then set back to 77, so that a drawing
    // which used one draw more or fewer would end on another seed.
    const int expected = RandomSeed();
    SetRandomSeed(77);
    drawsOfHero();
    EXPECT_EQ(RandomSeed(), expected);
    // Drawing the ghost must not leave a changed alpha behind on the hero.
    EXPECT_FLOAT_EQ(hero().alpha, 1.0f);
}

}  // namespace
