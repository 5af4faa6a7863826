/*
 * Runs the title menu: mainLoop prepares a visit, then runs frames and polls the buttons and keys
 * until a closed window sets _exit, and returns wynik, which prepare clears. Every player action
 * goes through _act, which restarts the idle timer before and after, so time spent in a nested
 * screen does not count toward the idle credits. The hooks in profiles stay unset until the
 * profile manager fills them; each use checks for that first.
 */
#include "screens/MainMenu.h"

#include "audio/GlobalSnd.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "quest/ProfileManager.h"
#include "resources/ContentCheck.h"
#include "resources/TxtFile.h"
#include "screens/Credits.h"
#include "screens/GameInfo.h"
#include "screens/MoreGames.h"
#include "screens/MorePopUp.h"
#include "screens/Options.h"
#include "screens/QuestContinue.h"

TMainMenu& mainMenu() { return runObject<TMainMenu>("main menu"); }

void screenNotBuiltYet(std::string_view screen) {
  logInfo("menu", "The " + std::string(screen) + " is not part of the game yet.");
}

namespace {
constexpr int kHelloLines = 3, kAreYouSureLine = 9, kAreYouSure2Line = 10;
// The profile button's caption ends here.
constexpr float kProfileCaptionRight = 1009;

int64_t now() { return gameClock().millisecs(); }
}  // namespace

void TMainMenu::checkContent(ContentCheck& check) {
  check.needText(kTexts, "main menu", "texts", kAreYouSure2Line);
  checkGuiDocument(check, kDocument, "main menu", "document");
  TTitleScene::checkContent(check);
}

int TMainMenu::setup() {
  const auto texts = loadTxtFile(kTexts);
  for (int i = 0; i < kHelloLines; ++i) txtHello[i] = txtLine(texts, i + 1);
  txtAreYouSure = txtLine(texts, kAreYouSureLine);
  txtAreYouSure2 = txtLine(texts, kAreYouSure2Line);
  Gui = loadGui(kDocument);
  scene.setup();
  return 0;
}

void TMainMenu::_prepareProfileManagerButton() {
  // Without a document or a "manager" button, nothing is captioned.
  auto* button = Gui ? Gui->getItemAs<TButton>("manager") : nullptr;
  if (!button) return;
  const TProfile* profile = currentProfile();
  button->setText(profile ? txtHello[1] + profile->name : txtHello[2]);
  // The x position moves left by half the caption's width, so a 200-pixel caption puts it at 909;
  // y stays as laid out.
  button->setPosition(kProfileCaptionRight - button->_textWidth / 2, button->dim.y);
}

void TMainMenu::_prepareCredits() { creditsTime = now(); }

void TMainMenu::prepare() {
  // The first visit loads the texts and document, so prepare can run before setup.
  if (!Gui) setup();
  _prepareProfileManagerButton();
  wynik = "";
  alpha = 1;
  dAlpha = 1;
  fade = 1;
  dFade = 0;
  _exit = 0;
  profileAsked_ = false;
  soundManager().playMyMusic("title");
  scene.prepare();
  _prepareCredits();
  _prepareDelta();
}

std::string TMainMenu::mainLoop() {
  prepare();
  while (!_exit) {
    runFrame();
    // The first thing on a game with no player: a profile, once the menu is
    // in view; no button works before.
    if (!currentProfile() && profiles.createNewProfile && !profileAsked_) {
      if (fade == 0) {
        profileAsked_ = true;
        profiles.createNewProfile();
        _prepareProfileManagerButton();
        _prepareCredits();
      }
    } else {
      _controlGUI();
      _controlKEYBOARD();
    }
    // A closed window ends the loop with whatever wynik holds, which is empty if nothing was
    // chosen.
    if (closed()) _exit = 1;
  }
  return wynik;
}

bool TMainMenu::_voyageButtonPointedAt() const {
  if (!Gui) return false;
  for (const char* name : {"PLAY", "FREEPLAY", "MORE"})
    if (const TGuiObject* button = Gui->getItem(name); button && button->_over) return true;
  return false;
}

void TMainMenu::animate() { scene.update(false, false); }

int TMainMenu::update() {
  frameUpdate();
  _updateGui();
  _updateAlpha();
  // The scene's second argument is true only while no leaving fade runs.
  scene.update(_voyageButtonPointedAt(), dFade == 0);
  _updatePer();
  _updateFade();
  _updateCredits();
  if (dFade != 0) return 0;  // leaving: the scene only plays on
  // Clicking the logo runs the game info screen in place. The mouse is then cleared so the same
  // press is not seen again, and the idle timer restarts.
  if (scene.pointerOverLogo() && mouse().leftPressed) {
    gameInfo().mainloop();
    mouse().clear();
    _prepareCredits();
  }
  if (scene.pointerOverShip() && mouse().leftPressed) cannonFire();
  return 0;
}

int TMainMenu::draw() {
  scene.draw();
  _drawGui();
  _drawFade();
  return 0;
}

void TMainMenu::_updateCredits() {
  // The credits play after more than 15000 ms without an action. The timer restarts when they
  // return, so they do not run again at once.
  if (now() - creditsTime <= kIdleCreditsMs) return;
  credits().mainLoop(this);
  _prepareCredits();
}

void TMainMenu::pause() { scene.pause(); }

void TMainMenu::resume() {
  scene.resume();
  _prepareCredits();
}

void TMainMenu::_controlGUI() {
  // At most one click is handled per frame, in this order, and none while the leaving fade runs.
  if (!Gui || dFade != 0) return;
  if (Gui->clickedItem("PLAY")) goQuest();
  else if (Gui->clickedItem("FREEPLAY")) goFreePlay();
  else if (Gui->clickedItem("MORE")) goMore();
  else if (Gui->clickedItem("EXIT")) goExit();
  else if (Gui->clickedItem("manager")) goProfileManager();
  else if (Gui->clickedItem("moreGames")) goMoreGames();
}

void TMainMenu::_controlKEYBOARD() {
  if (dFade != 0) return;
  Input& in = input();
  // Space and 'P' work only with cheatsOn; Space restarts the visit through prepare.
  if (in.keyHit(keys::kEscape)) goExit();
  if (in.keyHit('C')) zatrzas();
  if (!cheatsOn) return;
  if (in.keyHit(keys::kSpace)) prepare();
  if (in.keyHit('P')) screenNotBuiltYet("outro");
}

void TMainMenu::_leaveFor(const std::string& result) {
  leave(result);
  soundManager().hideMusic();
}

void TMainMenu::_act(const std::function<void()>& action) {
  _prepareCredits();
  action();
  _prepareCredits();
}

void TMainMenu::goQuest() {
  _act([this] {
    TProfile* profile = currentProfile();
    std::string result;
    // Resuming is offered only when a profile exists and the hook says it has a voyage. Otherwise,
    // including when no hook is set, a new quest starts at once.
    if (profile && profiles.canResumeQuest && profiles.canResumeQuest(*profile)) {
      const std::string answer = questContinue().mainLoop(this);
      if (answer == "CONTINUE") result = "RESUME-QUEST";
      else if (answer == "NEW" && askYesNo(txtAreYouSure2, this)) result = "NEW-QUEST";
    } else {
      result = "NEW-QUEST";
    }
    if (result.empty()) return;
    // The mode is stored only when a profile exists; the menu leaves either way.
    if (profile) profile->tryb = "QUEST";
    _leaveFor(result);
  });
}

void TMainMenu::goFreePlay() {
  _act([this] {
    if (TProfile* profile = currentProfile()) profile->tryb = "FREE-PLAY";
    _leaveFor("FREE-PLAY");
  });
}

void TMainMenu::goMore() {
  _act([this] {
    const std::string answer = morePopUp().mainLoop(this);
    if (answer == "PROFILE-MANAGER") goProfileManager();
    else if (answer == "CREDITS") goCredits();
    else if (answer == "SETTINGS") goSettings();
  });
}

void TMainMenu::goProfileManager() {
  _act([this] {
    if (profiles.showProfileManager) profiles.showProfileManager();
    // The player chosen there is greeted on the button.
    _prepareProfileManagerButton();
  });
}

void TMainMenu::goMoreGames() {
  _act([this] {
    // A screen of its own takes the whole picture; back from it, the menu fades in again.
    fade = 1;
    dFade = 0;
    moreGames().mainLoop();
  });
}

void TMainMenu::goSettings() {
  _act([this] { options().mainLoop(this); });
}

void TMainMenu::goCredits() {
  _act([this] { credits().mainLoop(this); });
}

void TMainMenu::goEditor() {
  _act([] { screenNotBuiltYet("level editor"); });
}

void TMainMenu::goExit() {
  _act([this] {
    // This calls leave directly rather than _leaveFor, so the music is not faded here.
    if (askYesNo(txtAreYouSure, this)) leave("END");
  });
}

void TMainMenu::cannonFire() {
  _act([this] { scene.cannonFire(); });
}

void TMainMenu::zatrzas() {
  _act([this] { scene.zatrzas(); });
}
