// Replacing a toast's content or a menu's first row detaches the old object:
// it is dropped without Free, so a texture it shares keeps its image, and its
// listener entries go with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/app/events.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "framework/display/widgets/toast_popup.h"
#include "framework/menu/menu_with_options.h"
#include "platform/headless/headless_backend.h"

namespace {

// A badge over a shared texture that listens to everything, as a device
// badge's sprite does.
class ListeningBadge : public StaticImage, public EventListener {
  public:
    void OnEvent(Object*, int, Object*) override {}
};

std::unique_ptr<GDO> Badge(const TexturePtr& texture) {
    auto badge = std::make_unique<ListeningBadge>();
    badge->Init(texture);
    AddListener(badge.get(), nullptr, kAnyEventId);
    return badge;
}

TEST(ReplacedContentTest, TheOldObjectIsDetachedNotFreed) {
    HeadlessBackend backend;
    ClearAllListenersForTests();
    ToastPopup toast;
    toast.New("PLAYER 1");
    MenuWithOptions menu;
    menu.New(nullptr, 240, 200);
    using Replace = std::function<void(std::unique_ptr<GDO>, std::unique_ptr<GDO>)>;
    const struct {
        const char* what;
        Replace showThenReplace;
    } cases[] = {
        {"toast content",
         [&](std::unique_ptr<GDO> first, std::unique_ptr<GDO> second) {
             toast.ShowContent(std::move(first));
             toast.ShowContent(std::move(second));
         }},
        {"menu first row",
         [&](std::unique_ptr<GDO> first, std::unique_ptr<GDO> second) {
             menu.AddOption(std::move(first), 0, 0);
             menu.ReplaceFirstOption(std::move(second));
         }},
    };
    const std::vector<std::uint32_t> pixels(4, 0xFFFFFFFFu);
    for (const auto& c : cases) {
        const int entriesBefore = ListenerEntryCount();
        TexturePtr shared = Texture::New(pixels, 2, 2, "inputicons", false, 1);
        ASSERT_TRUE(shared->image) << c.what;
        std::unique_ptr<StaticImage> otherHolder = StaticImage::New(shared);
        c.showThenReplace(Badge(shared), Badge(shared));
        EXPECT_TRUE(otherHolder->texture->image) << c.what;
        EXPECT_EQ(FindTexture(shared->id), shared) << c.what;
        // The new badge's entry only: the old one left with its object.
        EXPECT_EQ(ListenerEntryCount(), entriesBefore + 1) << c.what;
    }
    toast.Free();
    menu.Free();
    ClearTextureRegistry();
}

}  // namespace
