// The free functions of platform.h, each forwarding to the installed backend.
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"

namespace {
// Not owned: nothing here deletes it, so the object must live as long as RegisteredApplication may
// hand it out. The null initialiser is a constant, in place before constructors of globals run, so
// a registration made from one of them is not overwritten.
Application* registeredApp = nullptr;
}

// The last call wins, and null clears the registration. Unlike the functions below, this pair
// needs no backend.
void RegisterApplication(Application* app) {
    registeredApp = app;
}
Application* RegisteredApplication() {
    return registeredApp;
}

// CurrentBackend() is asked anew on each call, with no reference kept, so a call goes to whichever
// backend it returns at that moment. As an int, the count has room for about 24.8 days (2147483647
// / 86400000).
int ElapsedMilliseconds() {
    return CurrentBackend().ElapsedMilliseconds();
}
void SetUpdateFrequency(int ticksPerSecond) {
    CurrentBackend().SetUpdateFrequency(ticksPerSecond);
}
void EnableVerticalSync() {
    CurrentBackend().EnableVerticalSync();
}

void QuitProgram() {
    CurrentBackend().QuitProgram();
}

int ScreenWidth() {
    return CurrentBackend().ScreenWidth();
}
int ScreenHeight() {
    return CurrentBackend().ScreenHeight();
}
void ClearScreen(int r, int g, int b) {
    CurrentBackend().ClearScreen(r, g, b);
}
// Passed on unclamped; DrawState::SetClip also takes the screen size, which callers of this
// function do not give.
void SetClipRect(int x, int y, int w, int h) {
    CurrentBackend().SetClipRect(x, y, w, h);
}
void PushTransform() {
    CurrentBackend().PushTransform();
}
void PopTransform() {
    CurrentBackend().PopTransform();
}
void TranslateTransform(float x, float y) {
    CurrentBackend().TranslateTransform(x, y);
}
void ScaleTransform(float sx, float sy) {
    CurrentBackend().ScaleTransform(sx, sy);
}
void RotateTransform(float degrees) {
    CurrentBackend().RotateTransform(degrees);
}
// Returned by value, so the caller's matrix stays as it was when later pushes, pops or rotations
// follow.
Mat2D CurrentTransform() {
    return CurrentBackend().CurrentTransform();
}
void SetDrawColour(int r, int g, int b) {
    CurrentBackend().SetDrawColour(r, g, b);
}
void SetDrawAlpha(float a) {
    CurrentBackend().SetDrawAlpha(a);
}
float CurrentDrawAlpha() {
    return CurrentBackend().CurrentDrawAlpha();
}

void FillRectangle(float x, float y, float w, float h) {
    CurrentBackend().FillRectangle(x, y, w, h);
}
void FillPolygon(const float* xy, int pointCount) {
    CurrentBackend().FillPolygon(xy, pointCount);
}
void DrawLineSegment(float x1, float y1, float x2, float y2) {
    CurrentBackend().DrawLineSegment(x1, y1, x2, y2);
}

void DrawImageFrame(ImageHandle image, float x, float y, int frame) {
    CurrentBackend().DrawImageFrame(image, x, y, frame);
}
void DrawImageRegion(ImageHandle image, float x, float y, int sx, int sy, int w, int h) {
    CurrentBackend().DrawImageRegion(image, x, y, sx, sy, w, h);
}
void DrawImageRegionTransformed(ImageHandle image, float x, float y, int sx, int sy, int w, int h,
                                float rotationDeg, float scaleX, float scaleY) {
    CurrentBackend().DrawImageRegionTransformed(image, x, y, sx, sy, w, h, rotationDeg, scaleX,
                                                scaleY);
}
void SetImageHandle(ImageHandle image, float hx, float hy) {
    CurrentBackend().SetImageHandle(image, hx, hy);
}
int ImageFrameWidth(ImageHandle image) {
    return CurrentBackend().ImageFrameWidth(image);
}
int ImageFrameHeight(ImageHandle image) {
    return CurrentBackend().ImageFrameHeight(image);
}
int ImageFrameCount(ImageHandle image) {
    return CurrentBackend().ImageFrameCount(image);
}
ImageHandle LoadImageStrip(const std::string& path, int frames, int flags) {
    return CurrentBackend().LoadImageStrip(path, frames, flags);
}
SurfaceHandle CreateSurface(int w, int h) {
    return CurrentBackend().CreateSurface(w, h);
}
SurfaceHandle SurfaceFromPixels(const DecodedPixels& pixels) {
    return CurrentBackend().SurfaceFromPixels(pixels);
}
int SurfaceWidth(SurfaceHandle surface) {
    return CurrentBackend().SurfaceWidth(surface);
}
int SurfaceHeight(SurfaceHandle surface) {
    return CurrentBackend().SurfaceHeight(surface);
}
// The surface comes last here, while ImageTable::AddImage takes it first; mind the order when
// passing these on.
ImageHandle ImageFromSurface(int frames, int flags, SurfaceHandle surface) {
    return CurrentBackend().ImageFromSurface(frames, flags, surface);
}
// The pointer carries no length of its own, so argbCount has to travel with it. The rectangle,
// offset and pitch are not compared with it at this level.
void WriteSurfacePixels(SurfaceHandle surface, const std::uint32_t* argb, std::size_t argbCount,
                        int x, int y, int w, int h, int offset, int pitch) {
    CurrentBackend().WriteSurfacePixels(surface, argb, argbCount, x, y, w, h, offset, pitch);
}
void ReleaseImage(ImageHandle image) {
    CurrentBackend().ReleaseImage(image);
}
void ReleaseSurface(SurfaceHandle surface) {
    CurrentBackend().ReleaseSurface(surface);
}
DecodedPixels DecodeImageFile(const std::string& path) {
    return CurrentBackend().DecodeImageFile(path);
}

bool KeyHeld(int code) {
    return CurrentBackend().KeyHeld(code);
}
int KeyPresses(int code) {
    return CurrentBackend().KeyPresses(code);
}
bool PadButtonHeld(int button, int port) {
    return CurrentBackend().PadButtonHeld(button, port);
}
int PadButtonPresses(int button, int port) {
    return CurrentBackend().PadButtonPresses(button, port);
}
float PadAxisX(int port) {
    return CurrentBackend().PadAxisX(port);
}
float PadAxisY(int port) {
    return CurrentBackend().PadAxisY(port);
}

// A nullopt passes straight through, so test the result before using it as a path.
std::optional<std::string> ResolveDataPath(const std::string& path) {
    return CurrentBackend().ResolveDataPath(path);
}
std::optional<std::vector<std::uint8_t>> OpenDataFileBytes(const std::string& path) {
    return CurrentBackend().OpenDataFileBytes(path);
}
// A plain string has no separate failure value, so the result alone cannot tell an empty file from
// an unreadable one; OpenDataFileBytes returns an optional for that.
std::string ReadDataTextFile(const std::string& path) {
    return CurrentBackend().ReadDataTextFile(path);
}
StoredState FetchStateText() {
    return CurrentBackend().FetchStateText();
}
// Returns nothing, so a caller cannot learn here whether the text was stored, although
// StateFile::Store reports it as a bool.
void StoreStateText(const std::string& text) {
    CurrentBackend().StoreStateText(text);
}
// The outcome is in the returned record: StateFile::SetAside, for one, sets kept only after the
// move succeeded, and otherwise fills in failure.
StateBackup KeepStateBackup() {
    return CurrentBackend().KeepStateBackup();
}

void DebugLog(const std::string& text) {
    CurrentBackend().DebugLog(text);
}
void ProblemLog(const std::string& text) {
    CurrentBackend().ProblemLog(text);
}
