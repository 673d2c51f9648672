#include "game/match/match_cameras.h"

#include <cmath>

#include "framework/app/window.h"

namespace {

void SizeWindow(Window* window, float width, float height) {
    if (window->size.x != width || window->size.y != height) window->SetSize(width, height);
}

}  // namespace

void MatchCameras::LayoutPlayerViews(bool split, bool p2OnLeft) {
    splitView = split;
    if (!mainWindow || !p2Window) return;
    if (split) {
        SizeWindow(mainWindow, kSplitWidth, kViewHeight);
        mainWindow->visible = true;
        SizeWindow(p2Window, kSplitWidth, kViewHeight);
        p2Window->visible = true;
        PlaceViewsBySide(p2OnLeft);
    } else {
        SizeWindow(mainWindow, kSharedWidth, kViewHeight);
        mainWindow->position.x = kScreenWidth * 0.5f;
        mainWindow->visible = true;
        p2Window->visible = false;
    }
    mainWindow->position.y = kViewCentreY;
    p2Window->position.y = kViewCentreY;
}

void MatchCameras::PlaceViewsBySide(bool p2OnLeft) {
    if (!mainWindow || !p2Window) return;
    const float f = p2OnLeft ? 3.0f : 1.0f;
    mainWindow->position.x = f * kScreenWidth * 0.25f;
    p2Window->position.x = kScreenWidth - mainWindow->position.x;
}

void MatchCameras::MoveToward(Window* window, float x, float y) {
    window->MoveCameraToward(x, y, kMotionFraction, kMaxStep, kDeadZone);
}

void MatchCameras::Update(const CameraSubject* p1, const CameraSubject* p2) {
    if (!p1 || !p2 || !mainWindow || !p2Window) return;
    // A teleport swaps the characters across the maze: nothing follows them
    // until it has ended, and a split view then jumps onto them.
    if (p1->teleporting || p2->teleporting) {
        if (splitView) snapViews = true;
        return;
    }
    if (splitView) {
        UpdateSplit(*p1, *p2);
    } else {
        UpdateShared(*p1, *p2);
    }
}

void MatchCameras::UpdateSplit(const CameraSubject& p1, const CameraSubject& p2) {
    const float dx = p2.x - p1.x;
    const float dy = p1.y - p2.y;
    const float mx = (p1.x + p2.x) / 2;
    const float my = (p1.y + p2.y) / 2;
    const float h = mainWindow->size.y;
    if (std::fabs(dx) <= kHorizontalLimit &&
        std::fabs(dy) <= kSplitVerticalFactor * (kSharedVerticalFactor * h)) {
        // The halves glide to the two halves of the view centred between the
        // players; once both are there, that one view replaces them.
        const bool mainOnLeft = mainWindow->position.x <= p2Window->position.x;
        Window* left = mainOnLeft ? mainWindow : p2Window;
        Window* right = mainOnLeft ? p2Window : mainWindow;
        MoveToward(left, mx - kHalfViewOffset, my);
        MoveToward(right, mx + kHalfViewOffset, my);
        if (left->CameraDistance(mx - kHalfViewOffset, my) < kMergeTolerance &&
            right->CameraDistance(mx + kHalfViewOffset, my) < kMergeTolerance) {
            LayoutPlayerViews(false, false);
            mainWindow->SetCameraX(mx);
            mainWindow->SetCameraY(my);
            // A snap asked for by a teleport belongs to this split: kept, it
            // would make the next split jump onto the players.
            snapViews = false;
        }
    } else if (!snapViews) {
        MoveToward(mainWindow, p1.x, p1.y);
        MoveToward(p2Window, p2.x, p2.y);
    } else {
        mainWindow->SetCameraX(p1.x);
        mainWindow->SetCameraY(p1.y);
        p2Window->SetCameraX(p2.x);
        p2Window->SetCameraY(p2.y);
        PlaceViewsBySide(p2.x < p1.x);
        snapViews = false;
    }
}

void MatchCameras::UpdateShared(const CameraSubject& p1, const CameraSubject& p2) {
    const float dx = p2.x - p1.x;
    const float dy = p1.y - p2.y;
    const float mx = (p1.x + p2.x) / 2;
    const float my = (p1.y + p2.y) / 2;
    const float h = mainWindow->size.y;
    MoveToward(mainWindow, mx, my);
    // Player 2's camera rides along, so it is in place when the view splits.
    p2Window->SetCameraX(mainWindow->CameraX());
    p2Window->SetCameraY(mainWindow->CameraY());
    if (std::fabs(dx) <= kHorizontalLimit && std::fabs(dy) <= kSharedVerticalFactor * h) return;
    // At the split each half shows exactly the half of the shared view on its
    // own player's side; from the next update on each half follows its player.
    // The cameras take the same sides as the views: with both players in one
    // column (a split by height) player 1 keeps the left half, and a "<=" here
    // would give it the right half's picture, which then slid across the screen.
    const bool p2OnLeft = p2.x < p1.x;
    LayoutPlayerViews(true, p2OnLeft);
    if (p2OnLeft) {
        mainWindow->SetCameraX(mx + kHalfViewOffset);
        p2Window->SetCameraX(mx - kHalfViewOffset);
    } else {
        mainWindow->SetCameraX(mx - kHalfViewOffset);
        p2Window->SetCameraX(mx + kHalfViewOffset);
    }
}
