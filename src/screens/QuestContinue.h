#pragma once
// The question over the main menu when a voyage is under way: continue it,
// start a new one, or go back. The menu darkens to half beneath the scroll.
#include <string>

#include "frame/Ekran.h"
#include "platform/Image.h"

class ContentCheck;
class TMainMenu;

class TQuestContinue : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/continueQuest/continue.gui";
  static constexpr const char* kScroll = "gfx/gui/continueQuest/scroll.png";

  TQuestContinue() { id = "Quest Continue"; }

  int setup() override;
  static void checkContent(ContentCheck& check);

  void prepare(TMainMenu* menu);
  // "CONTINUE", "NEW", or "" for going back; once the dialog has faded out.
  std::string mainLoop(TMainMenu* menu);
  int update() override;
  int draw() override;

  ImagePtr scroll;
  TMainMenu* menu = nullptr;

 private:
  void _answer(const std::string& answer);
};

// The continue-or-new question of the run.
TQuestContinue& questContinue();
