#pragma once
// The pop-up that announces an award over the screen that earned it: a dark
// veil, the award's badge, "New award", its title and its description. It closes on a
// click or by itself after four seconds. The award is already in the
// profile when it shows (TAward records first).
#include <cstdint>
#include <string>

#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "quest/Award.h"

class ContentCheck;

class TGiveAward : public TEkran {
 public:
  static constexpr int64_t kShowMs = 4000;
  // The badge's middle, above the three lines.
  static constexpr float kBadgeX = 512, kBadgeY = 290;

  TGiveAward() { id = "Give Award"; }
  int setup() override;
  static void checkContent(ContentCheck& check);

  void prepare(const TAward& shown, TEkran* screen);
  // Shows `shown` over `screen` until it has faded out.
  void mainLoop(const TAward& shown, TEkran* screen);
  int update() override;
  int draw() override;

  ImageFontPtr font1, font2, font3;
  std::string txtInfo;
  TAward award;
  ImagePtr badge;  // the award's picture, nothing when it has none
  int64_t time = 0;  // when the pop-up closes by itself
};

// The award pop-up of the run, or nothing outside one.
TGiveAward* giveAwardPopUp();
