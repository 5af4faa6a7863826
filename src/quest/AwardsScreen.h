#pragma once
// Every award of the catalogue in two columns of seven: an earned award's
// title in dark red over a shadow, one still to earn as a faint shadow only;
// each with its description beneath and its badge on the outer side of its
// column, in colour when earned and greyed when not. The board hides the
// table, so the table's salvos and particles are ended once it has faded in
// and again as it closes: none is left halfway on the player's return.
#include <map>

#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class ContentCheck;

class TAwardsScreen : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/screen-awards/awards.gui";
  static constexpr const char* kBack = "gfx/gui/screen-awards/back.jpg";
  static constexpr float kBadgeSize = 56;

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

  // An award's badge as the screen draws it: in colour, and greyed.
  struct Badge {
    ImagePtr earned, notEarned;
  };
  // The badges of the catalogue by award id, made once the catalogue is read.
  std::map<int, Badge> badges;
  // Where the badge of the k-th award of the catalogue is centred.
  static void badgeCentre(size_t k, float& x, float& y);

 private:
  void _loadBadges();
  static void _clearEffectsBehind();
  bool fadedIn_ = false;
};
