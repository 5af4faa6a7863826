#include "app/RunObjects.h"

#include "app/Control.h"
#include "app/LoadingOrder.h"
#include "audio/GlobalSnd.h"
#include "cards/CardCatalogue.h"
#include "cards/LevelPlayer.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "effects/Captions.h"
#include "effects/CyfryFont.h"
#include "effects/EffectsDemo.h"
#include "effects/Emitters.h"
#include "effects/FireWorks.h"
#include "effects/Particles.h"
#include "effects/RotParts.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "gui/GuiShared.h"
#include "gui/GuiSounds.h"
#include "gui/Mouse.h"
#include "quest/AwardList.h"
#include "quest/AwardsScreen.h"
#include "quest/GiveAward.h"
#include "quest/LevelEndScreen.h"
#include "quest/LevelManager.h"
#include "quest/MapStages.h"
#include "quest/ObjectivesDone.h"
#include "quest/Profile.h"
#include "quest/ProfileManager.h"
#include "quest/QuestTable.h"
#include "quest/ShopItems.h"
#include "quest/ShowObjectives.h"
#include "resources/Background.h"
#include "resources/FontCache.h"
#include "resources/Settings.h"
#include "screens/Base.h"
#include "screens/BaseShow.h"
#include "screens/Branding.h"
#include "screens/CardSelection.h"
#include "screens/Credits.h"
#include "screens/EnterText.h"
#include "screens/ExtrasScreen.h"
#include "screens/GameInfo.h"
#include "screens/LoadingScreen.h"
#include "screens/LogScreen.h"
#include "screens/Mapa.h"
#include "screens/Options.h"
#include "screens/MainMenu.h"
#include "screens/MoreGames.h"
#include "screens/MorePopUp.h"
#include "screens/ProfileManagerScreen.h"
#include "screens/QuestContinue.h"
#include "screens/ShowExtra.h"
#include "screens/ShowItemInfo.h"
#include "table/Flights.h"
#include "table/MainGame.h"
#include "table/ResourceList.h"

namespace {
std::unique_ptr<RunObjects> gRun;
}  // namespace

RunObjects::~RunObjects() { destroyAll(); }

void RunObjects::destroyAll() {
  screens_.clear();
  made_.clear();
  unshown_.clear();
  while (!owned_.empty()) owned_.pop_back();
  routes_.clear();
  afterScreen = nullptr;
}

void RunObjects::addScreen(TEkran& screen, std::function<void()> preview) {
  screens_.push_back({&screen, std::move(preview)});
}

void RunObjects::addUnshown(TEkran& screen) { unshown_.push_back(&screen); }

void RunObjects::addRoute(std::string id, std::function<std::string()> run) {
  routes_.push_back({upperAscii(id), std::move(run)});
}

const Route* RunObjects::findRoute(std::string_view id) const {
  for (const Route& route : routes_)
    if (equalsIgnoreCase(route.id, id)) return &route;
  return nullptr;
}

RunObjects* runObjects() { return gRun.get(); }

void createRunObjects() {
  gRun.reset();  // a run left over is destroyed first; the globals stay as start-up set them
  gRun = std::make_unique<RunObjects>();
  RunObjects& o = *gRun;

  // Shared state, caches and catalogues, the lowest first: what is made
  // later may use what came before, and is destroyed before it.
  o.make<TFontCache>();
  o.make<TBackgroundList>();
  o.make<TSettings>();
  o.make<TGuiShared>();
  o.make<TMouse>();
  o.make<TFrameState>();
  o.make<TCardCatalogue>();
  o.make<TMapStages>();
  o.make<TLevelManager>();
  o.make<TAwardList>();
  o.make<TShopItems>();
  auto& profiles = o.make<TProfileManager, TLevelPlayers>();
  // The players' progress is saved after every screen and when the game
  // quits; a player is told once when it cannot be.
  o.afterScreen = [&profiles] {
    profiles.save();
    if (profiles.takeNewSaveFailure()) showNotice(profiles.txtNotSaved, nullptr);
  };
  // The effect lists: fire-and-forget effects made by any screen.
  o.make<TParticles>();
  o.make<TEmitters>();
  o.make<TCaptions>();
  o.make<TFireWorks>();
  o.make<TRotParts>();
  o.make<CyfryFont>();
  // The card table's flights and flying coins, then the table itself, which
  // serves the effects and the cards as their table.
  o.make<TFlights>();
  o.make<TResourceList>();
  auto& sound = o.make<TGlobalSnd>();
  o.addUnshown(sound);
  frameState().eachFrame.push_back([&sound] { sound.update(); });
  frameState().onPause.push_back([&sound] { sound.pauseSounds(); });
  frameState().onResume.push_back([&sound] { sound.resumeSounds(); });
  guisound::connect([&sound] { sound.over(); }, [&sound] { sound.click(); });

  // The screens, and how each is shown on its own.
  auto& options = o.make<TOptions>();
  auto& branding = o.make<TBranding>();
  auto& loading = o.make<TLoadingScreen>();
  auto& credits = o.make<TCredits>();
  auto& menu = o.make<TMainMenu>();
  auto& questContinue = o.make<TQuestContinue>();
  auto& morePopUp = o.make<TMorePopUp>();
  auto& moreGames = o.make<TMoreGames>();
  auto& popUp = o.make<TPopUp>();
  auto& effects = o.make<TEffectsDemo>();
  auto& table = o.make<TMainGame, TEffectTable, TCardTable, TQuestTable>();
  auto& logBook = o.make<TLogScreen, TShipLogBook>();
  auto& map = o.make<TMapa>();
  auto& levelEnd = o.make<TLevelEndScreen>();
  auto& showObjectives = o.make<TShowObjectives>();
  auto& objectivesDone = o.make<TObjectivesDone>();
  auto& giveAward = o.make<TGiveAward>();
  auto& awards = o.make<TAwardsScreen>();
  auto& cardSelection = o.make<TCardSelection>();
  auto& gameInfo = o.make<TGameInfo>();
  auto& extras = o.make<TExtrasScreen>();
  auto& showExtra = o.make<TShowExtra>();
  // The table's options button and Escape open the options over the table.
  table.optionsScreen = [&options](TEkran* over) { return options.mainLoop(over); };
  auto& base = o.make<TBase>();
  auto& itemInfo = o.make<TShowItemInfo>();
  auto& baseShow = o.make<TBaseShow>();
  // The base over the screen that opens it: the chart's base button, the summary's shop.
  map.openBase = [&base](TEkran& screen) { base.mainloop(&screen); };
  levelEnd.openShop = [&base](TEkran& screen) { base.mainloop(&screen); };
  auto& nameEntry = o.make<TEnterText>();
  auto& profileScreen = o.make<TProfileManagerScreen>();
  // The menu asks the profile list whether a voyage can be resumed, and makes
  // a profile when none is current: the very first named without asking, a
  // later one with the name entry. A player who leaves the entry empty plays
  // as the first listed player, so the game never goes on without one.
  menu.profiles.canResumeQuest = [](const TProfile& player) { return player.canResumeQuest() != 0; };
  menu.profiles.createNewProfile = [&profiles, &nameEntry, &menu] {
    if (profiles.profiles.empty()) {
      profiles.createNewProfile();
      return;
    }
    nameEntry.editedProf = nullptr;
    const std::string name = nameEntry.mainloop(&menu, "");
    if (!name.empty()) profiles.createNewProfile(name);
    if (!profiles.profile && !profiles.profiles.empty()) {
      profiles.chooseProfile(profiles.profiles.front());
      profiles.save();
    }
  };
  menu.profiles.showProfileManager = [&profileScreen, &menu] { profileScreen.mainLoop(&menu); };
  o.addScreen(menu, [&menu] { menu.prepare(); });
  o.addScreen(questContinue, [&questContinue, &menu] {
    menu.prepare();
    questContinue.prepare(&menu);
  });
  o.addScreen(morePopUp, [&morePopUp, &menu] {
    menu.prepare();
    morePopUp.prepare(&menu);
  });
  o.addScreen(moreGames, [&moreGames] { moreGames.prepare(); });
  o.addScreen(branding, [&branding] {
    branding.setup();
    branding.prepare();
  });
  o.addScreen(loading, [&loading] { loading.progressSteps = loading.maxProgress * 2 / 3; });
  o.addScreen(credits, [&credits, &menu] { credits.prepare(&menu); });
  o.addScreen(popUp, [&popUp, &menu] { popUp.prepare("Hoist the sails and set out to sea?", &menu, 1, 1); });
  o.addScreen(effects, [&effects] { effects.prepare(); });
  o.addScreen(map, [&map] { map.prepare(); });
  o.addScreen(logBook, [&logBook, &map] {
    map.prepare();
    logBook.prepare(&map);
  });
  o.addScreen(table, [&table] {
    table.setLevel(loadLevelFile("data/levels/level-05.lvl", 1, 0, 0));
    table.prepare();
  });
  // The quest's panels over the table, each with a player at the first stage.
  // Their player is one of their own, kept off the profile list, so no
  // preview changes what the menu shows of the players.
  auto questTable = [&table, &profiles] {
    if (!profiles.profile || profiles.profile->name != "PREVIEW") {
      profiles.profile = std::make_shared<TProfile>();
      profiles.profile->name = "PREVIEW";
    }
    TProfile& p = *profiles.profile;
    // The same picture on every visit: nothing of an earlier preview counts.
    p.score = p.ALL_SCORES = p.longestDrive = 0;
    p.stages.clear();
    p.awards.clear();
    p.tryb = "QUEST";
    p.stageID = 1;
    p.levelID = 1;
    p.loadMyLevel();
    table.setLevel(p.questLevel ? p.questLevel : loadLevelFile("data/levels/level-05.lvl", 1, 0, 0));
    table.prepare();
  };
  o.addScreen(levelEnd, [&levelEnd, &table, questTable] {
    questTable();
    table.level->score = 1000;
    table.level->driveMN = 1.5f;
    table.level->cards.resize(2);
    levelEnd.prepare(&table, {table.level.get(), 75, nullptr});
  });
  o.addScreen(showObjectives, [&showObjectives, &table, questTable] {
    questTable();
    showObjectives.prepareOver(&table);
  });
  o.addScreen(objectivesDone, [&objectivesDone, &table, questTable] {
    questTable();
    objectivesDone.prepareOver(&table, {"0"});
  });
  o.addScreen(giveAward, [&giveAward, &table, questTable] {
    questTable();
    TAward award;
    award.id = TAward::kEasyCombo;
    award.title = "Steady Hand";
    award.descr = "Play a drive of more than 7 cards";
    giveAward.prepare(award, &table);
  });
  o.addScreen(awards, [&awards, &menu] {
    menu.prepare();
    awards.prepare(&menu);
  });
  o.addScreen(options, [&options, &menu] {
    menu.prepare();
    options.prepare(&menu);
  });
  o.addScreen(cardSelection, [&cardSelection, &options, &table] {
    table.setLevel(loadLevelFile("data/levels/level-05.lvl", 1, 0, 0));
    table.prepare();
    options.prepare(&table);
    cardSelection.prepare();
  });
  o.addScreen(gameInfo, [&gameInfo, &menu] {
    menu.prepare();
    gameInfo.prepare();
  });
  o.addScreen(extras, [&extras, &menu] {
    menu.prepare();
    extras.prepare(&menu);
  });
  o.addScreen(showExtra, [&showExtra, &extras, &menu] {
    menu.prepare();
    extras.prepare(&menu);
    showExtra.prepare(extras.extrasList.empty() ? nullptr : extras.extrasList.front());
  });
  o.addScreen(base, [&base, questTable] {
    questTable();
    base.prepare(nullptr);
  });
  o.addScreen(itemInfo, [&itemInfo, &base, questTable] {
    questTable();
    base.prepare(nullptr);
    itemInfo.prepare(getShopItemById(TBase::kStartingShip).get(), &base);
  });
  o.addScreen(baseShow, [&baseShow, &menu] {
    menu.prepare();
    baseShow.prepare(&menu);
  });
  o.addScreen(profileScreen, [&profileScreen, &menu] {
    menu.prepare();
    profileScreen.prepare(&menu);
  });
  o.addScreen(nameEntry, [&nameEntry, &profileScreen, &menu] {
    menu.prepare();
    profileScreen.prepare(&menu);
    nameEntry.prepare(&profileScreen, "ANNE");
  });

  // The controller's routes.
  o.addRoute("MAIN-MENU", [&menu] { return menu.mainLoop(); });
  o.addRoute("NEW-QUEST", Control::NEW_Quest);
  o.addRoute("RESUME-QUEST", Control::RESUME_Quest);
  o.addRoute("GET-NEXT-LEVEL", Control::QUEST_getNextLevel);
  o.addRoute("RESTART-LEVEL", Control::RESTART_Level);
  o.addRoute("LOSE-STAGE", Control::STAGE_LOST);
  o.addRoute("POWROT-NA-MAPE-Z-GRY", Control::QUEST_Back_to_Map);
  // The more-games screen leaves the main menu as the screen to come back
  // to, whatever it answers.
  o.addRoute("MORE", [&moreGames] {
    currentScreen = "MAIN-MENU";
    moreGames.mainLoop();
    return std::string("MAIN-MENU");
  });
  o.addRoute("MAIN-GAME", [&table] { return table.mainLoop(); });
  o.addRoute("FREE-PLAY", [&table] { return table.freePlay(); });
  // The chart hands the level of the stage chosen to the table.
  o.addRoute("MAPA", [&map, &table] {
    std::string next = map.mainloop();
    if (next != "MAIN-GAME") return next;
    TProfile* player = currentProfile();
    if (player && player->questLevel) {
      table.setLevel(player->questLevel);
      return next;
    }
    logWarning("app", "The stage chosen on the map has no level to deal; back to the main menu.");
    return std::string("MAIN-MENU");
  });
  // Until the opening story is told, a new voyage starts on the chart, where the story leads.
  o.addRoute("STORY", [] { return std::string("MAPA"); });
  o.addRoute("BASE", [&base] { return base.mainloop(nullptr); });
  // Until the stories after the harbour and after the last stage are told, the voyage goes on in the base.
  for (const char* story : {"STORY2", "STORY3"})
    o.addRoute(story, [] { return std::string("BASE"); });

  // Quitting stops the music first, then saves.
  frameState().beforeQuit.push_back([&sound] { sound.stopMusic(); });
  frameState().beforeQuit.push_back([&profiles] { profiles.save(); });
  frameState().beforeQuit.push_back([&options] { options.saveOptions(); });
  // Effects timed by the clock go on after the pause from where they stood.
  frameState().onPause.push_back([] {
    TParticle::pauseAll();
    TEmitter::pauseAll();
    pauseCaptions();
    pauseFireworks();
    pauseRotParts();
  });
  // The menu's scene keeps its own clocks, and a pause counts as the player's action.
  frameState().onPause.push_back([&menu] { menu.pause(); });
  frameState().onResume.push_back([&menu] { menu.resume(); });
  frameState().onResume.push_back([] {
    TParticle::resumeAll();
    TEmitter::resumeAll();
    resumeCaptions();
    resumeFireworks();
    resumeRotParts();
  });
  loading.steps = loadingOrder();
}

void destroyRunObjects() {
  gRun.reset();
  resetGlobals();
}
