#pragma once
// The player's island as a still picture, shown from the main menu: the
// harbour with everything the player owns, taken once as it opens, with "OK"
// to close. Nothing of the profile changes.
#include "frame/Ekran.h"
#include "platform/Image.h"

class ContentCheck;
class TBase;

class TBaseShow : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/baseShow/baseShow.gui";

  TBaseShow() { id = "BASE-SHOW"; }
  int setup() override;
  static void checkContent(ContentCheck& check);
  void prepare(TEkran* screen);
  void mainloop(TEkran* screen);
  int update() override;
  int draw() override;

  ImagePtr img;
};
