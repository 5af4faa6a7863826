#pragma once
// The shop's catalogue: every item that can be bought in the base, made once
// from "data/shopItems.dat" and kept in file order (allShopItems). Item j
// (from 1) is the group "shopItems::item" + j with its "id", its place
// "dim" (x, y) and drawing layer "w", how it is pointed at ("overType"), its
// price "cena", a second picture "img2" at "dim2", the id of the item it
// replaces in the picture ("notShow") and of the item that must be owned
// first ("condition"), both 0 for none, its picture "img", its power id
// "pwrId", the lines of its "title" and "description" in shopItems.txt,
// "spec" for a power-up, and its build panel "button" picture.
#include <set>
#include <string>
#include <vector>

#include "quest/ShopItem.h"

class ContentCheck;

class TShopItems {
 public:
  static constexpr const char* kData = "data/shopItems.dat";
  static constexpr const char* kTexts = "txt/#LANG#/shopItems.txt";

  // Reads the catalogue; `pictures` loads the items' pictures too (the base
  // draws them; the rules need only the ids and power ids).
  void setup(const std::string& dataPath = kData, bool pictures = true);
  static void checkContent(ContentCheck& check);

  TShopItemPtr getShopItemById(int id) const;
  // What a stored id of a profile stands for: the catalogue's item, or an
  // item of its own that keeps the id (reported once a run) so that saving
  // writes it back.
  TShopItemPtr storedItem(int id);

  std::vector<TShopItemPtr> items;

 private:
  std::set<int> reportedUnknown_;
};

// The catalogue of the run (made with the run's objects).
TShopItems& shopItems();
// The items in file order; empty outside a run.
const std::vector<TShopItemPtr>& allShopItems();
// The first item with that id, or none.
TShopItemPtr getShopItemById(int id);
// What the profile loader makes of a stored item id: the catalogue's item, or
// one that keeps the unknown id (see TShopItems::storedItem).
TShopItemPtr storedShopItem(int id);
