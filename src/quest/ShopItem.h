#pragma once
// Something the player can buy in the base: a building, the ship or one of
// its upgrades, or a power-up. Every item is made once from the item file
// ("data/shopItems.dat", see ShopItems.h) and the profile keeps the very
// catalogue objects it owns; an item's power id (pwrID) switches a rule on
// where that rule lives, e.g. "DECK-CARDS" adds five faces to every dealt deck.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Image.h"

class TParticle;
class TShopItem;
template <class T>
class TEffectList;

// An item's button in the base's build panel: its picture, centred on where it hangs.
class TItemButton {
 public:
  void draw(float x, float y, float alpha) const;
  // 1 when the mouse lies inside the picture's rectangle centred on (x, y).
  int update(float x, float y) const;

  ImagePtr img;
  TShopItem* item = nullptr;
};

class TShopItem {
 public:
  // Ids of the ship: 13 is the sloop every player starts with, 14 to 17 its upgrades.
  static constexpr int kFirstShip = 13, kLastShip = 17;

  // n in decimal, with a "," before every group of three digits counted from
  // the right once there are four digits or more (1,234 and 1,234,567).
  static std::string getCashTxt(long long n);

  // The pointed item again in light blending, and its title in a dark box at (x, y).
  void drawOver(float alpha) const;
  void drawOpis(float x, float y, const std::string& text = "") const;
  // The profile's gold covers the price.
  bool canBeBought() const;
  void draw(float alpha) const;
  // The mouse points at the item, by its overType.
  bool isOver() const;
  // Fading in while built and out while replaced, with building dust into
  // `dust` every 20 ms of `now` while built. Gives 1 on the frame a bought
  // item has fully appeared, -1 on the frame a replaced item has gone, else 0.
  int update(int64_t now, TEffectList<TParticle>* dust = nullptr);
  // Building dust over the picture while the item is being built.
  void generateBuildingParticles(TEffectList<TParticle>* particleList) const;

  bool isShip() const { return id >= kFirstShip && id <= kLastShip; }
  bool isPowerUp() const { return spec != 0; }

  int id = 0;
  ImagePtr img, img2;
  float x2 = 0, y2 = 0;
  float x = 0, y = 0;
  int overType = 0;
  int spec = 0;
  int w = 0;
  int notShow = 0;
  int condition = 0;
  std::shared_ptr<TItemButton> button;
  int hide = 0, show = 0;
  float aa = 1;
  int cena = 0;
  std::string title, opis;
  std::string pwrID;  // empty when the item has no effect outside the base
  int isBuilded = 0;
  float oa = 0, doa = 0;
  int64_t partTime = 0;
  // An id read from a save file that no item of the catalogue has: kept so
  // that it is written back, and otherwise left alone.
  bool unknown = false;
};

using TShopItemPtr = std::shared_ptr<TShopItem>;
