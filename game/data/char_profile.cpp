/*
 * Fills a character's walk sequences and quotes and hands them out as copies, answering a request
 * for an unknown kind or direction with an empty result. The constructor sets defaults that a
 * caller may replace one direction at a time.
 */
#include "game/data/char_profile.h"

#include <cmath>
#include <utility>

#include "framework/app/random.h"

CharProfile::CharProfile(std::string key, std::string name)
    : key(std::move(key)), frameSize(32), frameRate(10), name(std::move(name)) {
    // Frames run in the order right, left, down, up, so direction 3 gets 6 to 8 and direction 2
    // gets 9 to 11.
    SetAnimSequence(0, {0, 1, 2});
    SetAnimSequence(1, {3, 4, 5});
    SetAnimSequence(3, {6, 7, 8});
    SetAnimSequence(2, {9, 10, 11});
}

std::string CharProfile::ImagePath(int kind) const {
    static constexpr const char* kFiles[] = {"/face.png", "/portrait.png", "/win.png", "/lose.png",
                                             "/sprite.png"};
    if (kind < 0 || kind > kCharImageSprite) return "";
    return key + kFiles[kind];
}

void CharProfile::AddQuote(const std::string& text) {
    quotes[kQuoteWin].push_back(text);
}

std::string CharProfile::RandomQuote() const {
    auto it = quotes.find(kQuoteWin);
    if (it == quotes.end() || it->second.empty()) return "";
    const std::vector<std::string>& lines = it->second;
    // With 4 lines a draw of 0.6 gives 2.4 and so index 2.
    auto index = static_cast<size_t>(std::floor(static_cast<float>(lines.size()) * RandomUnit()));
    // A float product can round up to the count itself.
    if (index >= lines.size()) index = lines.size() - 1;
    return lines[index];
}

void CharProfile::SetAnimSequence(int direction, const std::vector<int>& frames) {
    if (direction < 0 || direction > 3) return;
    animSequences[static_cast<size_t>(direction)] = frames;
}

std::vector<int> CharProfile::GetAnimSequence(int direction) const {
    if (direction < 0 || direction > 3) return {};
    return animSequences[static_cast<size_t>(direction)];
}
