/*
 * Plays a studio logo sequence and then hands over to the title stage. LoadStep builds the scene
 * in step 0, binds tweens to its named objects in step 1 and adds a stopped timer in step 2. From
 * there OnEvent drives the chain: the end of MONSTER_TWEEN activates FADE_TIMER, the timer's event
 * restarts FADE_TWEEN, and the end of that tween sets the next stage.
 */
#include "screens/intro/intro_stage.h"

#include <memory>

#include "framework/app/events.h"
#include "framework/app/game.h"
#include "framework/app/timer.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/display/static_image.h"
#include "framework/display/texture.h"
#include "framework/text/font.h"
#include "framework/text/label.h"
#include "framework/tween/eases.h"
#include "framework/tween/tween_engine.h"
#include "framework/tween/tween_entry.h"
#include "game/stage/stage_ids.h"

namespace {

constexpr const char* kStudioAddress = "WWW.ZULWORKS.EXAMPLE";

std::unique_ptr<Tween> NewTween(float from, float to, int ms, std::shared_ptr<EaseFunction> ease) {
    auto tween = std::make_unique<Tween>();
    tween->New(from, to, ms, std::move(ease), false, false);
    return tween;
}

}  // namespace

IntroStage* IntroStage::New() {
    Stage::New(3);
    tweenEngine = nullptr;
    return this;
}

void IntroStage::LoadStep(int step) {
    GDO* scene = GetRoot();
    switch (step) {
        case 0: {
            // The monster first, so that the base covers it while it rises.
            auto monster = StaticImage::New(Texture::New("zulmonster.png"));
            // Step 1 finds the monster, the address and the mask by their names, so a name changed
            // only here would leave that object without its animation.
            monster->name = "ZULMONSTER";
            monster->scale.Set(0, 0);
            monster->position.Set(0, monster->Height() * 0.5f);
            scene->AddChild(std::move(monster));

            auto base = StaticImage::New(Texture::New("zulbase.png"));
            base->name = "ZULBASE";
            scene->AddChildAt(std::move(base), -1, 0, 0);

            auto url = std::make_unique<Label>();
            url->New(pressStartFont, 1.0f);
            url->name = "ZUL_URL";
            url->fitMode = 1;
            url->breakAtSpaces = false;
            url->fontScale.Set(0.3f, 0.4f);
            // The box starts one unit wide; URL_TWEEN later drives the width from 0 to kUrlWidth
            // to uncover the address.
            url->boxSize.Set(1, 32);
            url->SetText(kStudioAddress);
            scene->AddChildAt(std::move(url), -1, 0, 120);

            // Added last so that it covers the rest of the scene, and transparent until FADE_TWEEN
            // raises its alpha to 1.
            auto mask = std::make_unique<RectangleGDO>();
            mask->New(640, 360, false);
            mask->name = "SCREENMASK";
            mask->tint.Set(0, 0, 0);
            mask->alpha = 0;
            scene->AddChild(std::move(mask));
            break;
        }
        case 1: {
            // The engine is handed over to the stage's cogs; tweenEngine only borrows it, for the
            // steps below and for OnEvent.
            tweenEngine = AddCog(std::make_unique<TweenEngine>());
            tweenEngine->New("TWEEN_ENGINE");
            GDO* monster = scene->GetChildByName("ZULMONSTER");
            GDO* url = scene->GetChildByName("ZUL_URL");
            GDO* mask = scene->GetChildByName("SCREENMASK");

            // 1 -> 0 rises from half the height below the centre and grows to full size.
            tweenEngine->AddTween(NewTween(1, 0, kMonsterRiseMs, std::make_shared<CubicEaseOut>()),
                                  "MONSTER_TWEEN");
            if (monster) {
                // The last two arguments are a factor and an offset for the tween's value: at 0.5,
                // y is a quarter of the height and the scale is -0.5 + 1 = 0.5.
                tweenEngine->Bind("MONSTER_TWEEN", &monster->position, "y",
                                  monster->Height() * 0.5f, 0);
                tweenEngine->Bind("MONSTER_TWEEN", monster, "scale", -1, 1);
            }
            tweenEngine->GetTween("MONSTER_TWEEN")->Restart();

            // Not restarted here, unlike the other two tweens: OnEvent does that when the timer's
            // event arrives.
            tweenEngine->AddTween(NewTween(0, 1, kFadeMs, std::make_shared<LinearEase>()),
                                  "FADE_TWEEN");
            if (mask) tweenEngine->Bind("FADE_TWEEN", mask, "alpha", 1, 0);

            tweenEngine->AddTween(
                NewTween(0, kUrlWidth, kUrlRevealMs, std::make_shared<LinearEase>()), "URL_TWEEN");
            if (url) tweenEngine->Bind("URL_TWEEN", url, "width", 1, 0);
            tweenEngine->GetTween("URL_TWEEN")->Restart();

            AddListener(this, tweenEngine, kTweenEntryEnded);
            break;
        }
        case 2: {
            auto timer = std::make_unique<Timer>();
            timer->New("FADE_TIMER", kHoldMs, false, nullptr);
            // The listener is added before the move into AddCog, which leaves the local pointer
            // null. The timer is stopped so that the hold begins only when OnEvent activates it
            // after the monster's rise.
            AddListener(this, timer.get(), kTimerEvent);
            timer->Stop();
            AddCog(std::move(timer));
            break;
        }
        default:
            break;
    }
}

// The end of URL_TWEEN matches no branch, so the length of the address reveal has no influence on
// when the intro leaves.
void IntroStage::OnEvent(Object* source, int eventId, Object* data) {
    if (eventId == kTweenEntryEnded) {
        auto* entry = dynamic_cast<TweenEntry*>(data);
        if (!entry) return;
        if (entry->GetName() == "MONSTER_TWEEN") {
            if (Cog* timer = FindCog("FADE_TIMER")) timer->active = true;
        } else if (entry->GetName() == "FADE_TWEEN") {
            // Straight to the title: the pending id at once, not RequestStage,
            // so the intro leaves without the closing wipe.
            if (Game* game = Game::Instance()) game->pendingStageId = kStageTitle;
        }
    } else if (eventId == kTimerEvent && dynamic_cast<Timer*>(source)) {
        if (tweenEngine) {
            if (Tween* fade = tweenEngine->GetTween("FADE_TWEEN")) fade->Restart();
        }
    }
}

void IntroStage::Free() {
    Stage::Free();
    // Cleared because the engine belonged to the stage's cogs; OnEvent checks this pointer before
    // it restarts the fade.
    tweenEngine = nullptr;
    RemoveListener(this);
}
