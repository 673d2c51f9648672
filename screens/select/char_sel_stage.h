// The character select (single player against the computer, or two players):
// a roulette per player in the middle, each player's portrait with a name bar
// at that player's screen edge, a profile card that slides in over it, a
// cursor over each roulette and the logo. When both choices are locked a
// short countdown starts the match with them.
//
// In single player, player 1 first chooses on the left roulette; once that is
// locked, player 1's keys turn the right one and so choose the computer's
// character. Player 1's CANCEL on an unlocked choice goes back to the title.
#pragma once

#include <array>
#include <string>

#include "game/stage/extended_stage.h"

class CharRoulette;
class GDO;
class Label;
class Panel;
class PlayerData;
class ProfileCard;
class Sprite;
class StaticImage;
class Tween;
class TweenEngine;

class CharSelStage : public ExtendedStage {
  public:
    static constexpr int kLoadSteps = 6;
    static constexpr int kCountdownMs = 1500;
    static constexpr float kRouletteY = 60;
    static constexpr float kRouletteSpacing = 110;
    static constexpr float kLogoY = -120;
    static constexpr float kStoneMaskAbove = 108;
    static constexpr float kNameBarWidth = 200;
    static constexpr float kNameBarHeight = 28;
    // The name of a locked roster entry.
    static constexpr const char* kLockedName = "?????????";

    int countdown = kCountdownMs;
    // Per player (0 left, 1 right); all owned by the root, null until built.
    std::array<GDO*, 2> playerCards{};
    std::array<StaticImage*, 2> cursors{};
    std::array<Sprite*, 2> stoneMasks{};
    std::array<ProfileCard*, 2> bioCards{};
    TweenEngine* tweenEngine = nullptr;  // on the cog stack
    std::array<CharRoulette*, 2> roulettes{};

    CharSelStage* New();
    void LoadStep(int step) override;
    // Both sides' input, then the extended stage's tick, then the countdown.
    void OnUpdate(int ms) override;

    void CreateRoulette(int i, const PlayerData* data);
    // Builds player i's portrait, name and card on the first call; later
    // calls slide the portrait of the roulette's new entry in (upward or
    // downward). Both refresh the name and the card.
    void BuildPlayerCard(int i, bool upward);
    // One tick of input for roulette i from the given player's keys.
    void HandleSelection(PlayerData* data, int i);
    void ToggleProfileCard(int i);
    void SetCursorPulse(int i, bool on);

    // The lock panel of roulette i while it stands in the root ("CHAR" + i +
    // "_LOCK"), or null.
    Panel* ShownLockPanel(int i) const;
    void Free() override;

  private:
    void RefreshPlayerCard(int i);
    void LockChoice(int i);
    void UnlockChoice(int i);
    // Drops the pointers into the scene and the engine (they are not owned).
    void ForgetSceneObjects();
    // Names made once, so that a tick builds no strings.
    std::array<std::string, 2> lockPanelNames_;
    std::array<Label*, 2> nameLabels_{};
    std::array<Tween*, 2> lockTweens_{};
    std::array<Tween*, 2> unlockTweens_{};
    std::array<Tween*, 2> upTweens_{};
    std::array<Tween*, 2> downTweens_{};
    bool matchRequested_ = false;
};

// "p1" or "p2": the prefix of player i's images, tweens and labels.
std::string PlayerPrefix(int i);
// "CHAR0_LOCK" or "CHAR1_LOCK".
std::string LockPanelName(int i);
