#pragma once
// One extra of the gallery shown big, with its title and description, over
// the dimmed gallery. The big picture is loaded for each showing and
// released when it closes.
#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "screens/ExtrasScreen.h"

class ContentCheck;

class TShowExtra : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/extras/showExtra.gui";
  static constexpr const char* kFont = "gfx/fonts/bookman.ttf";

  TShowExtra() { id = "Show Extra"; }
  int setup() override;
  static void checkContent(ContentCheck& check);
  void prepare(const TExtraPtr& shown);
  // Shows `shown` until "ok" and the fade-out.
  void mainloop(const TExtraPtr& shown);
  int update() override;
  int draw() override;
  // Where the big picture's centre lies: at x 380 when it fits left of
  // x 600, else moved left so that its right edge is at 590.
  static float pictureX(int width);

  ImageFontPtr titleFont, opisFont;
  TExtraPtr extra;
  ImagePtr img;
};

TShowExtra& showExtra();
