#pragma once
// The loading screen: a progress bar drawn while start-up sets up every screen
// and catalogue of the game in a fixed order (PART1 to PART5).
#include <functional>
#include <string>
#include <vector>

#include "frame/Ekran.h"
#include "platform/ImageFont.h"

class ContentCheck;

// One set-up step of loading: the part that runs it, what it sets up, and how.
// A step of a subsystem the game does not have yet has nothing to run but
// still moves the bar, so the bar is full exactly when loading is done.
struct TLoadingStep {
  int part = 1;
  std::string what;
  std::function<void()> run;
  // Names the files the step reads, for the content check (nothing: none).
  std::function<void(ContentCheck&)> check = nullptr;
};

class TLoadingScreen : public TEkran {
 public:
  TLoadingScreen();

  // Names every file the loading screen itself reads, for the content check.
  static void checkContent(ContentCheck& check);

  // The set-up order, in the order the steps run within each part.
  std::vector<TLoadingStep> steps;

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
  // Runs the steps of one part, showing the progress after each.
  void runPart(int part);
  void showFrame();
  long long lastShown_ = -1000;
};

// The loading screen of the run.
TLoadingScreen& loadingScreen();
