/*
 * Checks the easing curves against hand-worked values through one call, Ease(t, b, c, d): elapsed
 * time, start value, change and duration. EveryEase supplies the table that the start, middle and
 * end test and the zero duration test both walk; the other tests probe single curves. Elastic
 * eases carry state, a period chosen from the first duration they see, so the order of calls on
 * one object matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/tween/bounce_eases.h"
#include "framework/tween/eases.h"
#include "framework/tween/elastic_eases.h"

namespace {

struct EaseCase {
    std::string name;
    std::shared_ptr<EaseFunction> ease;
    float atStart, atHalf, atEnd;  // b = 10, c = 20, d = 100
};

// Builds new objects on each call, so no elastic ease brings along a period from another test.
std::vector<EaseCase> EveryEase() {
    return {
        {"linear", std::make_shared<LinearEase>(), 10.0f, 20.0f, 30.0f},
        {"cubicIn", std::make_shared<CubicEaseIn>(), 10.0f, 12.5f, 30.0f},
        {"cubicOut", std::make_shared<CubicEaseOut>(), 10.0f, 27.5f, 30.0f},
        {"cubicInOut", std::make_shared<CubicEaseInOut>(), 10.0f, 20.0f, 30.0f},
        {"quadraticInOut", std::make_shared<QuadraticEaseInOut>(), 10.0f, 20.0f, 30.0f},
        {"sineInOut", std::make_shared<SineEaseInOut>(), 10.0f, 20.0f, 30.0f},
        // Half way the ball sits on its first bounce: 7.5625 * 0.0454545^2 + 0.75.
        {"bounceOut", std::make_shared<BounceEaseOut>(), 10.0f, 25.3125f, 30.0f},
        {"bounceIn", std::make_shared<BounceEaseIn>(), 10.0f, 14.6875f, 30.0f},
        {"bounceInOut", std::make_shared<BounceEaseInOut>(), 10.0f, 20.0f, 30.0f},
        // Period 30, s = 7.5: sin(510 degrees) = 0.5, times 2^-5.
        {"elasticOut", std::make_shared<ElasticEaseOut>(), 10.0f, 30.3125f, 30.0f},
        // Period 45, s = 11.25: sin(-90 degrees) = -1 at the middle.
        {"elasticInOut", std::make_shared<ElasticEaseInOut>(), 10.0f, 20.0f, 30.0f},
    };
}

TEST(Ease, StartMiddleAndEnd) {
    for (const EaseCase& e : EveryEase()) {
        SCOPED_TRACE(e.name);
        // These three calls share d = 100, so the period an elastic ease keeps fits all of them.
        EXPECT_NEAR(e.ease->Ease(0.0f, 10.0f, 20.0f, 100.0f), e.atStart, 1e-4f);
        EXPECT_NEAR(e.ease->Ease(50.0f, 10.0f, 20.0f, 100.0f), e.atHalf, 1e-4f);
        EXPECT_NEAR(e.ease->Ease(100.0f, 10.0f, 20.0f, 100.0f), e.atEnd, 1e-4f);
    }
}

TEST(Ease, InteriorValues) {
    // A quarter of the way in, the cubic has covered 0.25^3 = 0.015625 of the change of 20, which
    // is 0.3125.
    EXPECT_NEAR(CubicEaseIn().Ease(25.0f, 10.0f, 20.0f, 100.0f), 10.3125f, 1e-5f);
    EXPECT_NEAR(CubicEaseOut().Ease(75.0f, 10.0f, 20.0f, 100.0f), 29.6875f, 1e-5f);
    EXPECT_NEAR(QuadraticEaseInOut().Ease(25.0f, 10.0f, 20.0f, 100.0f), 12.5f, 1e-5f);
    EXPECT_NEAR(QuadraticEaseInOut().Ease(75.0f, 10.0f, 20.0f, 100.0f), 27.5f, 1e-5f);
    EXPECT_NEAR(SineEaseInOut().Ease(25.0f, 10.0f, 20.0f, 100.0f), 12.928932f, 1e-4f);
    // u = 0.2 is still on the first arc: 7.5625 * 0.2^2 * 20 = 6.05.
    EXPECT_NEAR(BounceEaseOut().Ease(20.0f, 10.0f, 20.0f, 100.0f), 16.05f, 1e-4f);
    // Third bounce: u = 0.85, centre 0.8181818.
    EXPECT_NEAR(BounceEaseOut().Ease(85.0f, 0.0f, 1.0f, 100.0f),
                7.5625f * 0.0318182f * 0.0318182f + 0.9375f, 1e-5f);
    // A negative change runs the other way.
    EXPECT_NEAR(LinearEase().Ease(75.0f, 24.0f, -48.0f, 300.0f), 12.0f, 1e-5f);
}

TEST(Ease, BounceEndsOnlyNearTheEnd) {
    // The seven-digit breakpoints leave the end a hair above b + c.
    float end = BounceEaseOut().Ease(1.0f, 0.0f, 1000.0f, 1.0f);
    EXPECT_NEAR(end, 1000.0f * (7.5625f * 0.0454546f * 0.0454546f + 0.984375f), 1e-3f);
}

TEST(Ease, ElasticHitsBothEndsExactly) {
    ElasticEaseOut out;
    EXPECT_EQ(out.Ease(0.0f, 3.5f, 7.25f, 300.0f), 3.5f);
    // At t = d the decaying wave is still 7.25 * 0.5 * 2^-10, about 0.0035, so an exact match
    // needs the end value returned without it.
    EXPECT_EQ(out.Ease(300.0f, 3.5f, 7.25f, 300.0f), 3.5f + 7.25f);
    ElasticEaseInOut inOut;
    EXPECT_EQ(inOut.Ease(0.0f, 3.5f, 7.25f, 300.0f), 3.5f);
    EXPECT_EQ(inOut.Ease(300.0f, 3.5f, 7.25f, 300.0f), 3.5f + 7.25f);
    // The base class itself gives 0 here, not even b = 3.5.
    EXPECT_EQ(ElasticEaseBase().Ease(10.0f, 3.5f, 7.25f, 300.0f), 0.0f);
}

TEST(Ease, ElasticKeepsThePeriodOfItsFirstDuration) {
    ElasticEaseOut shared;
    shared.Ease(10.0f, 0.0f, 1.0f, 100.0f);
    EXPECT_FLOAT_EQ(shared.period, 30.0f);
    // With the kept period of 30 the sine at t = 70 is 0.5, giving about 1.044; the fresh ease's
    // period of 60 makes it -0.5, giving about 0.956. Sharing one elastic ease between tweens of
    // different durations therefore changes the later curve.
    float sharedValue = shared.Ease(70.0f, 0.0f, 1.0f, 200.0f);
    EXPECT_FLOAT_EQ(shared.period, 30.0f);

    ElasticEaseOut fresh;
    float freshValue = fresh.Ease(70.0f, 0.0f, 1.0f, 200.0f);
    EXPECT_FLOAT_EQ(fresh.period, 60.0f);
    EXPECT_NE(sharedValue, freshValue);

    ElasticEaseInOut inOut;
    inOut.Ease(10.0f, 0.0f, 1.0f, 100.0f);
    EXPECT_FLOAT_EQ(inOut.period, 45.0f);
}

TEST(Ease, ZeroDurationGivesTheEndNotNaN) {
    for (const EaseCase& e : EveryEase()) {
        SCOPED_TRACE(e.name);
        // t / d would divide by zero here; the expected answer is the finished value, b + c = 30.
        float v = e.ease->Ease(5.0f, 10.0f, 20.0f, 0.0f);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_FLOAT_EQ(v, 30.0f);
    }
    // An elastic ease asked first with no duration keeps its period unchosen.
    ElasticEaseOut out;
    out.Ease(5.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(out.period, 0.0f);
}

}  // namespace
