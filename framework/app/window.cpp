/*
 * Draws content through a camera: ApplyTransform sets the clip and pushes a transform, the caller
 * draws, and EndDraw must follow to pop it. The matrix captured in between lets ContentToScreen
 * map points later, so its answers ignore camera moves until the next pass.
 */
#include "framework/app/window.h"

#include <cmath>

#include "framework/app/screen.h"
#include "framework/display/truncate.h"

Window* Window::New(float width, float height) {
    GDOBase::New();
    size.Set(width, height);
    camera.Set(0, 0);
    viewMatrix = Mat2D{};
    clipCorner.Set(0, 0);
    return this;
}

void Window::ApplyTransform() {
    clipCorner.Set((position.x - size.x * 0.5f) * screenScale.x,
                   (position.y - size.y * 0.5f) * screenScale.y);
    SetClipRect(SaturatingTruncate(clipCorner.x + screenOffset.x),
                SaturatingTruncate(clipCorner.y + screenOffset.y),
                SaturatingTruncate(size.x * screenScale.x),
                SaturatingTruncate(size.y * screenScale.y));
    PushTransform();
    // The order matters: content is first shifted so that the camera point is the origin, then
    // scaled and rotated about it, then placed at the window's centre.
    TranslateTransform(std::ceil(position.x), std::ceil(position.y));
    RotateTransform(rotation);
    ScaleTransform(scale.x, scale.y);
    // The camera snaps to whole pixels so the content does not shimmer.
    TranslateTransform(std::ceil(-camera.x), std::ceil(-camera.y));
    viewMatrix = CurrentTransform();
}

void Window::EndDraw() {
    PopTransform();
    SetClipping();
}

bool Window::SetCameraX(float x) {
    camera.x = x;
    return true;
}

bool Window::SetCameraY(float y) {
    camera.y = y;
    return true;
}

float Window::CameraDistance(float x, float y) const {
    const float dx = camera.x - x;
    const float dy = camera.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

namespace {
float StepToward(float distance, float fraction, float maxStep) {
    float step = fraction * std::fabs(distance);
    // With distance -200, fraction 0.1 and maxStep 8, the step of 20 is capped to 8 and the result
    // is -8.
    if (step > maxStep) step = maxStep;
    if (step < 0) step = 0;
    const float sign = distance > 0 ? 1.0f : (distance < 0 ? -1.0f : 0.0f);
    return sign * step;
}
}  // namespace

bool Window::MoveCameraToward(float x, float y, float fraction, float maxStep, float deadZone) {
    const float dx = x - camera.x;
    const float dy = y - camera.y;
    if (fraction < 0) fraction = 0;
    if (fraction > 1) fraction = 1;
    if (deadZone < 0) deadZone = 0;
    // Both axes must be inside the dead zone to rest; with a dead zone of 0 this never holds, even
    // on the target.
    if (std::fabs(dx) < deadZone && std::fabs(dy) < deadZone) return true;
    SetCameraX(camera.x + StepToward(dx, fraction, maxStep));
    SetCameraY(camera.y + StepToward(dy, fraction, maxStep));
    return false;
}

Vector& Window::ContentToScreen(float x, float y) {
    clipCorner.Set(x, y);
    clipCorner.Transform(viewMatrix);
    // Undoes the screen placement: with offset 100 and scale 2, window x 300 becomes virtual x
    // 100.
    clipCorner.Set((clipCorner.x - screenOffset.x) / screenScale.x,
                   (clipCorner.y - screenOffset.y) / screenScale.y);
    return clipCorner;
}
