#include "app/Control.h"

#include <cstdlib>

#include "app/RunObjects.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "gui/Mouse.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "quest/LevelManager.h"
#include "quest/MapStages.h"
#include "quest/ProfileManager.h"
#include "quest/QuestTable.h"

namespace {

std::string backToMenu(const std::string& id, const char* why) {
  logInfo("app", "Screen '" + id + "' " + why + "; back to the main menu.");
  return "MAIN-MENU";
}

// Quest steps work on the current player's profile; without one they lead
// back to the main menu.
std::string withoutProfile(const char* step) { return backToMenu(step, "needs a player profile"); }

// Hands a level to the card table; a level that could not be built is never
// handed over.
bool handToTable(const TLevelPtr& level) {
  if (!level) return false;
  if (TQuestTable* table = questTable()) table->setLevel(level);
  return true;
}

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

std::string Control::QUEST_Back_to_Map() {
  TProfile* p = currentProfile();
  if (!p) return withoutProfile("POWROT-NA-MAPE-Z-GRY");
  p->eraseStageData(p->stageID);
  return "MAPA";
}

std::string Control::STAGE_LOST() {
  TProfile* p = currentProfile();
  if (!p) return withoutProfile("LOSE-STAGE");
  p->eraseStageData(p->stageID);
  p->levelID = 1;
  p->loadMyLevel();
  return "MAPA";
}

std::string Control::RESTART_Level() {
  TProfile* p = currentProfile();
  if (!p) return withoutProfile("RESTART-LEVEL");
  p->loadMyLevel();
  // A level that cannot be dealt again leaves the player on the map, not at an empty table.
  return handToTable(p->questLevel) ? "MAIN-GAME" : "MAPA";
}

std::string Control::RESUME_Quest() {
  TProfile* p = currentProfile();
  if (!p) return withoutProfile("RESUME-QUEST");
  p->tryb = "QUEST";
  std::string screen = p->resumeScreen();
  if (screen == "GET-NEXT-LEVEL") return screen;
  // The harbour's lessons are laid out to be played from their start.
  if (p->stageID == 0) {
    p->loadMyLevel();
    screen = p->resumeScreen();
  }
  if (screen == "MAIN-GAME" && handToTable(p->questLevel))
    if (TQuestTable* table = questTable()) table->showObjectivesFirst();
  return screen;
}

std::string Control::NEW_Quest() {
  TProfile* p = currentProfile();
  if (!p) return withoutProfile("NEW-QUEST");
  p->QUEST_startNew();
  p->levelID = 1;
  p->stageID = 0;
  p->loadMyLevel();
  p->tryb = "QUEST";
  // The chart starts afresh: no stop or stage revealed yet.
  if (TMapStages* stops = RunSlot<TMapStages>::get()) stops->reset();
  if (TLevelManager* levels = RunSlot<TLevelManager>::get()) levels->reset();
  handToTable(p->questLevel);
  return "STORY";
}

std::string Control::QUEST_getNextLevel() {
  TProfile* p = currentProfile();
  if (!p) return withoutProfile("GET-NEXT-LEVEL");
  if (upperAscii(p->tryb) == "FREE-PLAY") return "MAIN-MENU";
  const std::string next = p->getNextLevel();
  if (next == "MAIN-GAME" && !handToTable(p->questLevel)) return "MAPA";
  return next;
}
