/*
 * Steps through lists of tile numbers over time and draws the current tile from a shared
 * collection. Update gathers milliseconds while playing and moves one position on when the frame
 * time is reached. Draw selects the tile just before drawing it, since another holder of the
 * collection may have selected a different one. PlaySequence looks its entry up by name, so a
 * sequence has to be added before it can be played.
 */
#include "framework/display/sprite.h"

#include <algorithm>

#include "framework/app/events.h"

namespace {

int FrameTimeFor(int fps) {
    // Whole milliseconds per frame, so 60 fps gives 16. Below 1 fps the result is 0, which Update
    // takes as never advancing; the cap at 1000 keeps higher rates from rounding down to that 0.
    return fps < 1 ? 0 : 1000 / std::min(fps, 1000);
}

}  // namespace

std::unique_ptr<Sprite> Sprite::New(std::shared_ptr<DrawableCollection> tiles, int fps) {
    auto sprite = std::make_unique<Sprite>();
    sprite->Init(std::move(tiles), fps);
    return sprite;
}

Sprite* Sprite::Init(std::shared_ptr<DrawableCollection> newTiles, int fps) {
    GDO::New();
    tiles = std::move(newTiles);
    state = kStopped;
    sequences.clear();
    frameTime = FrameTimeFor(fps);
    return this;
}

void Sprite::SetFps(int fps) {
    frameTime = FrameTimeFor(fps);
}

void Sprite::AddSequence(const std::string& name, const std::vector<int>& frames, bool loop) {
    auto entry = std::make_shared<SequenceEntry>();
    entry->loop = loop;
    entry->frames = frames;
    sequences[name] = std::move(entry);
}

void Sprite::AddSequence(const std::string& name, int first, int last, bool loop) {
    std::vector<int> frames;
    // Both ends are included: 3 to 5 gives 3, 4, 5. A last below first gives no frames.
    for (int f = first; f <= last; ++f) frames.push_back(f);
    AddSequence(name, frames, loop);
}

void Sprite::PlaySequence(const std::string& name) {
    // A finished sequence keeps its name, so asking for it again does nothing until Stop has
    // cleared the name.
    if (name == sequenceName) return;
    Stop();
    auto it = sequences.find(name);
    // An unknown name leaves the sprite stopped, with no sequence for Resume to continue.
    sequence = it == sequences.end() ? nullptr : it->second;
    if (!sequence) return;
    sequenceName = name;
    sequencePosition = 0;
    // A sequence without frames keeps the tile shown (the game adds none).
    if (!sequence->frames.empty()) currentTile = sequence->frames[0];
    state = kPlaying;
}

void Sprite::Stop() {
    state = kStopped;
    // The sequence is rewound but kept, so that Resume can play it from its first frame.
    if (sequence) {
        sequencePosition = 0;
        if (!sequence->frames.empty()) currentTile = sequence->frames[0];
    }
    frameElapsed = 0;
    sequenceName.clear();
}

void Sprite::Resume() {
    if (sequence) state = kPlaying;
}

void Sprite::SetSequencePosition(int position) {
    if (!sequence || sequence->frames.empty()) return;
    const int n = static_cast<int>(sequence->frames.size());
    sequencePosition = std::clamp(position, 0, n - 1);
    currentTile = sequence->frames[sequencePosition];
}

float Sprite::Width() {
    return tiles ? tiles->ItemWidth() : 0.0f;
}

float Sprite::Height() {
    return tiles ? tiles->ItemHeight() : 0.0f;
}

void Sprite::Draw() {
    if (!tiles) return;
    tiles->SelectItem(currentTile);
    tiles->Draw();
}

void Sprite::Update(int ms) {
    if (state == kPlaying) {
        frameElapsed += ms;
        if (frameTime > 0 && sequence && !sequence->frames.empty() && frameElapsed >= frameTime) {
            const int last = static_cast<int>(sequence->frames.size()) - 1;
            if (sequencePosition < last) {
                SetSequencePosition(sequencePosition + 1);
            } else {
                // The flag is read and the state set before the event: a listener may replace the
                // sequence, and its PlaySequence must be able to set the state back to playing.
                const bool loops = sequence->loop;
                if (!loops) state = kFinished;
                endEvent_.text = sequenceName;
                FireEvent(this, kSpriteSequenceEnd, &endEvent_);
                // A listener may have started another sequence; the rewind
                // applies to whichever is current now.
                if (loops && sequence && !sequence->frames.empty()) {
                    sequencePosition = 0;
                    currentTile = sequence->frames[0];
                }
            }
            // Surplus time is dropped: with a frame time of 100, an update of 250 ms moves on one
            // frame, not two.
            frameElapsed = 0;
        }
    }
    if (tiles) {
        if (auto* updateable = dynamic_cast<Updateable*>(tiles.get());
            updateable && updateable->IsActive()) {
            updateable->Update(ms);
        }
    }
    GDO::Update(ms);
}

void Sprite::Free() {
    GDO::Free();
    // The cast of a null pointer gives null, so a sprite without tiles skips this.
    if (auto* resource = dynamic_cast<Resource*>(tiles.get())) resource->Free();
    tiles = nullptr;
}
