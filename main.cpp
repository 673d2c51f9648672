// QUARN: builds the application and hands it to the platform's main loop.
//
// Until the game's own application class lands, a small demo game shows a few
// rectangles and a tweened shape on the 640 x 360 virtual screen.
#include <memory>

#include "framework/app/game.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/tween/eases.h"
#include "framework/tween/tween_engine.h"
#include "platform/gl/gl_backend.h"

namespace {

class DemoStage : public Stage {
  public:
    DemoStage* New() {
        Stage::New(1);
        return this;
    }

    void LoadStep(int step) override {
        GDO* scene = GetRoot();
        AddRect(scene, 320, 180, 600, 320, 30, 40, 90, false);
        AddRect(scene, 160, 120, 120, 80, 200, 60, 60, false);
        AddRect(scene, 480, 120, 120, 80, 60, 180, 90, false);
        AddRect(scene, 320, 250, 560, 60, 230, 200, 80, true);
        RectangleGDO* mover = AddRect(scene, 100, 250, 40, 40, 250, 250, 250, false);
        auto* engine = AddCog(std::make_unique<TweenEngine>());
        engine->New("TWEEN_ENGINE");
        Tween* slide = engine->AddTween(std::make_unique<Tween>(), "SLIDE");
        slide->New(100, 540, 1500, std::make_shared<SineEaseInOut>(), true, true);
        slide->Restart();
        engine->Bind("SLIDE", mover, "position.x", 1, 0);
    }

  private:
    static RectangleGDO* AddRect(GDO* parent, float x, float y, float w, float h, int r, int g,
                                 int b, bool outline) {
        auto* rect = parent->AddChildAt(std::make_unique<RectangleGDO>(), -1, x, y);
        rect->New(w, h, outline);
        rect->position.Set(x, y);
        rect->tint.Set(r, g, b);
        return rect;
    }
};

class DemoGame : public Game {
  public:
    void OnCreate() override {
        Game::OnCreate();
        EnableVerticalSync();
        SetVirtualResolution(640, 360);
        // Not black, so the screen shows life even while the stage settles.
        clearColor.Set(20, 24, 60);
        RequestStage(1);
    }

    std::unique_ptr<Stage> CreateStage(int id) override {
        auto stage = std::make_unique<DemoStage>();
        stage->New();
        Window* window = stage->GetMainWindow();
        window->SetSize(640, 360);
        window->position.Set(320, 180);
        window->camera.Set(320, 180);
        return stage;
    }
};

}  // namespace

int main() {
    DemoGame game;
    game.New();
    GlBackend backend;
    return backend.Run(game);
}
