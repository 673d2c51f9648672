// The small panel that tells why a menu or roster entry is locked: "not
// implemented yet", or how many more uses of an item open it, with the item's
// icon. Its holder builds it once and shows it while the entry is selected.
#pragma once

#include <memory>
#include <string>

class ContentLock;
class GDO;
class Panel;

// The name and the icon of an item type come from the match's items. The
// application installs both when it makes the game data, so that the game
// data does not depend on the match; without them the text names no item and
// the panel shows no icon.
using ItemNameFunction = const std::string& (*)(int itemId);
using ItemIconFunction = std::unique_ptr<GDO> (*)(int itemId);
extern ItemNameFunction itemNameHook;
extern ItemIconFunction itemIconHook;

// The label's box inside the message box, and where it moves beside an icon.
inline constexpr float kLockTextWidth = 238;
inline constexpr float kLockTextHeight = 48;
inline constexpr float kLockTextXWithIcon = 24;
inline constexpr float kLockIconRightEdge = -104;

// The panel for a lock that is locked now (closed and invisible, as every new
// panel); null for no lock, a lock of kind none, or an item lock already open.
// Its text is fixed here: a count that changes later shows when it is built again.
std::unique_ptr<Panel> LockInfoPanel(const ContentLock* lock);
