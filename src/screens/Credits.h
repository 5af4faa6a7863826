#pragma once
// The credits: the lines of credits.txt scrolling up over a picture, round
// and round, until the player clicks or presses a key.
#include <memory>
#include <string>
#include <vector>

#include "frame/Ekran.h"
#include "platform/ImageFont.h"

class ContentCheck;

struct TCreditData {
  std::string txt;
  ImageFontPtr font;
};

class TCredits : public TEkran {
 public:
  TCredits() { id = "Credits"; }

  int setup() override;
  // Names every file setup reads, for the content check.
  static void checkContent(ContentCheck& check);

  // Runs the credits over `screen` (the main menu when none is given) until
  // they have faded out.
  void mainLoop(TEkran* screen = nullptr);
  void prepare(TEkran* screen);
  int update() override;
  int draw() override;

  ImagePtr img;
  std::vector<TCreditData> lista;
  float y = 768;
  TEkran* ekr = nullptr;
  ImageFontPtr font1, font2, font3;

 private:
  void _drawLine(const TCreditData& line, float top);
  float _listHeight() const;
};

// The credits screen of the run.
TCredits& credits();
