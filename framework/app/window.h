// A camera: a rectangle of the virtual screen through which the stage's whole
// display tree is drawn, looking at `camera` (shown at the window's centre).
#pragma once

#include "framework/app/interfaces.h"
#include "framework/display/gdo_base.h"
#include "framework/display/vector.h"
#include "platform/platform.h"

class Window : public GDOBase, public Resource {
  public:
    Vector size;        // virtual pixels; `position` is the centre
    Vector clipCorner;  // scratch; also the result of ContentToScreen
    Vector camera;
    Mat2D viewMatrix;  // the content's full matrix in the last drawing pass

    Window* New(float width, float height);

    float Width() override { return size.x; }
    float Height() override { return size.y; }
    void SetSize(float width, float height) { size.Set(width, height); }

    // Clips to the window's rectangle and pushes the camera transform.
    void ApplyTransform();
    // Pops it and clips back to the screen rectangle.
    void EndDraw();

    float CameraX() const { return camera.x; }
    float CameraY() const { return camera.y; }
    bool SetCameraX(float x);
    bool SetCameraY(float y);
    float CameraDistance(float x, float y) const;
    // Eases the camera toward (x, y) per axis; true when it rests (no move).
    bool MoveCameraToward(float x, float y, float fraction, float maxStep, float deadZone);
    // Where a content point was drawn in the last pass, in virtual pixels.
    // Returns clipCorner: the same object at every call.
    Vector& ContentToScreen(float x, float y);

    void Update(int ms) override {}
    void Draw() override {}
    void Free() override {}
};
