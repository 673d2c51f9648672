#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/events.h"
#include "framework/app/stage.h"
#include "framework/display/gdo.h"
#include "framework/tween/eases.h"
#include "framework/tween/tween_engine.h"
#include "platform/headless/headless_backend.h"
#include "tests/framework/tween/event_log.h"
#include "tests/support/fresh_globals.h"

namespace {

using Names = std::vector<std::string>;

// Calls a function for every event 1000 of one engine.
class EndListener : public EventListener {
  public:
    EndListener(TweenEngine* engine, std::function<void(TweenEntry*)> onEnd)
        : onEnd(std::move(onEnd)) {
        AddListener(this, engine, kTweenEntryEnded);
    }
    ~EndListener() override { RemoveListener(this); }
    void OnEvent(Object* source, int eventId, Object* data) override {
        auto* entry = dynamic_cast<TweenEntry*>(data);
        ASSERT_NE(entry, nullptr);
        ended.push_back(entry->GetName());
        if (onEnd) onEnd(entry);
    }
    std::function<void(TweenEntry*)> onEnd;
    Names ended;
};

class TweenEngineTest : public ::testing::Test {
  protected:
    FreshGlobals fresh;
    void SetUp() override { engine.New("TWEEN_ENGINE"); }
    void TearDown() override { engine.Free(); }

    // A started linear tween from 0 to `to` over `duration`.
    std::unique_ptr<Tween> Linear(float to, int duration, bool loop = false, bool yoyo = false) {
        auto tween = std::make_unique<Tween>();
        tween->New(0.0f, to, duration, linear, loop, yoyo);
        tween->Restart();
        return tween;
    }

    std::shared_ptr<EaseFunction> linear = std::make_shared<LinearEase>();
    TweenEngine engine;
};

TEST_F(TweenEngineTest, BindingsFollowTheValueAndGetTheFinalOne) {
    GDO box;
    box.New();
    engine.AddTween(Linear(100.0f, 40), "slide");
    engine.Bind("slide", &box, "position.x", 2.0f, 10.0f);
    engine.Bind("slide", &box, "alpha", 0.01f, 0.0f);
    engine.Bind("slide", &box, "scale", 0.0f, 3.0f);
    engine.Bind("slide", &box, "tint.g", 1.0f, 0.7f);
    engine.Bind("slide", &box, "no such property", 1.0f, 0.0f);  // called, changes nothing
    engine.Bind("slide", nullptr, "position.y", 1.0f, 0.0f);     // skipped
    EndListener listener(&engine, nullptr);

    engine.Update(10);
    EXPECT_FLOAT_EQ(box.position.x, 2.0f * 25.0f + 10.0f);
    EXPECT_FLOAT_EQ(box.alpha, 0.25f);
    EXPECT_FLOAT_EQ(box.scale.x, 3.0f);
    EXPECT_FLOAT_EQ(box.scale.y, 3.0f);
    EXPECT_EQ(box.tint.g, 25);  // 25.7 truncated
    EXPECT_TRUE(listener.ended.empty());

    for (int i = 0; i < 4; i++) engine.Update(10);  // t = 50 > 40 on the last one
    EXPECT_FLOAT_EQ(box.position.x, 210.0f);
    EXPECT_FLOAT_EQ(box.alpha, 1.0f);
    EXPECT_EQ(listener.ended, (Names{"slide"}));

    box.position.x = -1.0f;  // a stopped entry writes nothing and ends only once
    engine.Update(10);
    EXPECT_EQ(box.position.x, -1.0f);
    EXPECT_EQ(listener.ended.size(), 1u);

    engine.GetTween("slide")->Restart();  // a second run ends a second time
    for (int i = 0; i < 5; i++) engine.Update(10);
    EXPECT_EQ(listener.ended, (Names{"slide", "slide"}));
}

TEST_F(TweenEngineTest, EntriesRunInNameOrder) {
    engine.AddTween(Linear(1.0f, 10), "b");
    engine.AddTween(Linear(1.0f, 10), "B");
    engine.AddTween(Linear(1.0f, 10), "a");
    engine.AddTween(Linear(1.0f, 10), "ab");
    EndListener listener(&engine, nullptr);
    engine.Update(16);
    EXPECT_EQ(listener.ended, (Names{"B", "a", "ab", "b"}));
}

TEST_F(TweenEngineTest, NamesLookUpAndMissingOnesAreIgnored) {
    GDO box;
    box.New();
    Tween* first = engine.AddTween(Linear(10.0f, 100), "pulse");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine.AddTween(Linear(99.0f, 100), "pulse"), nullptr);
    EXPECT_EQ(engine.GetTween("pulse"), first);
    EXPECT_EQ(engine.entries.size(), 1u);
    EXPECT_EQ(engine.GetTween("pulsE"), nullptr);
    engine.Bind("missing", &box, "position.x", 1.0f, 0.0f);
    engine.Unbind("missing", &box, "position.x");
    EXPECT_EQ(engine.GetTween("missing"), nullptr);
    EXPECT_EQ(engine.entries.size(), 1u);
    EXPECT_TRUE(engine.IsActive());
    EXPECT_EQ(engine.GetName(), "TWEEN_ENGINE");
}

TEST_F(TweenEngineTest, UnbindRemovesTheFirstMatchingBindingOnly) {
    GDO a, b;
    a.New();
    b.New();
    engine.AddTween(Linear(10.0f, 100, true), "t");
    engine.Bind("t", &a, "position.x", 1.0f, 0.0f);
    engine.Bind("t", &b, "position.x", 1.0f, 0.0f);
    engine.Bind("t", &a, "position.x", 1.0f, 100.0f);
    engine.Bind("t", &a, "position.y", 1.0f, 0.0f);
    engine.Unbind("t", &a, "position.x");
    engine.Unbind("t", &a, "rotation");  // no such binding
    engine.Update(50);
    EXPECT_FLOAT_EQ(a.position.x, 105.0f);  // only the second binding of a's x is left
    EXPECT_FLOAT_EQ(a.position.y, 5.0f);
    EXPECT_FLOAT_EQ(b.position.x, 5.0f);
    EXPECT_EQ(engine.entries.at("t")->bindings.size(), 3u);
}

// A listener adds tweens while the engine walks its entries: a later name is
// reached in the same walk, an earlier one on the next tick.
TEST_F(TweenEngineTest, TweensAddedDuringTheWalk) {
    engine.AddTween(Linear(1.0f, 10), "m");
    EndListener listener(&engine, [this](TweenEntry* entry) {
        if (entry->GetName() != "m") return;
        engine.AddTween(Linear(1.0f, 10), "a");
        engine.AddTween(Linear(1.0f, 10), "z");
    });
    engine.Update(16);
    EXPECT_EQ(listener.ended, (Names{"m", "z"}));
    engine.Update(16);
    EXPECT_EQ(listener.ended, (Names{"m", "z", "a"}));
}

// A tween's own stop event (100) starts another tween of the same engine.
TEST_F(TweenEngineTest, StopEventOfATweenStartsTheNext) {
    GDO box;
    box.New();
    Tween* first = engine.AddTween(Linear(10.0f, 10), "first");
    auto second = std::make_unique<Tween>();
    second->New(10.0f, 20.0f, 10, linear, false, false);
    Tween* next = engine.AddTween(std::move(second), "second");
    engine.Bind("second", &box, "position.x", 1.0f, 0.0f);
    first->eventsOn = true;
    struct Chain : EventListener {
        Tween* next = nullptr;
        void OnEvent(Object*, int eventId, Object*) override {
            if (eventId == kTweenStopped) next->Restart();
        }
    } chain;
    chain.next = next;
    AddListener(&chain, first, kTweenStopped);
    EndListener listener(&engine, nullptr);

    engine.Update(16);  // "first" ends and starts "second", walked right after it
    EXPECT_FLOAT_EQ(box.position.x, 20.0f);  // 16 ms of a 10 ms tween: its end
    EXPECT_EQ(listener.ended, (Names{"first", "second"}));
    RemoveListener(&chain);
}

// A listener frees the engine from inside the walk: the walk ends there and
// the entry in hand stays alive until it is over.
TEST_F(TweenEngineTest, FreedDuringTheWalk) {
    GDO box;
    box.New();
    engine.AddTween(Linear(1.0f, 10), "a");
    engine.AddTween(Linear(50.0f, 100), "b");
    engine.Bind("b", &box, "position.x", 1.0f, 0.0f);
    EndListener listener(&engine, [this](TweenEntry* entry) {
        engine.Free();
        EXPECT_EQ(entry->GetName(), "a");  // still readable
        EXPECT_TRUE(entry->bindings.empty());
    });
    engine.Update(16);
    EXPECT_EQ(listener.ended, (Names{"a"}));
    EXPECT_TRUE(engine.entries.empty());
    EXPECT_EQ(box.position.x, 0.0f);  // "b" was never reached
    EXPECT_EQ(engine.GetTween("a"), nullptr);
    engine.Update(16);
}

TEST_F(TweenEngineTest, FreeEmptiesEveryEntry) {
    engine.AddTween(Linear(1.0f, 10), "a");
    engine.AddTween(nullptr, "empty");  // an entry without a tween never runs
    engine.Update(16);
    engine.Free();
    EXPECT_TRUE(engine.entries.empty());
    EXPECT_NE(engine.AddTween(Linear(1.0f, 10), "a"), nullptr);
}

// As a cog of a stage, the engine is advanced by the stage's update.
TEST(TweenEngineOnStage, AdvancedAsACog) {
    HeadlessBackend backend;
    Stage stage;
    stage.New(0);
    auto* engine = stage.AddCog(std::make_unique<TweenEngine>());
    engine->New("TWEEN_ENGINE");
    auto tween = std::make_unique<Tween>();
    tween->New(0.0f, 90.0f, 300, std::make_shared<LinearEase>(), false, false);
    tween->Restart();
    engine->AddTween(std::move(tween), "spin");
    engine->Bind("spin", stage.GetRoot(), "rotation", 1.0f, 0.0f);
    for (int i = 0; i < 10; i++) stage.OnUpdate(16);
    EXPECT_FLOAT_EQ(stage.GetRoot()->rotation, 90.0f * 160.0f / 300.0f);
    stage.Free();
    ClearAllListenersForTests();
}

}  // namespace
