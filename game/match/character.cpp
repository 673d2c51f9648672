/*
 * Builds a maze figure from sprites and runs its movement, digging, teleporting and timed effects.
 * Turn requests set the facing and the velocity, and updates move the figure by that velocity
 * times a speed factor. The state decides what an update does: StartDig, DigOut and StartTeleport
 * enter a state, and OnEvent leaves it when the dust cloud's sequence or the tween's pass ends.
 * The two effects share the speed factor and cancel each other when turbo meets slow, whichever
 * comes second.
 */
#include "game/match/character.h"

#include <algorithm>
#include <cmath>

#include "framework/app/events.h"
#include "framework/app/random.h"
#include "framework/display/texture_registry.h"
#include "framework/display/tile_set.h"
#include "framework/tween/eases.h"
#include "game/data/char_profile.h"
#include "game/data/char_roster.h"
#include "game/data/player_data.h"
#include "game/match/match_effects.h"

namespace {

constexpr int kTeleportSqueezeMs = 500;
constexpr float kTeleportGlideMs = 200.0f;  // a 1/200 of the way per millisecond
constexpr float kTeleportSnap = 10.0f;
constexpr float kDustStep = 10.0f;
constexpr float kBeamHeight = 360.0f;
constexpr float kGhostAlpha = 0.6f;
constexpr float kGhostSpread = 16.0f;

const std::string kDigIn = "dig";
const std::string kDigOut = "digout";
const std::string kConfusedIcon = "confused";
const std::string kSlowIcon = "slow";

float Sign(float v) {
    return static_cast<float>((v > 0) - (v < 0));
}

// Player 2 falls back to roster entry 1, others to entry 0, which also stands in when entry 1 is
// missing. The result can still be null, so New has defaults for that case.
CharProfile* ProfileOf(PlayerData* playerData) {
    if (playerData && playerData->character) return playerData->character;
    // A player who chose no one still gets a figure: the roster's first.
    InitCharProfiles();
    const int number = playerData ? playerData->GetPlayerNumber() : 1;
    CharProfile* fallback = GetCharProfile(number == 2 ? 1 : 0);
    return fallback ? fallback : GetCharProfile(0);
}

}  // namespace

std::unique_ptr<Character> Character::New(const std::string& name, PlayerData* playerData) {
    auto c = std::make_unique<Character>();
    c->GDO::New();
    CharProfile* profile = ProfileOf(playerData);
    const int frameSize = profile ? profile->GetFrameSize() : 32;
    auto bodyTiles = TileSet::New(
        profile ? GetTexture(profile->ImagePath(kCharImageSprite)) : TexturePtr(), 32, frameSize);
    auto body = Sprite::New(std::move(bodyTiles), profile ? profile->GetFrameRate() : 10);
    for (int d = 0; d < 4; ++d) {
        body->AddSequence(DirectionName(d),
                          profile ? profile->GetAnimSequence(d) : std::vector<int>{0}, true);
    }
    // The lower edge of every frame lies 11 pixels below the figure's centre.
    c->body = c->AddChildAt(std::move(body), -1, 0.0f, static_cast<float>(11 - frameSize / 2));

    c->ownStatus.Clear();
    c->inflictedStatus.Clear();
    c->SetName(name);
    c->velocity.Set(0, 0);
    c->state = kCharWalking;

    auto dig = Sprite::New(TileSet::New(GetTexture("dig2.png"), 32, 32), 12);
    dig->AddSequence(kDigIn, 0, 6, false);
    dig->AddSequence(kDigOut, 0, 6, false);
    dig->visible = false;
    c->digFx = c->AddChild(std::move(dig), 0);
    AddListener(c.get(), c->digFx, kAnyEventId);

    c->teleportTarget.Set(0, 0);
    // Used in two passes: the first runs from 1 to 0 and squeezes the figure, the second runs back
    // to 1 and unfolds it after the glide.
    c->teleportTween.New(1.0f, 0.0f, kTeleportSqueezeMs, std::make_shared<LinearEase>(), false,
                         true);
    c->teleportTween.eventsOn = true;
    AddListener(c.get(), &c->teleportTween, kAnyEventId);

    auto beam = StaticImage::New(GetTexture("teleport.png"));
    const float beamHeight = beam->Height();
    // A missing picture keeps scale 1 rather than dividing by zero.
    if (beamHeight > 0) beam->scale.y = kBeamHeight / beamHeight;
    beam->position.Set(0, -kBeamHeight / 2);
    beam->visible = false;
    // Inserted at index 0 after the dust cloud was, so the beam is drawn beneath the cloud and
    // both beneath the body.
    c->teleportBeam = c->AddChild(std::move(beam), 0);

    auto icon = Sprite::New(TileSet::New(GetTexture("status_fx.png"), 32, 16), 10);
    icon->AddSequence(kConfusedIcon, std::vector<int>{0, 1}, true);
    icon->AddSequence(kSlowIcon, std::vector<int>{2, 3}, true);
    icon->visible = false;
    c->statusIcon = c->body->AddChildAt(std::move(icon), -1, 0.0f, -24.0f);

    // Nobody listens yet: the figure faces down until its first real turn.
    c->facing = kDirectionNone;
    // The facing had to be cleared first: it defaults to down, and the request would otherwise
    // return early, leaving the velocity at zero and no walk sequence playing.
    c->RequestDirection(kDirectionDown);
    return c;
}

void Character::RequestDirection(int direction) {
    // One inversion per request while confused.
    if (inflictedStatus.kind == kStatusConfused) direction = OppositeDirection(direction);
    // Compared after the inversion: a confused figure facing up that is asked for down gets up,
    // and nothing happens.
    if (direction == facing || state == kCharTeleporting) return;
    request.pending = true;
    request.from = facing;
    request.to = direction;
    if (state == kCharWalking) {
        FireEvent(this, kTurnRequested, &request);
        // Refused: facing and velocity are unchanged, so the figure keeps its course and the
        // caller has to ask again.
        if (!request.pending) return;
    }
    // Digging and underground, the turn is not offered and always stands.
    body->PlaySequence(DirectionName(direction));
    facing = direction;
    switch (direction) {
        case kDirectionRight:
            velocity.Set(kWalkSpeed, 0);
            break;
        case kDirectionLeft:
            velocity.Set(-kWalkSpeed, 0);
            break;
        case kDirectionUp:
            velocity.Set(0, -kWalkSpeed);
            break;
        case kDirectionDown:
            velocity.Set(0, kWalkSpeed);
            break;
        default:
            velocity.Set(0, 0);
            break;
    }
}

float Character::SpeedFactor() const {
    // The first match wins, so an effect outranks the ground state. From 100 px/s this gives 200
    // with turbo, 50 when slow and 40 underground.
    if (ownStatus.kind == kStatusTurbo) return 2.0f;
    if (inflictedStatus.kind == kStatusSlow) return 0.5f;
    if (state == kCharUnderground) return 0.4f;
    if (state == kCharDigging) return 0.0f;
    return 1.0f;
}

void Character::MoveAndMakeDust(int dt) {
    const float f = SpeedFactor();
    position.x += velocity.x * f * static_cast<float>(dt) / 1000.0f;
    position.y += velocity.y * f * static_cast<float>(dt) / 1000.0f;
    if (state != kCharWalking) return;  // underground no dust, and the last point stays
    // At 1.6 px per 16 ms update, the seventh update (11.2 px) passes the threshold and makes a
    // puff.
    if (std::fabs(position.x - lastDustX) > kDustStep ||
        std::fabs(position.y - lastDustY) > kDustStep) {
        if (MatchEffects* fx = CurrentMatchEffects()) {
            fx->EmitDust(position.x - 4 * Sign(velocity.x), position.y + 4 - 4 * Sign(velocity.y));
        }
        lastDustX = position.x;
        lastDustY = position.y;
    }
}

void Character::Teleport(int dt) {
    if (!teleportTween.IsRunning()) {
        scale.Set(1, 1);
        // Exact comparison works because the glide assigns the target itself once it is near.
        if (position.x == teleportTarget.x && position.y == teleportTarget.y) {
            // Arrived: the second pass unfolds the figure.
            teleportTween.Start();
        } else {
            auto glide = [dt](float& v, float target) {
                // A 16 ms step covers 8% of what is left: 100 px become 92, then 84.64. Such steps
                // shrink without arriving, hence the snap below 10 px. With dt capped at 16 the
                // step cannot overshoot.
                v += (target - v) * static_cast<float>(dt) / kTeleportGlideMs;
                if (std::fabs(target - v) < kTeleportSnap) v = target;
            };
            glide(position.x, teleportTarget.x);
            glide(position.y, teleportTarget.y);
        }
    }
    if (teleportTween.IsRunning()) {
        const float v = teleportTween.GetValue();
        // As the width shrinks from 1 to 0, the height grows from 1 to 2.
        scale.Set(v, 2 - v);
        teleportBeam->visible = true;
        visible = true;
    }
    // Advanced last, so that when a pass ends, what OnEvent hides is not shown again by the lines
    // above in the same update.
    teleportTween.Update(dt);
}

void Character::Update(int ms) {
    GDO::Update(ms);
    // Caps movement, glide and effect timers alike: a 50 ms update moves the figure by 16 ms and
    // takes 16 ms off its effects, while GDO::Update gets the full 50.
    const int dt = std::min(ms, kMaxStepMs);
    if (state != kCharTeleporting && state != kCharDigging) MoveAndMakeDust(dt);
    if (state == kCharTeleporting) Teleport(dt);
    ownStatus.CountDown(dt);
    inflictedStatus.CountDown(dt);
    if (inflictedStatus.kind == kStatusNone) statusIcon->visible = false;
}

void Character::SetStatus(int kind, int ms) {
    // Replaces an effect already running, with its remaining time; times are not added up.
    inflictedStatus.Set(kind, ms);
    if (kind == kStatusNone) {
        statusIcon->visible = false;
        return;
    }
    if (kind == kStatusConfused) statusIcon->PlaySequence(kConfusedIcon);
    if (kind == kStatusSlow) {
        if (ownStatus.kind == kStatusTurbo) {
            // Slow and turbo cancel each other.
            inflictedStatus.Clear();
            ownStatus.Clear();
            return;
        }
        statusIcon->PlaySequence(kSlowIcon);
    }
    statusIcon->visible = true;
}

void Character::SetOwnStatus(int kind, int ms) {
    if (kind == kStatusTurbo && inflictedStatus.kind == kStatusSlow) {
        // The status icon is left alone here; the next update hides it, since no inflicted effect
        // remains.
        inflictedStatus.Clear();
        ownStatus.Clear();
        return;
    }
    ownStatus.Set(kind, ms);
}

void Character::StartDig() {
    inflictedStatus.Clear();
    // Hidden again by the next update, since no inflicted effect is left.
    statusIcon->visible = true;
    ownStatus.Clear();
    state = kCharDigging;
    // Stopped first, so a cloud that played this sequence last plays it again.
    digFx->Stop();
    digFx->PlaySequence(kDigIn);
    digFx->visible = true;
    // The body stays hidden through the whole dig, until OnEvent sees the end of the dig-out
    // sequence.
    body->visible = false;
}

void Character::DigOut() {
    // A call while the cloud is still playing is ignored, so repeated calls do not restart the
    // sequence.
    if (state != kCharUnderground) return;
    state = kCharDigging;
    digFx->Stop();
    digFx->PlaySequence(kDigOut);
    digFx->visible = true;
}

void Character::StartTeleport(float x, float y) {
    state = kCharTeleporting;
    teleportTarget.Set(x, y);
    // Starts again with the squeeze, wherever an earlier teleport left the tween.
    teleportTween.Restart();
}

void Character::Render() {
    // Counting down from 5000 in steps of 16, the remainders run 0, 4, 8, 12, 16, so three frames
    // are skipped and two drawn. Inflicted effects do not flicker.
    if (ownStatus.kind != kStatusNone && ownStatus.time % 20 <= 9) return;
    if (ownStatus.kind == kStatusTurbo) {
        // Drawing consumes two random draws per camera for the ghost's jitter.
        const float x = position.x, y = position.y;
        const float u1 = RandomUnit();
        const float u2 = RandomUnit();
        // Trails the ghost up to 16 px behind, along the axis of travel, as the other sign is 0.
        // The true position must be restored before the figure itself is drawn, because movement
        // builds on it.
        position.Set(x - Sign(velocity.x) * u1 * kGhostSpread,
                     y - Sign(velocity.y) * u2 * kGhostSpread);
        alpha = kGhostAlpha;
        GDO::Render();
        position.Set(x, y);
        alpha = 1.0f;
    }
    GDO::Render();
}

void Character::Free() {
    GDO::Free();
    RemoveListener(this);
    // The children are gone with the tree. Update and SetStatus use these pointers unchecked, so
    // neither may run afterwards.
    body = digFx = statusIcon = nullptr;
    teleportBeam = nullptr;
}

void Character::OnEvent(Object* source, int eventId, Object* data) {
    if (source == &teleportTween && eventId == kTweenPassEnded) {
        // The value tells the two passes apart: 1 at the end of the unfolding, 0 at the end of the
        // squeeze.
        if (teleportTween.GetValue() == 1.0f) {
            state = kCharWalking;
            teleportBeam->visible = false;
            // Unfolded in full: the last squeeze step is not left behind.
            scale.Set(1, 1);
        } else {
            // Squeezed away: invisible until the glide reaches the target.
            teleportTween.Pause();
            visible = false;
            teleportBeam->visible = false;
        }
        return;
    }
    if (source == digFx && eventId == kSpriteSequenceEnd) {
        auto* ended = dynamic_cast<SpriteSequenceName*>(data);
        if (!ended) return;
        if (ended->text == kDigIn) {
            // Movement resumes from here at underground speed, with the body still hidden.
            state = kCharUnderground;
        } else if (ended->text == kDigOut) {
            state = kCharWalking;
            body->visible = true;
        }
        digFx->visible = false;
    }
}
