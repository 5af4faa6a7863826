#pragma once
// The main menu: the title scene with the game's logo and its buttons. From
// here the player starts or resumes the voyage, plays free games, opens the
// "more" pop-up, the profiles or the game's features, or quits. Left alone
// for fifteen seconds it plays the credits.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "frame/Ekran.h"
#include "screens/TitleScene.h"

class ContentCheck;
class TProfile;

// What the menu asks of the player profiles beyond the current one; the
// profile manager answers once it can. Unanswered, no voyage can be resumed
// and the menu makes no profile of its own.
struct TMenuProfiles {
  // Whether the player has a voyage under way to resume.
  std::function<bool(const TProfile&)> canResumeQuest;
  // Makes a profile and selects it: the first named without asking, later
  // ones with the name entry.
  std::function<void()> createNewProfile;
  // Runs the profile manager's screen over the menu.
  std::function<void()> showProfileManager;
};

class TMainMenu : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/screen-title/title.gui";
  static constexpr const char* kTexts = "txt/#LANG#/mainMenu.txt";
  static constexpr int64_t kIdleCreditsMs = 15000;

  TMainMenu() { id = "Main Menu"; }

  int setup() override;
  static void checkContent(ContentCheck& check);

  // A new visit: the profile button's caption, the scene from its start, a
  // fade in from black, the title music, the idle timer.
  void prepare();
  // Runs the menu until the player has chosen; the id of what comes next.
  std::string mainLoop();
  int update() override;
  int draw() override;
  // The scene's life for one frame while a dialog runs over the menu.
  void animate();

  // The pause screen began or ended.
  void pause();
  void resume();

  // What the buttons do.
  void goQuest();
  void goFreePlay();
  void goMore();
  void goProfileManager();
  void goMoreGames();
  void goSettings();
  void goCredits();
  void goEditor();
  void goExit();
  void cannonFire();
  void zatrzas();

  TTitleScene scene;
  TMenuProfiles profiles;
  int64_t creditsTime = 0;  // the last action: the idle timer
  std::array<std::string, 3> txtHello;
  std::string txtAreYouSure, txtAreYouSure2;

 private:
  void _prepareProfileManagerButton();
  void _prepareCredits();
  void _updateCredits();
  // Whether a voyage button is pointed at: the skull's eyes light up.
  bool _voyageButtonPointedAt() const;
  void _controlGUI();
  void _controlKEYBOARD();
  // An action of the player: the idle timer starts anew before and after it.
  void _act(const std::function<void()>& action);
  // Leaves for `result` with the closing fade, the music fading out.
  void _leaveFor(const std::string& result);

  bool profileAsked_ = false;
};

// The main menu of the run.
TMainMenu& mainMenu();

// Says in one line that `screen` is not part of the game yet; the caller
// stays where it is.
void screenNotBuiltYet(std::string_view screen);
