#include "app/Control.h"

#include "app/Globals.h"
#include "app/RunObjects.h"
#include "gui/Mouse.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "resources/RCMFile.h"
#include "screens/TitleScreen.h"

namespace {

std::function<void()> gAfterScreen;

std::string backToMenu(const std::string& id, const char* why) {
  logInfo("app", "Screen '" + id + "' " + why + "; back to the main menu.");
  return "MAIN-MENU";
}

// Quest steps work on the current player's profile; without one they lead
// back to the main menu.
std::string withoutProfile(const char* step) { return backToMenu(step, "needs a player profile"); }

}  // namespace

void Control::setAfterScreenHook(std::function<void()> hook) { gAfterScreen = std::move(hook); }

int Control::start() {
  currentScreen = "MAIN-MENU";
  return 0;
}

std::string Control::runScreen(const std::string& rawId) {
  const std::string id = upperAscii(rawId);
  RunObjects& o = objects();
  if (id == "MAIN-MENU") return o.titleScreen->mainLoop();
  if (id == "MORE") {
    currentScreen = "MAIN-MENU";
    backToMenu(id, "is not built yet");
    return "MAIN-MENU";
  }
  if (id == "NEW-QUEST") return NEW_Quest();
  if (id == "RESUME-QUEST") return RESUME_Quest();
  if (id == "GET-NEXT-LEVEL") return QUEST_getNextLevel();
  if (id == "RESTART-LEVEL") return RESTART_Level();
  if (id == "LOSE-STAGE") return STAGE_LOST();
  if (id == "POWROT-NA-MAPE-Z-GRY") return QUEST_Back_to_Map();
  if (id == "MAIN-GAME" || id == "FREE-PLAY" || id == "STORY" || id == "STORY2" || id == "STORY3" ||
      id == "MAPA" || id == "BASE")
    return backToMenu(id, "is not built yet");
  return backToMenu(rawId, "is unknown");
}

int Control::mainLoop() {
  while (true) {
    const std::string id = upperAscii(currentScreen);
    if (id == "END") return 0;
    currentScreen = runScreen(id);
    if (gAfterScreen) gAfterScreen();
    platform::pollSystem();
    input().flush();
    mouse().clear();
  }
}

std::string Control::QUEST_Back_to_Map() { return withoutProfile("POWROT-NA-MAPE-Z-GRY"); }
std::string Control::STAGE_LOST() { return withoutProfile("LOSE-STAGE"); }
std::string Control::RESTART_Level() { return withoutProfile("RESTART-LEVEL"); }
std::string Control::RESUME_Quest() { return withoutProfile("RESUME-QUEST"); }
std::string Control::NEW_Quest() { return withoutProfile("NEW-QUEST"); }
std::string Control::QUEST_getNextLevel() { return withoutProfile("GET-NEXT-LEVEL"); }
