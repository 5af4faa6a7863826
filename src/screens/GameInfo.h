#pragma once
// The game information, opened by a click on the main menu's logo: how to
// play in a few lines over the menu, and two hints that cross-fade in turn
// (the first shown 4 s, the second 6 s). A click anywhere closes it.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class ContentCheck;

class TGameInfo : public TEkran {
 public:
  static constexpr const char* kBack = "gfx/gui/gameInfo/back.jpg";
  static constexpr const char* kTexts = "txt/#LANG#/gameInfo.txt";
  static constexpr int kFirstInfoMs = 4000, kSecondInfoMs = 6000;

  TGameInfo() { id = "Game Information"; }
  int setup() override;
  static void checkContent(ContentCheck& check);
  void prepare();
  // Runs over the main menu until a click and the fade-out.
  void mainloop();
  int update() override;
  int draw() override;

  ImagePtr back;
  ImageFontPtr font;
  std::vector<std::string> txtDataLeft;
  std::string txtClick, txtInfo1, txtInfo2;
  int64_t switchTime = 0;
  float sa = 0, dSa = 0;
  float ssx = 300;

 private:
  void _scheduleSwitch();
  void _drawShadowed(const std::string& text, float x, float y, float a, bool wrapped);
};

TGameInfo& gameInfo();
