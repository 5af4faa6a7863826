#pragma once
// The player's home port and its shop. The harbour shows every building,
// the ship and its upgrades the player owns; "BUILD" lowers a chain of
// buttons on the right, one for each building or upgrade on offer; once the
// market stands, the power-ups hang in a panel on the left. Picking an item
// opens the purchase panel on a parchment with its price; "BUY" pays with the
// profile's gold and the item rises in a cloud of dust. Pointing at an owned
// item names it, and a click shows its card (TShowItemInfo).
//
// The base runs alone after a stage's end (its result is then "MAPA") or
// over the screen that opened it (the map, the level-end summary), whose id
// it returns.
#include <string>
#include <vector>

#include "effects/Lisc.h"
#include "effects/Particle.h"
#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "quest/ShopItem.h"

class ContentCheck;
class TGui;
class TProfile;

class TBase : public TEkran {
 public:
  static constexpr const char* kFolder = "gfx/gui/base/";
  static constexpr const char* kBack = "gfx/gui/base/back.jpg";
  static constexpr const char* kDocument = "gfx/gui/base/base.gui";
  static constexpr const char* kBuyDocument = "gfx/gui/base/buyPanel.gui";
  static constexpr const char* kTick = "gfx/gui/base/buttons/tick.png";
  static constexpr const char* kLeaves = "data/liscie.dat";
  static constexpr const char* kTexts = "txt/#LANG#/base.txt";
  static constexpr const char* kFont = "gfx/fonts/font.ttf";
  // The ship every player is given on the first visit.
  static constexpr int kStartingShip = 13;
  // The item whose owner sees the power-up panel.
  static constexpr int kMarketItem = 2;
  static constexpr float kSpecX = 40;

  TBase();
  ~TBase() override;
  int setup() override;
  // Sets the base up unless it is: the catalogue's items are made once, as
  // the profiles hold them.
  void ensureSetUp() {
    if (!setUp_) setup();
  }
  static void checkContent(ContentCheck& check);

  // The visit: over `screen`, or alone when none.
  void prepare(TEkran* screen);
  std::string mainloop(TEkran* screen);
  int update() override;
  int draw() override;

  bool canAfford(const TShopItem* item) const;
  bool onPapirus() const;
  bool playerHaveItem(const TShopItem* item) const;
  bool playerHaveItem2(int itemId) const;
  // May the player buy it now: not owned, its condition owned, gold enough.
  bool mayBuy(const TShopItem* item) const;
  // Pays for the item and starts building it; refused (false, nothing
  // changed) while the base is fading or when mayBuy does not hold.
  bool buyItem(TShopItem* item);
  void showShopItemInfo(TShopItem* item);
  void goExit();
  void goBuild();

  // The owned items drawn, by layer; the build panel; every power-up.
  void _prepareUpgradesList();
  void _prepareButtons();
  void _drawBack();
  void _drawUpgrades();

  ImagePtr back, panel, lancuch, pergamin, cashPanel, cashPanel2, liscie1, liscie2, tick;
  std::vector<TShopItemPtr> toDrawList;
  std::vector<TItemButton*> buttons;
  TParticleList myParticles;
  std::vector<TShopItem*> specUpgradesButtons;
  int noScreenChangeForProfile = 0;
  TShopItem* pickedItem = nullptr;
  TShopItem* lastItem = nullptr;
  float pa = 0, dPa = 0;
  float lancuchMax = 0;
  ImageFontPtr titleFont, opisFont, cashFont, priceTxtFont;
  TShopItem* lookOver = nullptr;
  std::unique_ptr<TGui> gui2;
  float buildPer = 0, dBuildPer = 0;
  std::string txtPrice, txtBuy, txtAllBuildings, txtFalcon, txtCantAfford;
  std::vector<TLisc> liscie;
  float ly = 0, dLY = 0;
  TShopItem* specOver = nullptr;
  float specX = kSpecX;
  int isBuilded = 0;
  float dBPer = 0, bPer = 0;
  // The build panel button chosen this frame, if any.
  TItemButton* chosenButton = nullptr;

 private:
  void _setupGUI();
  void _setupLiscie();
  void _setupUpgrades();
  void _setupTxt();
  void _prepareSelf();
  void _prepareVisible();
  void _updateLancuch();
  void _updateLiscie();
  void _updateUpgrades();
  void _updateBuild();
  void _updateButtons();
  int _updateSpecUpgradesButtons();
  void _updatePickedAlpha();
  void _itemBuilt(TShopItem& item);
  void _drawLiscie() const;
  void _drawPanel() const;
  void _drawLook() const;
  void _drawPicked() const;
  void _drawButtons() const;
  void _drawSpecUpgradesButtons() const;
  void _drawCash() const;
  float _buttonY(size_t i) const;
  float _specY(size_t k) const;
  bool _fullyShown() const { return alpha >= 1 && fade <= 0; }
  TProfile* _player() const;
  bool _ownsMarket() const;
  bool setUp_ = false;
};

TBase& base();
