#pragma once
// Something the player bought in the base. Items are kept in the profile by
// id; an item's power id (pwrID) switches a rule on where that rule lives,
// e.g. "DECK-CARDS" adds five faces to every dealt deck.
#include <memory>
#include <string>

class TShopItem {
 public:
  int id = 0;
  std::string pwrID;  // empty when the item has no effect outside the base
};

using TShopItemPtr = std::shared_ptr<TShopItem>;
