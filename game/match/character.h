// A player's figure in the maze. It walks on in the direction it faces, turns
// only when the maze lets it (event 0), carries one own and one inflicted
// timed effect, can dig into the ground and move underground, and can be
// teleported: squeezed into a beam, gliding invisibly, unfolding at the target.
//
// The figure is a display object of the wall layer; its children are, in
// drawing order, the teleport beam, the dust cloud of digging and the body
// (which carries the status icon). The maze rules see it as a MazeWalker.
#pragma once

#include <memory>
#include <string>

#include "framework/app/interfaces.h"
#include "framework/display/sprite.h"
#include "framework/display/static_image.h"
#include "framework/display/vector.h"
#include "framework/tween/tween.h"
#include "game/match/char_status_info.h"
#include "game/match/directions.h"
#include "game/maze/maze_walker.h"

class PlayerData;

// The states of a character.
enum CharState : int {
    kCharWalking = 0,
    kCharTeleporting = 1,
    kCharDigging = 2,      // going in or coming out; does not move
    kCharUnderground = 3,  // moves slowly, through inner walls
};

class Character : public GDO, public EventListener, public MazeWalker {
  public:
    // Event 0 (data: `request`): a turn is offered; a listener refuses it by
    // clearing `pending`.
    static constexpr int kTurnRequested = 0;
    static constexpr float kWalkSpeed = 100.0f;  // px/s before the speed factor
    static constexpr int kMaxStepMs = 16;        // longer updates move no further

    int state = kCharWalking;
    Sprite* body = nullptr;  // children of the figure (owned by the tree)
    CharStatusInfo ownStatus;
    CharStatusInfo inflictedStatus;
    Vector velocity;
    CharacterDirectionRequest request;
    Sprite* digFx = nullptr;
    Vector teleportTarget;
    Tween teleportTween;
    StaticImage* teleportBeam = nullptr;
    Sprite* statusIcon = nullptr;  // a child of body
    int facing = kDirectionDown;
    float lastDustX = 0;
    float lastDustY = 0;

    // The figure of the character the player chose (roster entry 0 when none).
    static std::unique_ptr<Character> New(const std::string& name, PlayerData* playerData);

    // Asks for a new facing; a confused character asks for the opposite one.
    void RequestDirection(int direction);
    // Movement, the teleport and the effects' timers; once per match tick.
    void Update(int ms) override;
    // Inflicted effect (kind 0, 3 confused, 4 slow); slow and turbo cancel.
    void SetStatus(int kind, int ms);
    // Own effect (1 digging power, 2 turbo); turbo and slow cancel.
    void SetOwnStatus(int kind, int ms);
    // Goes into the ground; clears both effects.
    void StartDig();
    // Comes out again; only underground.
    void DigOut();
    void StartTeleport(float x, float y);

    float SpeedFactor() const;
    bool IsDigging() override { return state == kCharDigging || state == kCharUnderground; }
    bool IsTeleporting() override { return state == kCharTeleporting; }
    int Facing() override { return facing; }
    int OwnStatusKind() override { return ownStatus.kind; }
    int InflictedStatusKind() const { return inflictedStatus.kind; }
    float BodyHeight() const { return body ? body->Height() : 0.0f; }

    float Width() override { return 32.0f; }
    float Height() override { return 32.0f; }
    // Flickers while an own effect runs; draws a ghost copy behind a turbo.
    void Render() override;
    // Frees the children, then removes the figure's listener entries.
    void Free() override;
    // Ends of the dig sequences and the teleport tween's passes.
    void OnEvent(Object* source, int eventId, Object* data) override;

  private:
    void Teleport(int dt);
    void MoveAndMakeDust(int dt);
};
