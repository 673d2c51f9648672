#include "framework/app/stage.h"

#include <algorithm>

#include "platform/platform.h"

Stage::~Stage() {
    Free();
}

Stage* Stage::New(int steps) {
    const int w = ScreenWidth();
    const int h = ScreenHeight();
    auto window = std::make_unique<Window>();
    window->New(static_cast<float>(w), static_cast<float>(h));
    window->position.Set(static_cast<float>(w / 2), static_cast<float>(h / 2));
    mainWindow = window.get();
    windows.clear();
    windows.push_back(std::move(window));
    loadSteps = steps;
    cogs.clear();
    root = std::make_unique<EmptyGDOContainer>();
    root->New();
    root->SetName("_STAGE");
    return this;
}

int Stage::Load() {
    if (loadSteps <= 0 || loadStep >= loadSteps) return 100;
    LoadStep(loadStep);
    ++loadStep;
    return static_cast<int>(loadStep * 100.0 / loadSteps);
}

void Stage::OnUpdate(int ms) {
    if (root && root->IsActive()) root->Update(ms);
    // Counts are taken when each pass begins; positions are re-read, so an entry
    // that leaves moves the later ones down (the one right behind it waits a pass).
    const std::size_t windowCount = windows.size();
    for (std::size_t i = 0; i < windowCount && i < windows.size(); ++i) {
        GDOBase* entry = windows[i].get();
        if (entry && entry->IsActive()) entry->Update(ms);
    }
    const std::size_t cogCount = cogs.size();
    for (std::size_t i = 0; i < cogCount && i < cogs.size(); ++i) {
        Cog* cog = cogs[i];
        if (cog && cog->IsActive()) cog->Update(ms);
    }
}

void Stage::Render() {
    const std::size_t windowCount = windows.size();
    for (std::size_t i = 0; i < windowCount && i < windows.size(); ++i) {
        GDOBase* entry = windows[i].get();
        if (!entry || !entry->IsVisible()) continue;
        if (auto* window = dynamic_cast<Window*>(entry)) {
            window->ApplyTransform();
            if (root) root->Render();
            const std::size_t cogCount = cogs.size();
            for (std::size_t c = 0; c < cogCount && c < cogs.size(); ++c) {
                auto* drawable = dynamic_cast<Drawable*>(cogs[c]);
                if (drawable && drawable->IsVisible()) drawable->Draw();
            }
            window->EndDraw();
        } else if (auto* overlay = dynamic_cast<GDO*>(entry)) {
            overlay->Render();
        } else {
            entry->Draw();
        }
    }
}

void Stage::Free() {
    if (freed_) return;
    freed_ = true;
    // Every Free runs before anything is destroyed: a cog freed after the tree
    // may still touch the display objects it knows.
    DeferredRelease keepUntilDone;
    if (root) root->Free();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (auto* resource = dynamic_cast<Resource*>(windows[i].get())) resource->Free();
    }
    // The cogs on the stack, in stack order, each once. A cog that left the
    // stack (also during this walk, taken off by another cog's Free) belongs to
    // whoever took it off; the stage only destroys it, with itself.
    const std::vector<Cog*> stacked = cogs;
    std::vector<Cog*> done;
    done.reserve(stacked.size());
    for (Cog* cog : stacked) {
        if (!cog || std::find(done.begin(), done.end(), cog) != done.end()) continue;
        if (std::find(cogs.begin(), cogs.end(), cog) == cogs.end()) continue;
        done.push_back(cog);
        cog->Free();
    }
    cogs.clear();
}

Cog* Stage::AddCog(std::unique_ptr<Cog> cog) {
    if (!cog) return nullptr;
    Cog* raw = cog.get();
    ownedCogs_.push_back(std::move(cog));
    cogs.push_back(raw);
    return raw;
}

bool Stage::PushCog(Cog* cog) {
    const bool owned = std::any_of(ownedCogs_.begin(), ownedCogs_.end(),
                                   [cog](const std::unique_ptr<Cog>& c) { return c.get() == cog; });
    if (!owned || !cog) return false;
    cogs.push_back(cog);
    return true;
}

Cog* Stage::FindCog(const std::string& cogName) const {
    for (Cog* cog : cogs) {
        if (cog && cog->name == cogName) return cog;
    }
    return nullptr;
}

bool Stage::AddWindow(std::unique_ptr<GDOBase> window) {
    windows.push_back(std::move(window));
    return true;
}
