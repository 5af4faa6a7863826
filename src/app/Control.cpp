#include "app/Control.h"

#include <cstdlib>

#include "app/RunObjects.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "gui/Mouse.h"
#include "platform/Input.h"
#include "platform/Platform.h"

namespace {

std::string backToMenu(const std::string& id, const char* why) {
  logInfo("app", "Screen '" + id + "' " + why + "; back to the main menu.");
  return "MAIN-MENU";
}

// Quest steps work on the current player's profile; without one they lead
// back to the main menu.
std::string withoutProfile(const char* step) { return backToMenu(step, "needs a player profile"); }

}  // namespace

void Control::setAfterScreenHook(std::function<void()> hook) {
  if (RunObjects* run = runObjects()) run->afterScreen = std::move(hook);
}

int Control::start() {
  // A developer's or a script's start straight into a screen, e.g. "FREE-PLAY".
  const char* first = std::getenv("QUILLMERE_START_SCREEN");
  currentScreen = first && *first ? first : "MAIN-MENU";
  return 0;
}

std::string Control::runScreen(const std::string& id) {
  const RunObjects* run = runObjects();
  const Route* route = run ? run->findRoute(id) : nullptr;
  if (!route) return backToMenu(id, "is unknown");
  if (!route->run) return notBuiltYet(upperAscii(id));
  return route->run();
}

int Control::mainLoop() {
  while (true) {
    const std::string id = upperAscii(currentScreen);
    if (id == "END") return 0;
    currentScreen = runScreen(id);
    if (RunObjects* run = runObjects(); run && run->afterScreen) run->afterScreen();
    platform::pollSystem();
    input().flush();
    mouse().clear();
  }
}

std::string Control::notBuiltYet(const std::string& id) { return backToMenu(id, "is not built yet"); }

std::string Control::QUEST_Back_to_Map() { return withoutProfile("POWROT-NA-MAPE-Z-GRY"); }
std::string Control::STAGE_LOST() { return withoutProfile("LOSE-STAGE"); }
std::string Control::RESTART_Level() { return withoutProfile("RESTART-LEVEL"); }
std::string Control::RESUME_Quest() { return withoutProfile("RESUME-QUEST"); }
std::string Control::NEW_Quest() { return withoutProfile("NEW-QUEST"); }
std::string Control::QUEST_getNextLevel() { return withoutProfile("GET-NEXT-LEVEL"); }
