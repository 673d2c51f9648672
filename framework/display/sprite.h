// A display object showing one tile of a tile collection, animated through
// named frame sequences at a fixed frame time. Event kSpriteSequenceEnd (data:
// a SpriteSequenceName) announces that a sequence has shown its last frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/display/gdo.h"
#include "framework/display/tile_set.h"

inline constexpr int kSpriteSequenceEnd = 4;

// The data of the sequence-end event: the name of the sequence that ended.
class SpriteSequenceName : public Object {
  public:
    std::string text;
};

struct SequenceEntry {
    bool loop = false;
    std::vector<int> frames;
};

class Sprite : public GDO {
  public:
    static constexpr int kStopped = 0;
    static constexpr int kPlaying = 1;
    static constexpr int kFinished = 3;

    std::shared_ptr<DrawableCollection> tiles;
    int state = kStopped;
    // Entries are shared so a sprite keeps playing an entry that was replaced.
    std::map<std::string, std::shared_ptr<const SequenceEntry>> sequences;
    int frameTime = 0;
    std::string sequenceName;
    std::shared_ptr<const SequenceEntry> sequence;
    int sequencePosition = 0;
    int currentTile = 0;
    int frameElapsed = 0;

    static std::unique_ptr<Sprite> New(std::shared_ptr<DrawableCollection> tiles, int fps);
    // Sets the fields of a freshly made object (for derived classes).
    Sprite* Init(std::shared_ptr<DrawableCollection> newTiles, int fps);

    void SetFps(int fps);
    void AddSequence(const std::string& name, const std::vector<int>& frames, bool loop);
    void AddSequence(const std::string& name, int first, int last, bool loop);
    // A sequence that is already current is not restarted.
    void PlaySequence(const std::string& name);
    void Stop();
    void Resume();
    void SetSequencePosition(int position);

    int CurrentTile() const { return currentTile; }
    int SequencePosition() const { return sequencePosition; }
    const std::string& SequenceName() const { return sequenceName; }
    DrawableCollection* Tiles() const { return tiles.get(); }

    float Width() override;
    float Height() override;
    void Draw() override;
    void Update(int ms) override;
    // Frees the subtree, then the tiles (and with them their texture).
    void Free() override;

  private:
    SpriteSequenceName endEvent_;  // reused, so announcing allocates nothing
};
