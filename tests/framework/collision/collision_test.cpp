// Box overlaps with their push-out, and the box engine's grid and events.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/events.h"
#include "framework/collision/basic_box_engine.h"
#include "tests/support/fresh_globals.h"

TEST(RectangleTest, OverlapPushAndDepth) {
    struct Case {
        float bx, by;  // centre of the other 32 x 32 box; the tested one is at (0, 0)
        bool hit;
        float px, py, dx, dy;
    };
    const Case cases[] = {
        {32, 0, false, 0, 0, 0, 0},   // touching is not overlapping
        {31, 0, true, -1, 0, 1, 32},  // pushed away from the other, along x
        {-31, 0, true, 1, 0, 1, 32},    {0, 20, true, 0, -12, 32, 12},  // smaller overlap on y
        {10, 10, true, 0, -22, 22, 22},                                 // a tie goes along y
        {0, 32, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Rectangle a(0, 0, 32, 32), b(c.bx, c.by, 32, 32);
        Vector push(99, 99), depth(0, 0);
        EXPECT_EQ(a.Overlaps(b, &push, &depth), c.hit) << c.bx << "," << c.by;
        EXPECT_EQ(push.x, c.px) << c.bx << "," << c.by;
        EXPECT_EQ(push.y, c.py) << c.bx << "," << c.by;
        EXPECT_EQ(depth.x, c.dx) << c.bx << "," << c.by;
        EXPECT_EQ(depth.y, c.dy) << c.bx << "," << c.by;
        // The push separates them exactly.
        if (c.hit) {
            a.centre.Set(push.x, push.y);
            EXPECT_FALSE(a.Overlaps(b, nullptr, nullptr));
        }
    }
    // Same x, deeper on y than on x: the push is along x with sign 0.
    Rectangle tall(0, 0, 10, 100), other(0, 5, 10, 100);
    Vector push;
    EXPECT_TRUE(tall.Overlaps(other, &push, nullptr));
    EXPECT_EQ(push.x, 0);
    EXPECT_EQ(push.y, 0);
}

TEST(RectangleTest, CollisionBoxTestsAtItsOffset) {
    Vector offset(100, 0);
    CollisionBox box;
    box.New(0, 0, 32, 32, &offset);
    Rectangle there(120, 0, 32, 32), here(0, 0, 32, 32);
    Vector push;
    EXPECT_TRUE(box.Overlaps(there, &push, nullptr));
    EXPECT_EQ(push.x, -12);
    EXPECT_FALSE(box.Overlaps(here, nullptr, nullptr));
    EXPECT_EQ(box.centre.x, 0);  // moved back after the test
    EXPECT_TRUE(box.solid);
    EXPECT_EQ(box.tag, 0);
}

namespace {

struct Hit {
    Object* source;
    int id;
    StaticBox* other;
    Vector push;
};

// Records hits; optionally removes the hit box from the grid, adds one, or
// cancels the push.
class Recorder : public EventListener {
  public:
    std::vector<Hit> hits;
    BasicBoxEngine* removeFrom = nullptr;
    StaticBox* addOnHit = nullptr;
    bool zeroPush = false;

    void OnEvent(Object* source, int eventId, Object* data) override {
        auto* d = dynamic_cast<CollisionData*>(data);
        ASSERT_NE(d, nullptr);
        hits.push_back({source, eventId, d->other, d->push});
        if (zeroPush) d->push.Set(0, 0);
        if (removeFrom && eventId == 101) removeFrom->RemoveBox(d->other);
        if (removeFrom && addOnHit) {
            removeFrom->AddBox(addOnHit);
            addOnHit = nullptr;
        }
    }
};

class BoxEngineTest : public ::testing::Test {
  protected:
    FreshGlobals fresh;
    void SetUp() override {
        engine.New("BASIC_BOX_ENGINE");
        player.New(0, 0, 32, 32, &pos);
        engine.AddMover(&player);
        AddListener(&rec, &player, kAnyEventId);
    }
    void TearDown() override {
        RemoveListener(&rec);
        engine.Free();
    }
    StaticBox* Gem(float x, float y) {
        gems.push_back(std::make_unique<StaticBox>());
        gems.back()->New(x, y, 16, 16);
        return engine.AddBox(gems.back().get());
    }

    BasicBoxEngine engine;
    Vector pos;
    CollisionBox player;
    Recorder rec;
    std::vector<std::unique_ptr<StaticBox>> gems;
};

}  // namespace

TEST_F(BoxEngineTest, GridCellsAndRemoval) {
    EXPECT_EQ(engine.AddBox(nullptr), nullptr);
    EXPECT_TRUE(engine.cells.empty());
    StaticBox* across = Gem(400, 100);  // on the border of columns 0 and 1
    EXPECT_EQ(engine.GetCellList(0, 0, false)->size(), 1u);
    EXPECT_EQ(engine.GetCellList(1, 0, false)->size(), 1u);
    EXPECT_EQ(engine.GetCellList(2, 0, false), nullptr);
    StaticBox* negative = Gem(-10, -10);
    EXPECT_EQ(engine.GetCellList(-1, -1, false)->front(), negative);

    // Moved, then removed: only the cells of the new position lose it.
    across->centre.Set(300, 100);
    engine.RemoveBox(across);
    EXPECT_TRUE(engine.GetCellList(0, 0, false)->empty());
    EXPECT_EQ(engine.GetCellList(1, 0, false)->size(), 1u);
    engine.RemoveBox(across);  // not there: nothing

    EXPECT_NE(engine.GetCellList(5, 5, true), nullptr);
    engine.Free();
    EXPECT_TRUE(engine.cells.empty());
    EXPECT_TRUE(engine.movers.empty());
}

TEST_F(BoxEngineTest, ReportsGridHitsOncePerCellAndWritesTheOffsetBack) {
    // Centred on each other the push is 0, so the box that spans columns 0
    // and 1 is reported in both.
    Gem(400, 100);
    pos.Set(400, 100);
    engine.Update(16);
    ASSERT_EQ(rec.hits.size(), 2u);
    EXPECT_EQ(rec.hits[0].id, 101);
    EXPECT_EQ(rec.hits[0].source, &player);
    EXPECT_EQ(rec.hits[1].other, gems[0].get());
    EXPECT_EQ(pos.x, 400);

    // A push moves the probe off the box before the second cell is tested;
    // the owner reads the separated position from the offset.
    rec.hits.clear();
    pos.Set(395, 100);
    engine.Update(16);
    ASSERT_EQ(rec.hits.size(), 1u);
    EXPECT_EQ(rec.hits[0].push.x, -19);
    EXPECT_EQ(pos.x, 376);
    EXPECT_EQ(player.centre.x, 0);
}

// The push handed to a listener is the one the probe is moved by: cancelled
// there, the box stays put and so also meets the boxes it really overlaps.
TEST_F(BoxEngineTest, AListenerThatZeroesThePushKeepsTheProbeStill) {
    Gem(100, 100);
    Gem(85, 100);
    CollisionBox wall;
    wall.New(40, 100, 32, 32, nullptr);
    engine.AddTarget(&wall);
    struct Case {
        bool zeroPush;
        float startX;
        std::size_t hits;
        float endX;
    };
    const Case cases[] = {
        // 5 px right of the first gem and 20 px right of the second: pushed
        // 19 px off the first, the probe no longer reaches the second.
        {false, 105, 1, 124},
        {true, 105, 2, 105},
        // 30 px left of the solid target.
        {false, 10, 1, 8},
        {true, 10, 1, 10},
    };
    for (const Case& c : cases) {
        rec.zeroPush = c.zeroPush;
        rec.hits.clear();
        pos.Set(c.startX, 100);
        engine.Update(16);
        EXPECT_EQ(rec.hits.size(), c.hits) << c.zeroPush << " " << c.startX;
        EXPECT_EQ(pos.x, c.endX) << c.zeroPush << " " << c.startX;
        EXPECT_EQ(pos.y, 100);
    }
}

TEST_F(BoxEngineTest, TargetsAndTheNullOffset) {
    CollisionBox wall, ghost;
    wall.New(40, 0, 32, 32, nullptr);
    ghost.New(-40, 0, 32, 32, nullptr);
    ghost.solid = false;
    engine.AddTarget(&wall);
    engine.AddTarget(nullptr);
    engine.AddTarget(&ghost);
    pos.Set(10, 0);
    engine.Update(16);
    ASSERT_EQ(rec.hits.size(), 1u);
    EXPECT_EQ(rec.hits[0].id, 100);
    EXPECT_EQ(rec.hits[0].other, &wall);
    EXPECT_EQ(pos.x, 8);
    pos.Set(-30, 0);
    rec.hits.clear();
    engine.Update(16);
    ASSERT_EQ(rec.hits.size(), 1u);
    EXPECT_EQ(rec.hits[0].other, &ghost);
    EXPECT_EQ(pos.x, -30);  // not solid: no push

    // Without an offset overlaps are reported and nothing is written back.
    CollisionBox still;
    still.New(40, 0, 32, 32, nullptr);
    AddListener(&rec, &still, kAnyEventId);
    rec.hits.clear();
    engine.ResolveBox(&still);
    EXPECT_EQ(rec.hits.size(), 1u);
    EXPECT_EQ(still.centre.x, 40);

    engine.RemoveTarget(&wall);
    EXPECT_EQ(engine.targets.size(), 2u);
    engine.Free();
    EXPECT_EQ(engine.targets.size(), 2u);  // targets survive Free
}

TEST_F(BoxEngineTest, ListenerRemovesAndAddsBoxesDuringTheWalk) {
    // Three gems under the player in one cell; each hit collects (removes)
    // the gem, and the first also drops a new box into the same cell.
    Gem(100, 100);
    Gem(104, 100);
    Gem(96, 100);
    StaticBox spawned;
    spawned.New(100, 100, 16, 16);
    rec.removeFrom = &engine;
    rec.addOnHit = &spawned;
    pos.Set(100, 100);
    engine.Update(16);
    // Gem 0 lies centred (push 0); gems 1 and 2 each push the probe left.
    ASSERT_EQ(rec.hits.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rec.hits[i].other, gems[i].get());
    EXPECT_EQ(pos.x, 72);
    const auto* list = engine.GetCellList(0, 0, false);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front(), &spawned);

    // A gem removed by the listener before its turn is passed over.
    engine.Free();
    rec.hits.clear();
    Gem(100, 100);  // centred: its push is 0, so the probe stays on the next one
    StaticBox* b = Gem(100, 100);
    class RemoveOther : public EventListener {
      public:
        BasicBoxEngine* engine;
        StaticBox* victim;
        int calls = 0;
        void OnEvent(Object*, int, Object*) override {
            ++calls;
            engine->RemoveBox(victim);
        }
    } removeOther;
    removeOther.engine = &engine;
    removeOther.victim = b;
    RemoveListener(&rec);
    AddListener(&removeOther, &player, kAnyEventId);
    pos.Set(100, 100);
    engine.ResolveBox(&player);
    EXPECT_EQ(removeOther.calls, 1);  // b left the grid before its turn
    RemoveListener(&removeOther);
}
