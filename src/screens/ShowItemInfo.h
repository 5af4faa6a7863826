#pragma once
// An owned item's card over the base: its picture, title and description on
// the parchment; "LEFT" and "RIGHT" page through everything the player owns,
// the item left behind fading out; "OK" closes.
#include <string>
#include <vector>

#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "quest/ShopItem.h"

class ContentCheck;

class TShowItemInfo : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/showItem/showItem.gui";
  static constexpr const char* kParchment = "gfx/gui/base/pergamin.png";
  static constexpr const char* kFont = "gfx/fonts/font.ttf";

  TShowItemInfo() { id = "ITEM-INFO"; }
  int setup() override { return setupGui(); }
  int setupGui();
  static void checkContent(ContentCheck& check);
  void prepare(TShopItem* shown, TEkran* screen);
  void mainloop(TShopItem* shown, TEkran* screen);
  int update() override;
  int draw() override;
  void goPrev();
  void goNext();
  void setItem(TShopItem* shown);

  TShopItem* item = nullptr;
  TShopItem* oldItem = nullptr;
  float oA = 0, dOA = 0;
  std::vector<TShopItem*> items;
  ImagePtr pergamin;
  ImageFontPtr titleFont, opisFont;

 private:
  void _drawBack() const;
  void _drawLooked(const TShopItem* shown, float a) const;
  void _updateOldAlpha();
};
