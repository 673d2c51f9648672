/*
 * Drives a sprite over a strip of eight 4x4 tiles at 10 frames a second, so 100 ms a frame, and
 * checks the tile shown, the playing state and the end events after chosen steps of time. Time
 * passes only through Update, which also sends the end event to the listener while it is still
 * running. A sequence therefore has to be added, then played, then updated before an end can be
 * seen. The last test turns to a noise filter that draws over a static image and follows its
 * position and visibility.
 */
#include <string>
#include <vector>

#include "framework/app/events.h"
#include "framework/display/noise_sprite_filter.h"
#include "framework/display/sprite.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "tests/framework/images/image_fixture.h"

namespace {

// Records every sequence end; may start another sequence in reply.
struct EndListener : EventListener {
    std::vector<std::string> ends;
    // Empty means the listener only records.
    std::string reply;
    void OnEvent(Object* source, int eventId, Object* data) override {
        auto* name = dynamic_cast<SpriteSequenceName*>(data);
        // On a wrong payload this returns from OnEvent at once, so the null pointer is not read
        // below.
        ASSERT_NE(name, nullptr);
        ends.push_back(name->text);
        // This runs inside the sprite's own Update, so the sequence changes while the sprite is
        // still ending the old one. The static_cast holds because the fixture registers the
        // listener for its sprite alone.
        if (!reply.empty()) static_cast<Sprite*>(source)->PlaySequence(reply);
    }
};

class SpriteTest : public ImagesTest {
  protected:
    void SetUp() override {
        ImagesTest::SetUp();
        // 32 by 4 pixels cut into 4x4 tiles gives tile indices 0 to 7; the sequences below stay
        // within them.
        WritePackedPng("sheet.png", 8 * 4, 4);
        sprite = Sprite::New(TileSet::New(GetTexture("sheet.png", 1), 4, 4), 10);
        AddListener(&listener, sprite.get(), kSpriteSequenceEnd);
    }
    void TearDown() override {
        RemoveListener(&listener);
        sprite->Free();
        ImagesTest::TearDown();
    }
    std::unique_ptr<Sprite> sprite;
    EndListener listener;
};

TEST(SpriteFpsTest, FrameTimeFromFps) {
    // The frame time is 1000 / fps in whole milliseconds: 3 gives 333. 3000 would come out as 0
    // and is raised to 1, while an fps of zero or less gives 0.
    const std::pair<int, int> cases[] = {{10, 100}, {0, 0},    {-5, 0},
                                         {3000, 1}, {1000, 1}, {3, 333}};
    for (auto [fps, ms] : cases) {
        auto sprite = Sprite::New(nullptr, fps);
        EXPECT_EQ(sprite->frameTime, ms) << fps;
        // The setter has to agree with the constructor for the same fps.
        sprite->SetFps(fps);
        EXPECT_EQ(sprite->frameTime, ms) << fps;
    }
    // Without a tile set the width is 0, and Draw and Update must get by without one.
    auto none = Sprite::New(nullptr, 10);
    EXPECT_EQ(none->Width(), 0.0f);
    none->Draw();
    none->Update(16);
}

TEST_F(SpriteTest, SequenceStepsOneFramePerFrameTimeThenEnds) {
    sprite->AddSequence("dig", {3, 4, 5}, false);
    sprite->PlaySequence("dig");
    // The first tile shows as soon as the sequence is played, before time has passed.
    EXPECT_EQ(sprite->CurrentTile(), 3);
    std::vector<int> tiles;
    // Six updates make 96 ms, so a frame changes on the seventh, at 112 ms, and the extra 12 ms is
    // dropped. Three frames then take 21 updates. If the rest were carried over, the end would
    // come on the 19th update, at 304 ms, and the check inside the loop would fail.
    for (int i = 1; i <= 21; ++i) {
        sprite->Update(16);
        tiles.push_back(sprite->CurrentTile());
        if (i < 21) {
            EXPECT_TRUE(listener.ends.empty()) << i;
        }
    }
    EXPECT_EQ(tiles[5], 3);
    EXPECT_EQ(tiles[6], 4);   // 7th update: 112 ms
    EXPECT_EQ(tiles[13], 5);  // 14th
    EXPECT_EQ(listener.ends, (std::vector<std::string>{"dig"}));
    EXPECT_EQ(sprite->state, Sprite::kFinished);
    EXPECT_EQ(sprite->CurrentTile(), 5);
    // A finished sequence stays finished: more time must not announce the end again.
    for (int i = 0; i < 20; ++i) sprite->Update(16);
    EXPECT_EQ(listener.ends.size(), 1u);
}

TEST_F(SpriteTest, LoopingSequenceAnnouncesEveryWrapAndRewinds) {
    // This overload takes the first and last tile, both included, so the sequence is 1, 2.
    sprite->AddSequence("walk", 1, 2, true);
    sprite->PlaySequence("walk");
    std::vector<int> tiles;
    for (int i = 0; i < 5; ++i) {
        sprite->Update(100);
        tiles.push_back(sprite->CurrentTile());
    }
    // The wraps fall on the second and fourth update, which makes two end events in five frames
    // while the sprite goes on playing.
    EXPECT_EQ(tiles, (std::vector<int>{2, 1, 2, 1, 2}));
    EXPECT_EQ(listener.ends.size(), 2u);
    EXPECT_EQ(sprite->state, Sprite::kPlaying);
}

TEST_F(SpriteTest, PlayingTheCurrentSequenceDoesNotRewind) {
    sprite->AddSequence("a", {0, 1, 2}, true);
    sprite->AddSequence("b", {6, 7}, false);
    sprite->PlaySequence("a");
    sprite->Update(100);
    // Asking for the sequence already playing changes nothing: the tile stays 1, where a restart
    // would show 0.
    sprite->PlaySequence("a");
    EXPECT_EQ(sprite->CurrentTile(), 1);
    sprite->PlaySequence("b");
    EXPECT_EQ(sprite->CurrentTile(), 6);
    EXPECT_EQ(sprite->SequencePosition(), 0);
    // Replacing the current entry: the sprite keeps the old one.
    sprite->AddSequence("b", {0}, false);
    // The old entry still runs and steps from 6 to 7; the new one would show tile 0.
    sprite->Update(100);
    EXPECT_EQ(sprite->CurrentTile(), 7);
    // An unknown name stops the sprite and clears its sequence name instead of leaving "b"
    // running.
    sprite->PlaySequence("missing");
    EXPECT_EQ(sprite->state, Sprite::kStopped);
    EXPECT_EQ(sprite->SequenceName(), "");
}

TEST_F(SpriteTest, ListenerMayStartAnotherSequenceAtTheEnd) {
    sprite->AddSequence("dig", {1}, false);
    sprite->AddSequence("digout", {5, 6}, false);
    listener.reply = "digout";
    sprite->PlaySequence("dig");
    // One frame of 100 ms ends "dig", and the listener starts "digout" before Update returns.
    // Update must not then mark the sprite finished or move it past tile 5.
    sprite->Update(100);
    EXPECT_EQ(sprite->SequenceName(), "digout");
    EXPECT_EQ(sprite->state, Sprite::kPlaying);
    EXPECT_EQ(sprite->CurrentTile(), 5);
}

TEST_F(SpriteTest, StopResumeAndPositionClamp) {
    sprite->AddSequence("s", {2, 3, 4}, false);
    sprite->PlaySequence("s");
    // Positions are held within 0 to 2 here, so 9 gives the last tile and -1 the first.
    sprite->SetSequencePosition(9);
    EXPECT_EQ(sprite->CurrentTile(), 4);
    sprite->SetSequencePosition(-1);
    EXPECT_EQ(sprite->CurrentTile(), 2);
    sprite->Update(100);
    // Stop also rewinds, back to tile 2 from wherever Update had moved.
    sprite->Stop();
    EXPECT_EQ(sprite->CurrentTile(), 2);
    EXPECT_EQ(sprite->state, Sprite::kStopped);
    sprite->Resume();
    EXPECT_EQ(sprite->state, Sprite::kPlaying);
    // An empty sequence neither crashes nor moves the tile.
    sprite->AddSequence("empty", 5, 4, false);
    // The range 5 to 4 holds no tile, so tile 2 from the sequence before it stays on show.
    sprite->PlaySequence("empty");
    sprite->Update(200);
    sprite->SetSequencePosition(1);
    EXPECT_EQ(sprite->CurrentTile(), 2);
}

TEST_F(SpriteTest, DrawsTheCurrentTile) {
    sprite->AddSequence("s", {6}, false);
    sprite->PlaySequence("s");
    // Drops what was recorded earlier, so that the count below covers this Draw alone.
    backend->ClearCalls();
    sprite->Draw();
    ASSERT_EQ(backend->Calls().size(), 1u);
    EXPECT_EQ(backend->Calls()[0].args[2], 24.0f);  // tile 6 of 4-wide tiles
    EXPECT_EQ(sprite->Width(), 4.0f);
}

using NoiseFilterTest = ImagesTest;

TEST_F(NoiseFilterTest, ScanLinesAndBandOverTheTarget) {
    const std::vector<std::uint32_t> px(32 * 64, 0xFFFFFFFFu);
    auto target = StaticImage::New(Texture::New(px, 32, 64, "portrait", false, 1));
    auto filter = NoiseSpriteFilter::New(target.get());
    filter->time = 8 * 32;  // band centre at the middle
    backend->ClearCalls();
    filter->Draw();
    int lines = 0;
    // Stays null if no rectangle was filled; it points into the recorded calls, so it is read
    // before they are cleared again.
    const DrawCall* band = nullptr;
    for (const DrawCall& c : backend->Calls()) {
        if (c.op == DrawOp::Line) ++lines;
        if (c.op == DrawOp::FillRect) band = &c;
    }
    EXPECT_EQ(lines, 33);
    ASSERT_NE(band, nullptr);
    EXPECT_FLOAT_EQ(band->args[3], 8.0f);
    EXPECT_EQ(band->r + band->g + band->b, 0);
    EXPECT_FLOAT_EQ(band->alpha, 0.75f);
    target->position.Set(3, 4);
    target->visible = false;
    // The filter takes the target's position and visibility during Update.
    filter->Update(16);
    EXPECT_EQ(filter->position.x, 3);
    EXPECT_FALSE(filter->visible);
    // A target without an image: one line, no band, no division by zero.
    auto empty = StaticImage::New(nullptr);
    auto onEmpty = NoiseSpriteFilter::New(empty.get());
    backend->ClearCalls();
    onEmpty->Draw();
    EXPECT_EQ(backend->Calls().size(), 1u);
    target->Free();
}

}  // namespace
