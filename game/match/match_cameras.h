// The match's two cameras. While the characters are close together one view
// shows both; when they move apart the screen splits into two half views, each
// following its own player, and when they come close again the halves glide
// together and merge without a visible jump. All views sit under the top bar.
//
// The match stage owns both windows; this object only steers them.
#pragma once

class Window;

// Where a character stands (content coordinates of the stage's root) and
// whether a teleport is moving it right now.
struct CameraSubject {
    float x = 0;
    float y = 0;
    bool teleporting = false;
};

class MatchCameras {
  public:
    // Screen geometry of the views on the 640 x 360 virtual screen.
    static constexpr float kScreenWidth = 640;
    static constexpr float kViewHeight = 296;
    static constexpr float kViewCentreY = 212;
    static constexpr float kSharedWidth = 640;
    static constexpr float kSplitWidth = 318;
    // Beyond these distances between the characters the view splits.
    static constexpr float kHorizontalLimit = 544;
    static constexpr float kSharedVerticalFactor = 0.8f;
    // Once split, the halves merge only within a tighter vertical limit.
    static constexpr float kSplitVerticalFactor = 0.75f;
    static constexpr float kHalfViewOffset = 160;
    static constexpr float kMotionFraction = 0.4f;
    static constexpr float kMaxStep = 16;
    static constexpr float kDeadZone = 0.1f;
    static constexpr float kMergeTolerance = 10;

    // Player 1's view (also the shared one) and player 2's; not owned.
    Window* mainWindow = nullptr;
    Window* p2Window = nullptr;
    // True while the screen shows two half views.
    bool splitView = false;
    // Raised by a teleport during the split view: the next split-view update
    // with the players far apart puts both cameras straight onto them. The
    // views merging clear it.
    bool snapViews = false;

    // One shared view, or two half views with player 2's on the left when p2OnLeft.
    void LayoutPlayerViews(bool split, bool p2OnLeft);
    // Puts the half views on their sides without resizing them.
    void PlaceViewsBySide(bool p2OnLeft);
    // Once per update of play: follow, split or merge. Null subjects (a missing
    // character) or missing windows leave everything as it is.
    void Update(const CameraSubject* p1, const CameraSubject* p2);

  private:
    void UpdateSplit(const CameraSubject& p1, const CameraSubject& p2);
    void UpdateShared(const CameraSubject& p1, const CameraSubject& p2);
    void MoveToward(Window* window, float x, float y);
};
