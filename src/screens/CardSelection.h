#pragma once
// The card-set selection, run from the options: a board slides up from the
// bottom of the screen with the card face sets and the three card backs. A
// click on a set or a back takes it at once (the table's faces change while
// the player looks); the options write the choice when they close.
#include <vector>

#include "cards/CardSet.h"
#include "frame/Ekran.h"
#include "platform/Image.h"

class ContentCheck;

class TCardSelection : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/cardSelection/cardSelection.gui";
  static constexpr const char* kPanel = "gfx/gui/cardSelection/panel.png";
  // One picture shared with the base's shop: the mark of what is chosen.
  static constexpr const char* kTick = "gfx/gui/base/buttons/tick.png";

  TCardSelection() { id = "Card Selection"; }
  int setup() override;
  static void checkContent(ContentCheck& check);
  void prepare();
  // Runs over the options until "OK" and the fade-out.
  void mainloop();
  int update() override;
  int draw() override;

  // Where the i-th set's and the i-th back's previews lie, before the slide.
  static float setX(size_t i) { return static_cast<float>(drawCX + drawW * static_cast<int>(i)); }
  static float backX(size_t i) { return static_cast<float>(drawRX + drawW * static_cast<int>(i)); }

  ImagePtr panel, tickImg;
  std::vector<TCardSetPtr> reversList, showCardsSets, showReversList;
  static constexpr int drawCX = 50, drawCY = 630, drawW = 100, drawH = 130, drawRX = 540, drawRY = 630;
  TCardSetPtr overCS, overRS;

 private:
  void _linkOptions();
  void _updateSets();
  void _updateBacks();
  void _drawPreview(const Image& img, float x, float y, bool chosen, bool over);
};

TCardSelection& cardSelection();
