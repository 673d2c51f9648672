// The character roulette and the profile card, driven through the stage's
// tween engine on the headless backend with the real images.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "framework/text/font.h"
#include "game/data/char_roster.h"
#include "game/data/content_lock.h"
#include "game/data/game_globals.h"
#include "platform/headless/headless_backend.h"
#include "screens/select/char_roulette.h"
#include "screens/select/profile_card.h"
#include "tests/support/fresh_globals.h"

namespace {

// Exercises two tween-driven widgets: a wheel of five face slots that steps through the roster,
// and a card that slides in and out sideways. The fixture owns the tween engine and hands its
// address to the widgets, so nothing moves until Run pushes engine and widget forward in fixed
// steps. The tests then read the result back from slots, positions, tweens, labels and the
// backend's recorded draw calls. Each test frees its widgets at its end, while the engine they
// were given still exists.
constexpr int kTickMs = 16;
// The delay and the movement of one scroll.
constexpr int kScrollWholeMs = CharRoulette::kScrollDelayMs + CharRoulette::kScrollMs;

class SelectWidgetTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so the engine goes first and the fresh globals last.
    FreshGameGlobals fresh;
    HeadlessBackend backend;
    TweenEngine engine;

    void SetUp() override {
        // The image mode and the data folder are set before the fonts load, so that loading
        // already runs with both in place.
        usePackedImages = true;
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        LoadGlobalFonts();
        InitCharProfiles();
        playerStats = std::make_unique<PlayerStats>();
        engine.New("TWEEN_ENGINE");
    }
    void TearDown() override {
        engine.Free();
        // One test puts a lock on entry 1; it is cleared here so that it does not outlive that
        // test.
        GetCharProfile(1)->lock.reset();
        FreshGameGlobals::Reset();
        usePackedImages = false;
    }
    // Rounds up to whole ticks: 150 ms becomes 10 ticks, which is 160 ms. The engine goes first in
    // each tick, so the widget updates with its tweens already advanced.
    void Run(GDO& widget, int ms) {
        for (int t = 0; t < ms; t += kTickMs) {
            engine.Update(kTickMs);
            widget.Update(kTickMs);
        }
    }
    std::unique_ptr<CharRoulette> MakeRoulette(int player, float x = 0, float y = 60) {
        auto roulette = std::make_unique<CharRoulette>();
        roulette->New(player, x, y, &engine);
        return roulette;
    }
    // The roster entry whose face slot k shows.
    static int EntryInSlot(const CharRoulette& roulette, int k) {
        // Compares texture pointers and takes the first match, so it relies on no two roster
        // entries sharing a face texture. -1 means the slot shows none of the faces.
        for (int e = 0; e < CharProfileCount(); ++e)
            if (roulette.Slot(k)->texture == roulette.faces[static_cast<size_t>(e)]) return e;
        return -1;
    }
    static bool SlotShowsLock(const CharRoulette& roulette, int k) {
        return roulette.Slot(k)->GetChildByName("LOCK")->visible;
    }
};

}  // namespace

TEST_F(SelectWidgetTest, RouletteShowsFiveFacesAroundTheCurrentEntry) {
    auto roulette = MakeRoulette(0);
    ASSERT_EQ(CharProfileCount(), 3);
    EXPECT_EQ(roulette->name, "PLAYER_ROULETTE_0");
    // Slot 2 is the centre, at y 0, and slot k shows entry (index + k - 2) modulo 3. With index 0,
    // slot 0 gives -2, which wraps to entry 1.
    const int aroundFirst[] = {1, 2, 0, 1, 2};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(EntryInSlot(*roulette, k), aroundFirst[k]) << k;
        EXPECT_EQ(roulette->Slot(k)->position.y, 64.0f * k - 128) << k;
        EXPECT_FALSE(SlotShowsLock(*roulette, k));
    }
    // An index past the end wraps as well: 5 modulo 3 is entry 2.
    roulette->RefreshLocks(5);
    EXPECT_EQ(roulette->GetIndex(), 2);
    const int aroundLast[] = {0, 1, 2, 0, 1};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(EntryInSlot(*roulette, k), aroundLast[k]) << k;
    EXPECT_EQ(roulette->CurrentPortrait(), GetTexture("thief/portrait.png", 1));
    // FaceAt counts from the current entry, not from the roster's start: 2 + 1 wraps to entry 0.
    EXPECT_EQ(roulette->FaceAt(1), GetTexture("jill/face.png", 1));
    roulette->Free();
}

TEST_F(SelectWidgetTest, AScrollMovesOneEntryRefusesMovesUntilItEndsThenSnapsBack) {
    auto roulette = MakeRoulette(1, 55, 60);
    roulette->RefreshLocks(2);
    ASSERT_TRUE(roulette->NextCharacter());
    // The index changes at once, wrapping from 2 to 0, although the picture lags behind until the
    // scroll is over.
    EXPECT_EQ(roulette->GetIndex(), 0);
    // The faces stay until the scroll ends; the wheel moves up after the delay.
    EXPECT_EQ(EntryInSlot(*roulette, 2), 2);
    // Stops in the middle of the movement, where the wheel has left y 60 but not yet covered a
    // full slot of 64. Moves in either direction must be refused here, or the index would run
    // ahead of the faces.
    Run(*roulette, CharRoulette::kScrollDelayMs + 100);
    EXPECT_LT(roulette->position.y, 60);
    EXPECT_GT(roulette->position.y, 60 - 64);
    EXPECT_FALSE(roulette->NextCharacter());
    EXPECT_FALSE(roulette->PreviousCharacter());
    Run(*roulette, kScrollWholeMs);
    // The wheel jumps back to its base position and the faces shift by one slot instead, so
    // repeated scrolls never carry it away.
    EXPECT_EQ(roulette->position.y, 60);
    EXPECT_EQ(EntryInSlot(*roulette, 2), 0);
    EXPECT_EQ(EntryInSlot(*roulette, 1), 2);

    ASSERT_TRUE(roulette->PreviousCharacter());
    EXPECT_EQ(roulette->GetIndex(), 2);
    Run(*roulette, CharRoulette::kScrollDelayMs + 100);
    EXPECT_GT(roulette->position.y, 60);
    Run(*roulette, kScrollWholeMs);
    EXPECT_EQ(roulette->position.y, 60);
    EXPECT_EQ(EntryInSlot(*roulette, 2), 2);
    roulette->Free();
}

TEST_F(SelectWidgetTest, LockingInChangesOnlyWhatDiffersAndStopsTheWheel) {
    auto roulette = MakeRoulette(0);
    // The return value tells whether the state changed, so asking for the state already held gives
    // false.
    EXPECT_FALSE(roulette->SetSelectionLocked(false));
    EXPECT_TRUE(roulette->SetSelectionLocked(true));
    EXPECT_FALSE(roulette->SetSelectionLocked(true));
    EXPECT_FALSE(roulette->NextCharacter());
    EXPECT_FALSE(roulette->PreviousCharacter());
    EXPECT_EQ(roulette->GetIndex(), 0);
    EXPECT_TRUE(roulette->SetSelectionLocked(false));
    EXPECT_TRUE(roulette->NextCharacter());
    roulette->Free();
}

TEST_F(SelectWidgetTest, ALockedRosterEntryShowsChainsAndCannotBeLockedIn) {
    GetCharProfile(1)->lock = std::make_unique<ContentLock>(kLockNotImplemented);
    auto roulette = MakeRoulette(0);
    // Entry 1 stands in slots 0 and 3 around entry 0.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(SlotShowsLock(*roulette, k), k == 0 || k == 3) << k;
    EXPECT_EQ(roulette->CurrentLockPanel(), nullptr);
    EXPECT_TRUE(roulette->IsEntryLocked(1));
    // Negative entries wrap too: -2 stands for entry 1, the locked one.
    EXPECT_TRUE(roulette->IsEntryLocked(-2));
    EXPECT_FALSE(roulette->IsEntryLocked(2));

    roulette->RefreshLocks(1);
    Panel* panel = roulette->CurrentLockPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(SlotShowsLock(*roulette, 2));
    EXPECT_FALSE(roulette->SetSelectionLocked(true));
    EXPECT_FALSE(roulette->IsSelectionLocked());

    // The panel is lent to the scene and taken back, by its roulette only.
    std::unique_ptr<Panel> lent = roulette->LendCurrentLockPanel();
    ASSERT_EQ(lent.get(), panel);
    // While the panel is lent out the roulette still reports it as current, but a second loan
    // gives null, so there is one owner at a time.
    EXPECT_EQ(roulette->CurrentLockPanel(), panel);
    EXPECT_EQ(roulette->LendCurrentLockPanel(), nullptr);
    auto other = MakeRoulette(1);
    // A refusal leaves the pointer with the caller, which is why the right roulette can still take
    // it on the next line; success empties it.
    EXPECT_FALSE(other->ReturnLockPanel(lent));
    EXPECT_TRUE(roulette->ReturnLockPanel(lent));
    EXPECT_EQ(lent, nullptr);
    other->Free();
    roulette->Free();
}

TEST_F(SelectWidgetTest, BothRoulettesOnOneEntryFreeTheirSharedTexturesSafely) {
    auto first = MakeRoulette(0);
    auto second = MakeRoulette(1);
    ASSERT_EQ(first->FaceAt(0), second->FaceAt(0));
    // Holding this pointer keeps the old texture object alive, so the new one below cannot reuse
    // its address and the comparison means something.
    const TexturePtr face = first->FaceAt(0);
    first->Free();
    second->Free();
    first.reset();
    second.reset();
    // The texture object outlives both; the next request loads the image afresh.
    EXPECT_FALSE(face->GetImage());
    const TexturePtr again = GetTexture("jill/face.png", 1);
    EXPECT_NE(again, face);
    EXPECT_TRUE(again->GetImage());
    EXPECT_EQ(ListenerEntryCount(), 0);
}

TEST_F(SelectWidgetTest, ProfileCardSlidesInAndOutFromItsScreenEdge) {
    ProfileCard card;
    card.New(&engine, "P2_CARD", 5);
    EXPECT_EQ(card.RestX(), 220);
    EXPECT_FALSE(card.visible);
    card.SlideOut();  // hidden: nothing
    EXPECT_FALSE(card.outTween->IsRunning());

    card.SlideIn();
    EXPECT_TRUE(card.visible);
    Run(card, 150);
    // 160 ms have passed here and 208 ms follow. Had this call restarted the slide, the tween
    // would still be running at the check below.
    card.SlideIn();  // already sliding in: nothing
    Run(card, 200);
    EXPECT_FALSE(card.inTween->IsRunning());
    EXPECT_EQ(card.position.x, 220);

    card.SlideOut();
    Run(card, 320);
    EXPECT_FALSE(card.visible);
    EXPECT_EQ(card.position.x, 220 + ProfileCard::kWidth);
    card.Free();
}

TEST_F(SelectWidgetTest, ASlideInHalfwayThroughASlideOutTakesOverFromThere) {
    ProfileCard card;
    card.New(&engine, "P1_CARD", -1);
    EXPECT_EQ(card.RestX(), -220);
    card.SlideIn();
    Run(card, 320);
    card.SlideOut();
    Run(card, 144);
    const float halfway = card.outTween->GetValue();
    ASSERT_GT(halfway, 0.3f);
    ASSERT_LT(halfway, 0.7f);
    card.SlideIn();
    // The new slide starts from the value the other one had reached, so the card does not jump to
    // an end position first.
    EXPECT_EQ(card.inTween->startValue, halfway);
    EXPECT_FALSE(card.outTween->IsRunning());
    // Checked tick by tick because the interrupted slide out would have ended within this span,
    // about 176 ms in, and hidden the card if it were still active.
    for (int t = 0; t < 288; t += kTickMs) {
        Run(card, kTickMs);
        EXPECT_TRUE(card.visible) << t;
    }
    EXPECT_TRUE(card.inTween->IsRunning());
    Run(card, 32);
    EXPECT_FALSE(card.inTween->IsRunning());
    EXPECT_TRUE(card.visible);
    EXPECT_EQ(card.position.x, -220);
    card.Free();
}

TEST_F(SelectWidgetTest, ProfileCardFieldsShowTheProfileOrQuestionMarks) {
    ProfileCard card;
    card.New(&engine, "P1_CARD", -1);
    auto field = [&](const char* name) {
        return dynamic_cast<Label*>(card.content->GetChildByName(name))->GetText();
    };
    EXPECT_EQ(field("CHAR_NAME"), "<UNKNOWN>");
    const CharProfile* capn = GetCharProfile(1);
    card.ShowProfile(capn);
    EXPECT_EQ(field("CHAR_NAME"), capn->GetName());
    EXPECT_EQ(field("CHAR_NICKNAMES"), capn->GetNicknames());
    EXPECT_EQ(field("CHAR_JOB"), capn->GetJob());
    EXPECT_EQ(field("CHAR_BIO"), capn->GetBio());
    card.ShowProfile(nullptr);
    for (const char* name : {"CHAR_NAME", "CHAR_NICKNAMES", "CHAR_JOB", "CHAR_BIO"})
        EXPECT_EQ(field(name), "???????????") << name;
    card.Free();
}

// Each field's text is drawn in yellow, whatever its number of lines; the
// other fields are emptied so every glyph of the record belongs to it.
TEST_F(SelectWidgetTest, EachProfileCardFieldIsDrawnInYellow) {
    ProfileCard card;
    card.New(&engine, "P1_CARD", -1);
    card.SlideIn();
    Run(card, 320);
    const char* const fields[] = {"CHAR_NAME", "CHAR_NICKNAMES", "CHAR_JOB", "CHAR_BIO"};
    for (const char* shown : fields) {
        SCOPED_TRACE(shown);
        // Fills all four fields again, since the previous round emptied three of them.
        card.ShowProfile(GetCharProfile(1));
        // Comparing the pointers is enough, as both come from the same array.
        for (const char* other : fields)
            if (other != shown)
                dynamic_cast<Label*>(card.content->GetChildByName(other))->SetText("");
        // Cleared just before rendering, so the record holds the calls of this one Render.
        backend.ClearCalls();
        PushTransform();
        TranslateTransform(640, 360);
        card.Render();
        PopTransform();
        int glyphs = 0;
        for (const DrawCall& c : backend.Calls()) {
            // Glyphs are recognised as regions cut from the font's first page image; the card's
            // other drawing is skipped.
            if (c.op != DrawOp::ImageRegionTransformed || c.image != upheavalFont->pages[0]->image)
                continue;
            ++glyphs;
            EXPECT_EQ(c.r, 255);
            EXPECT_EQ(c.g, 220);
            EXPECT_EQ(c.b, 0);
        }
        // Without this, a field that drew nothing would pass, because the colour checks would
        // never run.
        EXPECT_GT(glyphs, 0);
    }
    card.Free();
}
