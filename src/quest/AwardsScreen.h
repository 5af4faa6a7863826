#pragma once
// Every award of the catalogue in two columns of seven: an earned award's
// title in dark red over a shadow, one still to earn as a faint shadow only;
// each with its description beneath.
#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class ContentCheck;

class TAwardsScreen : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/screen-awards/awards.gui";
  static constexpr const char* kBack = "gfx/gui/screen-awards/back.jpg";

  TAwardsScreen() { id = "Awards"; }
  int setup() override;
  static void checkContent(ContentCheck& check);
  void prepare(TEkran* screen);
  // Shows the awards over `screen` until "go" or Escape and the fade-out.
  void mainloop(TEkran* screen);
  int update() override;
  int draw() override;

  ImagePtr img;
  ImageFontPtr font, font2, font3;
  std::string txtTitle;
};
