// The kinds of things lying in the maze: gems, treasure and the eight usable
// items that come in item boxes.
#pragma once

#include <cstdint>
#include <string>

enum ItemType : std::int32_t {
    kItemTreasure = -2,
    kItemGem = -1,
    kItemPickaxe = 0,       // "EPIC PICKAXE": digging power
    kItemTeleporter = 1,    // "TELEPORTER": the characters swap places
    kItemHammer = 2,        // "SQUEAKY HAMMER": confuses the opponent
    kItemTrap = 3,          // "IT'S-A-TRAP": raises every block trap
    kItemSneakers = 4,      // "TURBO SNEAKERS": turbo
    kItemBallAndChain = 5,  // "THE BALL&CHAIN": slows the opponent
    kItemUltraHand = 6,     // "ULTRA HAND": the players trade their items
    kItemShovel = 7,        // "MIGHTY SHOVEL": digs into the ground
};

inline constexpr int kUsableItemTypeCount = 8;

// Points a pick-up adds to the score.
inline constexpr int kGemScore = 1;
inline constexpr int kTreasureScore = 10;
inline constexpr int kItemBoxScore = 5;

inline bool IsUsableItemType(int type) {
    return type >= 0 && type < kUsableItemTypeCount;
}

// "GEM", "TREASURE", "EPIC PICKAXE", ...; "???" for any other value.
const std::string& ItemTypeName(int type);
// What an item is worth to the computer player's path grid; 0 for others.
int ItemValue(int type);
