#pragma once
// The scroll that drops in over the table with the current stage's
// objectives, settles in shrinking bounces, waits for "ok" and flies up and
// out. TShowObjectives shows the goals at a stage's first level;
// TObjectivesDone crosses out the ones just reached.
#include <string>
#include <vector>

#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "quest/ObjectiveText.h"

class ContentCheck;

class TObjectivesPanel : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/ShowObjectives/panel.gui";
  static constexpr const char* kScroll = "gfx/gui/popup/scroll.png";
  static constexpr float kLinesX = 370, kLinesW = 270;

  int setup() override;
  static void checkContent(ContentCheck& check);

  // Starts the panel over `screen` with the current stage's objectives.
  void prepare(TEkran* screen);
  // Runs the prepared panel until it has flown out.
  void run();
  int update() override;
  int draw() override;

  // The y of the first line for that many objectives: 350, 340, 330 for one
  // to three, 400 for none or more.
  static float firstLineY(size_t objectives);
  // One step of the bounce; `cutJump` each time it comes back to rest.
  void updateJump();
  void cutJump();

  float jump = 0, jumpH = 0, jSpeed = 0.04f, jumpPer = 1, dJumpPer = 0;
  float gAlpha = 0, crossA = 0, achievedA = 0;
  int allObjectivesDone = 0;
  std::string state;
  std::vector<TObjectiveText> objectivesList;
  std::string txtAchieved, txtObjectives;
  ImagePtr img;
  ImageFontPtr font, font2, font3;

 protected:
  // What the panel does as it starts to wait for "ok".
  virtual void _onWait() {}
  // How much of line i is struck through, 0 to 1.
  virtual float _crossed(size_t i) const { return 0; }

 private:
  void goExit();
  float okY_ = -1;  // the button's place in the document, before the bounce moves it
};
