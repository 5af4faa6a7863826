/*
 * Lists every set-up step the loading screen runs, in order, across its five parts. Each step
 * carries a part number, a label, an optional load function and an optional content check. Steps
 * reach the run's objects through their accessors, so createRunObjects must have made those
 * objects before the steps run. Some steps rely on earlier ones. The map stages are set up before
 * the level manager and again after it, the pointers are loaded before the pointer is set, and the
 * profiles are read last. Particle pictures load twice, in part 3 and again in part 4.
 */
#include "app/LoadingOrder.h"

#include "audio/GlobalSnd.h"
#include "cards/CardCatalogue.h"
#include "cards/Sword.h"
#include "core/Globals.h"
#include "effects/Captions.h"
#include "effects/CyfryFont.h"
#include "effects/FireWorks.h"
#include "effects/Particles.h"
#include "frame/PopUp.h"
#include "gui/GuiShared.h"
#include "gui/Mouse.h"
#include "gui/Theme.h"
#include "quest/AwardList.h"
#include "quest/AwardsScreen.h"
#include "quest/GiveAward.h"
#include "quest/LevelEndScreen.h"
#include "quest/LevelManager.h"
#include "quest/MapStages.h"
#include "quest/ObjectivesDone.h"
#include "quest/ShopItems.h"
#include "quest/ShowObjectives.h"
#include "quest/ProfileManager.h"
#include "resources/Background.h"
#include "resources/ContentCheck.h"
#include "resources/Settings.h"
#include "screens/Base.h"
#include "screens/BaseShow.h"
#include "screens/CardSelection.h"
#include "screens/Credits.h"
#include "screens/EnterText.h"
#include "screens/ExtrasScreen.h"
#include "screens/GameInfo.h"
#include "screens/LogScreen.h"
#include "screens/Mapa.h"
#include "screens/MainMenu.h"
#include "screens/MoreGames.h"
#include "screens/Options.h"
#include "screens/MorePopUp.h"
#include "screens/ProfileManagerScreen.h"
#include "screens/QuestContinue.h"
#include "screens/ShowItemInfo.h"
#include "table/MainGame.h"

namespace {
// The loads prepend basePath to these paths, while the content checks take the bare relative path.
const char* const kDefaultTheme = "gfx/gui/window/temat1.txt";
const char* const kNormalPointer = "gfx/kursor.png";
const char* const kOverPointer = "gfx/kursor2.png";
// Both pointers share the hot spot 8, 10 within their pictures.
constexpr int kPointerHotX = 8, kPointerHotY = 10;
}  // namespace

// Builds a new list on each call. The first field is the loading part, 1 to 5, and steps run in
// the order listed. A step may lack a check, as the pointer-setting and profile steps do, or lack
// both functions.
std::vector<TLoadingStep> loadingOrder() {
  // Steps without a function belong to parts of the game still to come:
  // they keep their place, so the bar moves as it will when they are there.
  return {
      {1, "default window theme", [] { guiShared()->defaultTheme = TTheme::load(basePath + kDefaultTheme, "temat1"); },
       [](ContentCheck& c) { TTheme::checkFile(c, kDefaultTheme, "loading", "default window theme"); }},
      {1, "table screen", [] { mainGame().setup(); }, TMainGame::checkContent},
      {1, "sound manager", [] { soundManager().setup(); }, TGlobalSnd::checkContent},
      {1, "continue-quest question", [] { questContinue().setup(); }, TQuestContinue::checkContent},
      {1, "coin pictures", loadFireworkImages, checkFireworkImages},

      {2, "main menu", [] { mainMenu().setup(); }, TMainMenu::checkContent},
      {2, "message pop-up", [] { popUp().setup(); }, TPopUp::checkContent},
      {2, "name entry", [] { enterText().setup(); }, TEnterText::checkContent},
      {2, "first music track", [] { soundManager()._setupExctMusic(1); },
       [](ContentCheck& c) { TGlobalSnd::checkPreloadedTrack(c, 1); }},

      {3, "sea map", [] { mapa().setup(); }, TMapa::checkContent},
      {3, "more pop-up", [] { morePopUp().setup(); }, TMorePopUp::checkContent},
      // The stops first: every stage names its stop; then the stops list their stages.
      {3, "level manager and map stages",
       [] {
         // First pass: the stages are set up on their own, and each names its stop, before the
         // level manager reads them.
         mapStages()._setupMapStages();
         levelManager().setup(mapStages());
         // Second pass, run once the level manager is set up, so each stop can list its stages.
         mapStages()._setupMapStages2(levelManager());
       },
       [](ContentCheck& c) {
         // The checks follow the same order as the set-up, stages before the level manager.
         TMapStages::checkContent(c);
         TLevelManager::checkContent(c);
       }},
      {3, "profile manager",
       [] {
         // The profile manager is set up before the screen that shows it. The profiles themselves
         // are read only in the last step of part 5.
         profileManager().setup();
         profileManagerScreen().setup();
       },
       [](ContentCheck& c) {
         // Checks the manager's content first, then its screen's, as in the set-up.
         TProfileManager::checkContent(c);
         TProfileManagerScreen::checkContent(c);
       }},
      {3, "base view", [] { RunSlot<TBaseShow>::get()->setup(); }, TBaseShow::checkContent},
      {3, "particle pictures", loadParticleImages, checkParticleImages},
      {3, "game information", [] { gameInfo().setup(); }, TGameInfo::checkContent},
      {3, "caption pictures", loadCaptionImages, checkCaptionImages},
      {3, "tutorial", nullptr},
      {3, "seventh music track", [] { soundManager()._setupExctMusic(7); },
       [](ContentCheck& c) { TGlobalSnd::checkPreloadedTrack(c, 7); }},
      {3, "item information", [] { RunSlot<TShowItemInfo>::get()->setupGui(); }, TShowItemInfo::checkContent},

      {4, "options screen", [] { options().setup(); }, TOptions::checkContent},
      // The settings have chosen the card set before: the catalogue loads its faces.
      {4, "card catalogue", [] { loadCardCatalogue(); }, [](ContentCheck& c) { checkCardCatalogue(c); }},
      {4, "sword kinds", [] { loadSwordDatas(); }, [](ContentCheck& c) { checkSwordDatas(c); }},
      {4, "backgrounds", loadBackgrounds, checkBackgrounds},
      {4, "level end", [] { levelEndScreen()->setup(); }, TLevelEndScreen::checkContent},
      {4, "resource catalogue", [] { loadResourceDatas(); }, [](ContentCheck& c) { checkResourceDatas(c); }},
      {4, "particle pictures again", loadParticleImages, checkParticleImages},
      {4, "counter digits", CyfryFont::load, CyfryFont::checkContent},
      {4, "awards",
       [] {
         // The award list is set up before the pop-up that gives an award and before the awards
         // screen.
         awardList().setup();
         giveAwardPopUp()->setup();
         // The awards screen is reached through its run slot directly.
         RunSlot<TAwardsScreen>::get()->setup();
       },
       [](ContentCheck& c) {
         // Checks run in the same order as the three set-ups above.
         TAwardList::checkContent(c);
         TGiveAward::checkContent(c);
         TAwardsScreen::checkContent(c);
       }},
      {4, "extras", [] { extrasScreen().setup(); }, TExtrasScreen::checkContent},
      {4, "pointer \"normal\"",
       [] { mouse().loadCursor("normal", basePath + kNormalPointer, kPointerHotX, kPointerHotY); },
       [](ContentCheck& c) { c.needPicture(kNormalPointer, "loading", "pointer \"normal\""); }},
      {4, "objectives done", [] { RunSlot<TObjectivesDone>::get()->setup(); }, TObjectivesPanel::checkContent},
      {4, "pointer \"over\"", [] { mouse().loadCursor("over", basePath + kOverPointer, kPointerHotX, kPointerHotY); },
       [](ContentCheck& c) { c.needPicture(kOverPointer, "loading", "pointer \"over\""); }},
      {4, "pointer set to \"normal\"", [] { mouse().setCursor("normal"); }},
      {4, "ship's log", [] { logScreen().setup(); }, TLogScreen::checkContent},

      {5, "more games", [] { moreGames().setup(); }, TMoreGames::checkContent},
      {5, "base", [] { base().setup(); }, TBase::checkContent},
      {5, "dice game", nullptr},
      {5, "credits", [] { credits().setup(); }, TCredits::checkContent},
      {5, "objectives", [] { RunSlot<TShowObjectives>::get()->setup(); }, nullptr},
      {5, "find the treasure", nullptr},
      {5, "higher or lower", nullptr},
      {5, "cannon fire", nullptr},
      {5, "ship battle", nullptr},
      {5, "card-set selection", [] { cardSelection().setup(); }, TCardSelection::checkContent},
      {5, "card back", [] { setCardBack(settings().numerRewersu); }, nullptr},
      {5, "profiles", [] { profileManager().loadProfiles(); }},
  };
}
