// One playable character: its image folder, the texts of its profile card, the
// geometry and walk sequences of its sprite sheet and its winning lines.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/object.h"
#include "game/data/content_lock.h"

// The images of a profile, under the folder named by its key.
enum CharImageKind {
    kCharImageFace = 0,
    kCharImagePortrait = 1,
    kCharImageWin = 2,
    kCharImageLose = 3,
    kCharImageSprite = 4,
};

// The kind of line the results let the winner say.
constexpr std::int32_t kQuoteWin = 1;

class CharProfile : public Object {
  public:
    CharProfile() = default;
    // Frames 32 pixels tall at 10 per second, and the default walk sequences.
    CharProfile(std::string key, std::string name);

    // key + "/face.png" and so on; "" for an unknown kind.
    std::string ImagePath(int kind) const;
    void AddQuote(const std::string& text);
    // One line of kind 1 chosen with one draw of the random generator; "" (and no
    // draw) when there is none.
    std::string RandomQuote() const;
    // direction 0 right, 1 left, 2 up, 3 down; other directions are ignored.
    void SetAnimSequence(int direction, const std::vector<int>& frames);
    // A copy of the direction's sequence; empty for an unknown direction.
    std::vector<int> GetAnimSequence(int direction) const;

    const std::string& GetName() const { return name; }
    const std::string& GetJob() const { return job; }
    const std::string& GetNicknames() const { return nicknames; }
    const std::string& GetBio() const { return bio; }
    std::int32_t GetFrameSize() const { return frameSize; }
    std::int32_t GetFrameRate() const { return frameRate; }
    ContentLock* GetLock() const { return lock.get(); }

    std::string key;
    std::int32_t frameSize = 0;
    std::int32_t frameRate = 0;
    std::array<std::vector<int>, 4> animSequences;
    std::string name;
    std::map<std::int32_t, std::vector<std::string>> quotes;
    // Null: always available.
    std::unique_ptr<ContentLock> lock;
    std::string job;
    std::string nicknames;
    std::string bio;
};
