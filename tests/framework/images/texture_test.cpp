/*
 * Follows textures from loading, through lookup in a shared registry, to Free, then checks the
 * static images that draw them. The registry finds a texture by id, or by path and frame count
 * together, and keeps it after the caller's pointer is gone. Free takes the texture out of the
 * registry and releases its backend image, but the object lives on for those still holding it.
 * Image tests clear the recorded draw calls just before drawing, so that what they count is their
 * own.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "framework/display/packed_image.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "framework/display/widgets/static_image_with_tween.h"
#include "framework/tween/eases.h"
#include "tests/framework/images/image_fixture.h"

namespace {

using TextureTest = ImagesTest;

int CountOps(const HeadlessBackend& b, DrawOp op) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const DrawCall& c : b.Calls()) n += c.op == op;
    return n;
}

TEST_F(TextureTest, MissingFileGivesRegisteredTextureWithoutImage) {
    // Counts are compared with this value, so the test does not depend on an empty registry.
    const int before = RegisteredTextureCount();
    // Frame counts of zero or less are stored as 1.
    for (int frames : {0, -3, 1}) {
        TexturePtr t = Texture::New("nothing.png", frames);
        EXPECT_FALSE(t->image);
        EXPECT_EQ(t->FrameCount(), 1);
        EXPECT_EQ(t->GetPath(), "nothing.png");
        EXPECT_TRUE(t->isNew);
        EXPECT_EQ(FindTexture(t->id), t);
    }
    // Texture::New makes a new entry on each call, even for the same path, and the entries outlive
    // the loop's pointers.
    EXPECT_EQ(RegisteredTextureCount(), before + 3);
}

TEST_F(TextureTest, GetTextureSharesByPathAndExactFrameCount) {
    WritePackedPng("strip.png", 8, 2);
    TexturePtr a = GetTexture("strip.png", 1);
    ASSERT_TRUE(a->image);
    EXPECT_EQ(GetTexture("strip.png", 1), a);
    // The path alone is not enough for sharing: four frames of an 8 pixel strip, 2 wide each, need
    // a texture of their own.
    TexturePtr four = GetTexture("strip.png", 4);
    EXPECT_NE(four, a);
    EXPECT_EQ(ImageFrameWidth(four->image), 2);
    EXPECT_EQ(GetTexture("strip.png", 4), four);
    // Frame count 0 is stored as 1, so asking for 0 never finds one.
    TexturePtr z1 = GetTexture("strip.png", 0);
    TexturePtr z2 = GetTexture("strip.png", 0);
    EXPECT_NE(z1, z2);
    EXPECT_NE(z1, a);
}

TEST_F(TextureTest, IdsCountUpAndAreNeverReused) {
    TexturePtr a = Texture::New("a.png");
    TexturePtr b = Texture::New("b.png");
    EXPECT_EQ(b->id, a->id + 1);
    // Free removes the registration only; a and b still point to live objects, so their ids can be
    // read below.
    a->Free();
    b->Free();
    EXPECT_FALSE(FindTexture(a->id));
    // Both earlier textures are gone from the registry by now, yet the next id still lies above
    // theirs.
    EXPECT_GT(Texture::New("c.png")->id, b->id);
    // The id was already removed by Free, so there is nothing left to unregister.
    EXPECT_FALSE(UnregisterTexture(a->id));
}

TEST_F(TextureTest, FreeIsSafeForEveryHolderAndLaterLoadsAreFresh) {
    WritePackedPng("shared.png", 4, 4);
    TexturePtr t = GetTexture("shared.png", 1);
    auto first = StaticImage::New(t);
    auto second = StaticImage::New(GetTexture("shared.png", 1));
    // Taken while both images share one texture, so one Free must lower it by exactly one.
    const int live = backend->LiveImageCount();
    first->Free();
    EXPECT_FALSE(t->image);
    EXPECT_FALSE(FindTexture(t->id));
    EXPECT_EQ(backend->LiveImageCount(), live - 1);
    // The second holder still has a valid texture object, now without image.
    EXPECT_EQ(second->Width(), 0.0f);
    // The image is already gone, so these two calls must not release it a second time.
    second->Free();
    t->Free();
    EXPECT_EQ(backend->LiveImageCount(), live - 1);
    // The freed texture is no longer registered, so the same path loads a new object with an
    // image.
    TexturePtr again = GetTexture("shared.png", 1);
    EXPECT_NE(again, t);
    EXPECT_TRUE(again->image);
}

TEST_F(TextureTest, PersistentTextureIgnoresFree) {
    WritePackedPng("keep.png", 2, 2);
    // The last argument makes the texture persistent, and Free then leaves both image and
    // registration alone.
    TexturePtr t = Texture::New("keep.png", 1, true);
    t->Free();
    EXPECT_TRUE(t->image);
    EXPECT_EQ(FindTexture(t->id), t);
}

TEST_F(TextureTest, FromPixelsFillsTheLeftOfAStripSurface) {
    // Each value holds alpha in its top byte, then red, green and blue: an opaque red pixel and a
    // half transparent white one. The surface stores red first, so byte 0 is the first pixel's red
    // and byte 7 the second pixel's alpha.
    const std::vector<std::uint32_t> px = {0xFFFF0000u, 0x80FFFFFFu};
    TexturePtr t = Texture::New(px, 2, 1, "font0", false, 2);
    // The name is wrapped in colons to form the path.
    EXPECT_EQ(t->GetPath(), ":font0:");
    ASSERT_TRUE(t->image);
    EXPECT_EQ(t->FrameCount(), 2);
    EXPECT_EQ(ImageFrameWidth(t->image), 2);
    const auto* rgba = backend->SurfaceRGBA(backend->SurfaceOf(t->image));
    ASSERT_NE(rgba, nullptr);
    // Two frames of 2x1 pixels make a surface of 4 pixels at 4 bytes each, though only one frame
    // of pixels was passed.
    ASSERT_EQ(rgba->size(), 4u * 4u);
    EXPECT_EQ((*rgba)[0], 255);
    EXPECT_EQ((*rgba)[7], 0x80);
    EXPECT_EQ((*rgba)[15], 0);  // the second frame stays blank
    // The bare name is not its path.
    TexturePtr other = GetTexture("font0", 2);
    EXPECT_NE(other, t);
    // Too few pixels for the area: the surface stays blank, nothing is read past the end.
    TexturePtr shortOne =
        Texture::New(std::vector<std::uint32_t>(3, 0xFFFFFFFFu), 2, 2, "s", false, 1);
    ASSERT_TRUE(shortOne->image);
    EXPECT_EQ((*backend->SurfaceRGBA(backend->SurfaceOf(shortOne->image)))[3], 0);
    // An area without width gives a texture without an image.
    EXPECT_FALSE(Texture::New(px, 0, 1, "empty", false, 1)->image);
}

TEST_F(TextureTest, WarmUpDrawsEachNewTextureOnceFramesInOrder) {
    WritePackedPng("warm.png", 6, 2);
    TexturePtr t = Texture::New("warm.png", 3);
    // It has no image to draw, so warming up leaves it marked as new.
    TexturePtr none = Texture::New("none.png");
    backend->ClearCalls();
    WarmUpRegisteredTextures();
    ASSERT_EQ(CountOps(*backend, DrawOp::ImageFrame), 3);
    // The third argument is the frame, so this proves the order 0, 1, 2.
    for (int f = 0; f < 3; ++f) EXPECT_EQ(backend->Calls()[f].args[2], f);
    EXPECT_FALSE(t->isNew);
    EXPECT_TRUE(none->isNew);
    backend->ClearCalls();
    WarmUpRegisteredTextures();
    EXPECT_TRUE(backend->Calls().empty());
}

using StaticImageTest = ImagesTest;

TEST_F(StaticImageTest, TextureFrameTruncatesAndClamps) {
    WritePackedPng("frames.png", 8, 3);
    auto image = StaticImage::New(Texture::New("frames.png", 4));
    EXPECT_EQ(image->Width(), 2.0f);
    EXPECT_EQ(image->Height(), 3.0f);
    // In turn: a NaN (a tween over an empty range) keeps the frame before it.
    const std::pair<float, int> cases[] = {{2.9f, 2},  {-1.0f, 0}, {99.0f, 3}, {-0.5f, 0},
                                           {1e30f, 3}, {3.0f, 3},  {NAN, 3}};
    for (auto [value, frame] : cases) {
        EXPECT_TRUE(image->SetFloatProperty("textureframe", value));
        EXPECT_EQ(image->frame, frame) << value;
    }
    // The return value is the frame really set, after clamping.
    EXPECT_EQ(image->SetFrame(-5), 0);
    // Names other than the frame property still work, and an unknown name is reported with false.
    EXPECT_TRUE(image->SetFloatProperty("position.x", 5));
    EXPECT_EQ(image->position.x, 5);
    EXPECT_FALSE(image->SetFloatProperty("nonsense", 1));
    backend->ClearCalls();
    image->SetFrame(1);
    image->Draw();
    ASSERT_EQ(backend->Calls().size(), 1u);
    // The arguments are x, y and frame. position.x is 5 by now, yet x is 0: Draw does not add the
    // position itself.
    EXPECT_EQ(backend->Calls()[0].args, (std::vector<float>{0, 0, 1}));
    image->Free();
}

TEST_F(StaticImageTest, WithoutImageDrawsNothingAndHasNoSize) {
    auto noTexture = StaticImage::New(nullptr);
    auto noImage = StaticImage::New(Texture::New("gone.png"));
    backend->ClearCalls();
    // Plain pointers, because an initializer list would have to copy the unique_ptrs.
    for (StaticImage* image : {noTexture.get(), noImage.get()}) {
        image->Draw();
        EXPECT_EQ(image->Width(), 0.0f);
        EXPECT_EQ(image->Height(), 0.0f);
        image->Free();
    }
    // No texture means no frames, unlike a texture without an image, which still counts one.
    EXPECT_EQ(noTexture->FrameCount(), 0);
    EXPECT_TRUE(backend->Calls().empty());
}

TEST_F(StaticImageTest, OwnTweenStepsThePropertyWhileEnabled) {
    WritePackedPng("anim.png", 4, 1);
    auto tween = std::make_shared<Tween>();
    // Runs from 0 to 4 in 400 ms, so the value rises by one frame every 100 ms.
    tween->New(0.0f, 4.0f, 400, std::make_shared<LinearEase>(), false, false);
    auto image = StaticImageWithTween::New(Texture::New("anim.png", 4), tween, "textureframe");
    // The tween already runs although the test makes no separate call to start it.
    EXPECT_TRUE(tween->IsRunning());
    // 250 ms gives 2.5, cut to frame 2.
    image->Update(250);
    EXPECT_EQ(image->frame, 2);
    // Time spent disabled must not reach the tween; counted, it would stand at 350 ms and show
    // frame 3 later than it should be seen here.
    image->enabled = false;
    image->Update(100);
    EXPECT_EQ(image->frame, 2);
    image->enabled = true;
    // Brings the tween to 450 ms, past its end, where it stops at 4.0.
    image->Update(200);
    EXPECT_EQ(image->frame, 3);  // 4.0 clamps to the last frame
    EXPECT_FALSE(tween->IsRunning());
    image->Free();
}

}  // namespace
