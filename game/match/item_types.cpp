/*
 * Looks up the display name and the path grid value of an item type, with gems and treasure
 * handled apart because their negative types cannot index the tables.
 */
#include "game/match/item_types.h"

const std::string& ItemTypeName(int type) {
    static const std::string kUsable[kUsableItemTypeCount] = {
        "EPIC PICKAXE",   "TELEPORTER",     "SQUEAKY HAMMER", "IT'S-A-TRAP",
        "TURBO SNEAKERS", "THE BALL&CHAIN", "ULTRA HAND",     "MIGHTY SHOVEL"};
    static const std::string kGem = "GEM", kTreasure = "TREASURE", kUnknown = "???";
    if (type == kItemGem) return kGem;
    if (type == kItemTreasure) return kTreasure;
    return IsUsableItemType(type) ? kUsable[type] : kUnknown;
}

int ItemValue(int type) {
    // Indexed by type. Type 6 is worth 0, the same as an unknown type.
    static constexpr int kValues[kUsableItemTypeCount] = {50, 50, 30, 30, 50, 30, 0, 50};
    if (type == kItemGem) return 1;
    if (type == kItemTreasure) return 100;
    return IsUsableItemType(type) ? kValues[type] : 0;
}
