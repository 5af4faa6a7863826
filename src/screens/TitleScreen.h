#pragma once
// A plain title: the game's name on a dark sea-blue ground. It answers the
// main menu's id until the menu itself is built; Escape or a click ends the game.
#include <string>

#include "frame/Ekran.h"
#include "platform/ImageFont.h"

class ContentCheck;

class TTitleScreen : public TEkran {
 public:
  TTitleScreen() { id = "Title"; }

  int setup() override;
  // Names every file setup reads, for the content check.
  static void checkContent(ContentCheck& check);

  void prepare();
  std::string mainLoop();
  int update() override;
  int draw() override;

 private:
  void _drawBackground();
  void _drawName();
  bool _wantsToLeave();
  void _showCreditsWhenIdle();

  std::string name_;
  ImageFontPtr font_;
  long long lastActivity_ = 0;
  int lastMouseX_ = 0, lastMouseY_ = 0;
};

// The title screen of the run.
TTitleScreen& titleScreen();
