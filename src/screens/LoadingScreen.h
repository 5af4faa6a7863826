#pragma once
// The loading screen: a progress bar drawn while start-up sets up every screen
// and catalogue of the game in a fixed order (PART1 to PART5).
#include <functional>
#include <string>

#include "app/Ekran.h"
#include "platform/ImageFont.h"

class TLoadingScreen : public TEkran {
 public:
  TLoadingScreen();

  void PART1();
  void PART2();
  void PART3();
  void PART4();
  void PART5();
  // One step done: the bar grows and the frame is shown.
  void progress();
  // Fades the loading screen to black before the main menu takes over.
  void fadeUp();
  int draw() override;

  ImagePtr back;
  ImagePtr logo;
  ImageFontPtr font;
  std::string txtLoading;
  int progressSteps = 0;  // the steps done
  int maxProgress = 47;
  ImagePtr Img;

 private:
  // Runs one group of the set-up, then shows the progress.
  void step(const std::function<void()>& setUp);
  void showFrame();
  long long lastShown_ = -1000;
};
