/*
 * Checks how emitters hand out particles from a fixed pool, move and tween them, end them and
 * report it through events. Fire takes a free particle and hangs its display object on the layer;
 * the engine's Update then advances it until its life is used up, and the object leaves the layer.
 * Time passes only through the milliseconds given to Update, so positions and tween values can be
 * worked out exactly. The fixture owns the layer, the engine and a listener that counts events.
 */
#include <memory>
#include <vector>

#include "framework/app/events.h"
#include "framework/display/empty_gdo_container.h"
#include "framework/particle/particle_engine.h"
#include "tests/framework/images/image_fixture.h"

namespace {

// Counts any event other than kParticleUpdated as an ending, so it should listen only to an
// emitter. Each event must carry its particle as data.
struct CountingListener : EventListener {
    int updated = 0;
    int ended = 0;
    void OnEvent(Object* source, int eventId, Object* data) override {
        EXPECT_NE(dynamic_cast<Particle*>(data), nullptr);
        (eventId == kParticleUpdated ? updated : ended)++;
    }
};

class ParticleTest : public ImagesTest {
  protected:
    void SetUp() override {
        ImagesTest::SetUp();
        layer = std::make_unique<GDO>();
        layer->New();
    }
    void TearDown() override {
        // The listener goes first, so that nothing sent during the teardown reaches it. The engine
        // goes before the layer, because its emitters were given a bare pointer to the layer.
        RemoveListener(&listener);
        engine.reset();
        layer.reset();
        ImagesTest::TearDown();
    }
    // An emitter of n particles, each with its own plain display object.
    ParticleEmitter* MakeEmitter(int n) {
        engine = ParticleEngine::New("PARTICLES");
        // The engine takes over the emitter; the pointer returned is good only while the engine
        // keeps it.
        ParticleEmitter* e = engine->AddEmitter("e", ParticleEmitter::New(n, layer.get()));
        for (int i = 0; i < n; ++i) {
            auto object = std::make_unique<GDO>();
            object->New();
            e->SetParticleObject(i, std::move(object));
        }
        AddListener(&listener, e, kAnyEventId);
        return e;
    }
    std::unique_ptr<GDO> layer;
    std::unique_ptr<ParticleEngine> engine;
    CountingListener listener;
};

TEST_F(ParticleTest, PoolRunsOutAndIsReused) {
    ParticleEmitter* e = MakeEmitter(3);
    for (int i = 0; i < 3; ++i) EXPECT_NE(e->Fire(100, 0, 0), nullptr);
    EXPECT_EQ(e->Fire(100, 0, 0), nullptr);
    EXPECT_EQ(layer->ChildCount(), 3);
    // Life 100 is used up by an update of exactly 100, which frees all three particles together.
    engine->Update(100);
    EXPECT_EQ(layer->ChildCount(), 0);
    EXPECT_EQ(listener.ended, 3);
    // The search for a free particle starts from the beginning of the pool again.
    EXPECT_EQ(e->Fire(100, 0, 0), e->GetParticle(0));
    e->SetParticleObject(3, nullptr);  // ignored
    e->SetParticleObject(-1, nullptr);
    EXPECT_EQ(e->GetParticle(3), nullptr);
}

TEST_F(ParticleTest, LifeEndsOnTheUpdateThatReachesIt) {
    ParticleEmitter* e = MakeEmitter(1);
    Particle* p = e->Fire(500, 0, 0);
    int updates = 0;
    // After 31 updates 496 ms have passed, still under 500, so the 32nd ends it. The limit of 100
    // keeps a particle that never ends from hanging the test.
    while (p->IsActive() && updates < 100) {
        engine->Update(16);
        ++updates;
    }
    EXPECT_EQ(updates, 32);  // elapsed 512
    EXPECT_EQ(listener.ended, 1);
    EXPECT_EQ(listener.updated, 0);  // fireEvents is off
    // An ended particle must not be reported a second time.
    engine->Update(16);
    EXPECT_EQ(listener.ended, 1);
    EXPECT_EQ(p->object->parent, nullptr);
}

TEST_F(ParticleTest, UpdateEventsOnlyWhileSwitchedOn) {
    ParticleEmitter* e = MakeEmitter(2);
    e->fireEvents = true;
    e->Fire(32, 0, 0);
    e->Fire(32, 0, 0);
    engine->Update(16);
    engine->Update(16);
    // Two particles over two updates: the update that ends a particle still sends its update event
    // as well.
    EXPECT_EQ(listener.updated, 4);
    EXPECT_EQ(listener.ended, 2);
}

TEST_F(ParticleTest, HiddenUntilFirstUpdateThenMovedAndAccelerated) {
    ParticleEmitter* e = MakeEmitter(1);
    e->position.Set(10, 20);
    e->acceleration.Set(0, 100);
    Particle* p = e->Fire(1000, 50, -25);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->object->visible);
    EXPECT_EQ(p->object->parent, layer.get());
    EXPECT_EQ(p->object->position.x, 10);
    engine->Update(16);
    EXPECT_TRUE(p->object->visible);
    EXPECT_FLOAT_EQ(p->object->position.x, 10.8f);
    // The move uses the velocity from before the acceleration: 20 - 25 * 0.016 = 19.6.
    // Accelerating first would give about 19.63.
    EXPECT_FLOAT_EQ(p->object->position.y, 19.6f);
    EXPECT_FLOAT_EQ(p->velocity.y, -25 + 1.6f);
}

TEST_F(ParticleTest, TweensScaleWithLifeAndHoldTheirEnd) {
    ParticleEmitter* e = MakeEmitter(1);
    // Tween durations are fractions of the particle's life: 0.5 of 1000 ms is 500 ms, so alpha is
    // halfway after 250 ms.
    e->AddTween("alpha", 1.0f, 0.0f, 0.5f);
    // This tween drives the velocity itself, which is a quarter of the way to 1000 after 250 ms.
    e->AddTween("speed.y", 0.0f, 1000.0f, 1.0f);
    e->AddTween("zero", 0.0f, 1.0f, 0.0f);  // duration 0: no division by zero
    Particle* p = e->Fire(1000, 0, 0);
    engine->Update(250);
    EXPECT_NEAR(p->object->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(p->velocity.y, 250.0f, 1e-3);
    engine->Update(250);
    EXPECT_NEAR(p->object->alpha, 0.0f, 1e-4);
    engine->Update(250);
    EXPECT_NEAR(p->object->alpha, 0.0f, 1e-4);
    EXPECT_TRUE(p->IsActive());
    // Refired, the tweens start over.
    engine->Update(250);
    p = e->Fire(1000, 0, 0);
    engine->Update(100);
    // 100 of 500 ms is a fifth of the way, so alpha has dropped from 1 to 0.8.
    EXPECT_NEAR(p->object->alpha, 0.8f, 1e-4);
    EXPECT_FALSE(p->SetFloatProperty("nonsense", 1));
}

// A child of the layer that emits on every update, as a walking character
// leaves dust in the very layer whose children are being updated.
struct Emitting : GDO {
    ParticleEmitter* emitter = nullptr;
    int updates = 0;
    void Update(int ms) override {
        ++updates;
        emitter->Fire(1000, 0, 0);
        GDO::Update(ms);
    }
};

TEST_F(ParticleTest, FiringDuringTheLayerWalkAppendsSafely) {
    // More particles than the 30 ticks below, so the pool cannot run dry. The engine is never
    // updated here, so none of them ends.
    ParticleEmitter* e = MakeEmitter(40);
    auto walker = std::make_unique<Emitting>();
    walker->New();
    walker->emitter = e;
    Emitting* raw = layer->AddChild(std::move(walker));
    for (int tick = 1; tick <= 30; ++tick) {
        layer->Update(16);
        // The walker plus one new object per tick, each added at the end of the list while that
        // list is being walked.
        EXPECT_EQ(layer->ChildCount(), 1 + tick);
        EXPECT_EQ(layer->children.back().get(), e->GetParticle(tick - 1)->object);
    }
    EXPECT_EQ(raw->updates, 30);
}

TEST_F(ParticleTest, EngineUpdatesEmittersByNameAndReplaces) {
    engine = ParticleEngine::New("PARTICLES");
    EXPECT_TRUE(engine->IsActive());
    EXPECT_EQ(engine->GetName(), "PARTICLES");
    ParticleEmitter* a = engine->AddEmitter("a", ParticleEmitter::New(1, layer.get()));
    EXPECT_EQ(engine->GetEmitter("a"), a);
    // Adding under a name in use replaces the emitter, so the pointer a is not used after this.
    ParticleEmitter* b = engine->AddEmitter("a", ParticleEmitter::New(2, layer.get()));
    EXPECT_EQ(engine->GetEmitter("a"), b);
    EXPECT_EQ(engine->GetEmitter("zzz"), nullptr);
    // A particle without an object just lives and ends.
    Particle* p = b->Fire(10, 0, 0);
    engine->Update(10);
    EXPECT_FALSE(p->IsActive());
    // TearDown still destroys the engine afterwards, so freeing it first must not get in the way
    // of that.
    engine->Free();
}

}  // namespace
