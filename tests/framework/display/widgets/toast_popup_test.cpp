#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/events.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/display/widgets/press_any_key_warning.h"
#include "framework/display/widgets/toast_popup.h"
#include "framework/text/label.h"
#include "framework/text/label_variants.h"
#include "framework/tween/tween.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

namespace {

// Records the events of one source.
class EventLog : public EventListener {
  public:
    std::vector<int> ids;
    void OnEvent(Object* source, int eventId, Object* data) override { ids.push_back(eventId); }
};

// A content that notices being updated, freed and destroyed.
class Probe : public RectangleGDO {
  public:
    bool* freed = nullptr;
    bool* destroyed = nullptr;
    int updates = 0;
    ~Probe() override {
        if (destroyed) *destroyed = true;
    }
    void Update(int ms) override { ++updates; }
    void Free() override {
        if (freed) *freed = true;
        RectangleGDO::Free();
    }
};

std::unique_ptr<GDO> MakeProbe(bool* freed = nullptr, bool* destroyed = nullptr) {
    auto p = std::make_unique<Probe>();
    p->New(32, 32, false);
    p->freed = freed;
    p->destroyed = destroyed;
    return p;
}

class ToastTest : public ::testing::Test {
  protected:
    FreshGlobals fresh;
    HeadlessBackend backend;
    ToastPopup toast;

    void SetUp() override { toast.New("PLAYER 1"); }
    void TearDown() override { toast.Free(); }
    // 16 ms ticks while the toast is visible (bounded); returns the count.
    int TicksUntilHidden() {
        int ticks = 0;
        while (toast.visible && ticks < 1000) {
            toast.Update(16);
            ++ticks;
        }
        return ticks;
    }
};

}  // namespace

TEST_F(ToastTest, StartsHiddenWithTheTitleLine) {
    EXPECT_FALSE(toast.visible);
    EXPECT_EQ(toast.width, 200.0f);
    EXPECT_EQ(toast.height, 48.0f);
    EXPECT_EQ(toast.tint.r, 64);
    ASSERT_NE(toast.titleLabel, nullptr);
    EXPECT_EQ(toast.titleLabel->GetText(), "PLAYER 1");
    EXPECT_EQ(toast.titleLabel->position.y, -14.0f);
    EXPECT_EQ(toast.titleLabel->fitMode, 1);
    EXPECT_EQ(toast.titleLabel->hAlign, -1);
}

TEST_F(ToastTest, SlidesInHoldsFourSecondsAndSlidesOut) {
    EventLog log;
    AddListener(&log, &toast.tween, kAnyEventId);
    toast.ShowContent(MakeProbe());
    EXPECT_TRUE(toast.visible);
    ASSERT_NE(toast.content, nullptr);
    EXPECT_EQ(toast.content->parent, &toast);
    EXPECT_EQ(toast.content->position.y, 6.0f);

    // The slide-in: the box rises from below the bottom edge to rest on it.
    toast.Update(16);
    EXPECT_EQ(toast.position.y, 204.0f);
    // A steady slide: after 160 ms the box has come 160 / 300 of the 48 pixels.
    for (int i = 0; i < 9; ++i) toast.Update(16);
    EXPECT_FLOAT_EQ(toast.tween.GetValue(), 24.0f - 48.0f * 160.0f / 300.0f);
    int tick = 10;
    while (toast.holdTime == 0 && tick < 100) {
        toast.Update(16);
        ++tick;
    }
    EXPECT_EQ(tick, 19);  // 304 ms: the pass has ended and turned
    EXPECT_EQ(toast.holdTime, 4000 - 16);
    EXPECT_FALSE(toast.tween.IsRunning());
    toast.Update(16);
    ++tick;
    EXPECT_EQ(toast.position.y, 156.0f);

    // The hold ends on tick 268 and the slide back starts.
    for (; tick < 267; ++tick) toast.Update(16);
    EXPECT_FALSE(toast.tween.IsRunning());
    EXPECT_EQ(toast.holdTime, 16);
    toast.Update(16);
    ++tick;
    EXPECT_TRUE(toast.tween.IsRunning());
    EXPECT_EQ(toast.holdTime, 0);

    const int more = TicksUntilHidden();
    EXPECT_EQ(tick + more, 287);  // about 4.6 s after it appeared
    EXPECT_FLOAT_EQ(toast.tween.GetValue(), 24.0f);
    // Hidden: the content left the children but is still the toast's.
    ASSERT_NE(toast.content, nullptr);
    EXPECT_EQ(toast.content->parent, nullptr);
    EXPECT_EQ(toast.ChildCount(), 1);

    // Started, turned, ended; paused for the hold, started again, stopped, ended.
    EXPECT_EQ(log.ids, (std::vector<int>{300, 400, 300, 200, 600, 300, 100, 600}));
}

TEST_F(ToastTest, ShowingAgainWhileHoldingReplacesTheContentAndSlidesInAgain) {
    bool firstFreed = false, firstGone = false;
    toast.ShowContent(MakeProbe(&firstFreed, &firstGone));
    for (int i = 0; i < 40; ++i) toast.Update(16);
    ASSERT_GT(toast.holdTime, 0);

    toast.ShowContent(MakeProbe());
    // Detached and dropped, never freed: its textures may be shared.
    EXPECT_FALSE(firstFreed);
    EXPECT_TRUE(firstGone);
    EXPECT_EQ(toast.ChildCount(), 2);  // the title and the new content
    EXPECT_EQ(toast.content->parent, &toast);
    EXPECT_TRUE(toast.tween.IsRunning());
    toast.Update(16);
    EXPECT_EQ(toast.position.y, 204.0f);  // from below the screen again
    EXPECT_EQ(TicksUntilHidden() + 1, 19 + 250 + 18);
}

TEST_F(ToastTest, ShowingAfterTheSlideOutReplacesTheKeptContent) {
    bool firstFreed = false, firstGone = false;
    toast.ShowContent(MakeProbe(&firstFreed, &firstGone));
    TicksUntilHidden();
    EXPECT_FALSE(firstGone);  // kept off the child list
    toast.ShowContent(MakeProbe());
    EXPECT_FALSE(firstFreed);
    EXPECT_TRUE(firstGone);
    EXPECT_EQ(toast.ChildCount(), 2);
}

TEST_F(ToastTest, WithoutContentItStillSlides) {
    toast.ShowContent(nullptr);
    EXPECT_TRUE(toast.visible);
    EXPECT_EQ(toast.content, nullptr);
    EXPECT_EQ(TicksUntilHidden(), 287);
    EXPECT_EQ(toast.ChildCount(), 1);
}

TEST_F(ToastTest, DoesNotUpdateItsChildrenAndSetActiveHides) {
    toast.ShowContent(MakeProbe());
    for (int i = 0; i < 40; ++i) toast.Update(16);
    EXPECT_EQ(static_cast<Probe*>(toast.content)->updates, 0);
    toast.SetActive(true);
    EXPECT_TRUE(toast.visible);
    toast.SetActive(false);
    EXPECT_FALSE(toast.enabled);
    EXPECT_FALSE(toast.visible);
}

TEST_F(ToastTest, FreeRemovesItsListenerEntry) {
    const int before = ListenerEntryCount();
    {
        ToastPopup other;
        other.New("PLAYER 2");
        EXPECT_EQ(ListenerEntryCount(), before + 1);
        other.Free();
        EXPECT_EQ(ListenerEntryCount(), before);
    }
    {
        // Dropped without Free: the entry must not outlive the toast.
        ToastPopup other;
        other.New("PLAYER 2");
    }
    EXPECT_EQ(ListenerEntryCount(), before);
}

TEST(PressAnyKeyWarningTest, FramedBoxWithBlinkingText) {
    HeadlessBackend backend;
    PressAnyKeyWarning warning;
    warning.New();
    EXPECT_EQ(warning.width, 230.0f);
    EXPECT_EQ(warning.height, 50.0f);
    EXPECT_FALSE(warning.outlineOnly);
    ASSERT_EQ(warning.ChildCount(), 2);
    auto* inner = dynamic_cast<RectangleGDO*>(warning.GetChild(0));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->width, 222.0f);
    EXPECT_EQ(inner->tint.r, 0);
    ASSERT_EQ(warning.GetChild(1), warning.label);
    EXPECT_EQ(warning.label->GetText(), "PRESS ANY KEY");
    EXPECT_EQ(warning.label->period, 250);
    EXPECT_EQ(warning.label->fitMode, 2);
    EXPECT_EQ(warning.label->boxSize.x, 220.0f);

    // The label blinks through the warning's own update: shown 125 ms of every 250.
    std::vector<bool> shown;
    for (int i = 0; i < 6; ++i) {
        warning.Update(50);
        shown.push_back(warning.label->visible);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, true}));
    warning.Free();
}
