/*
 * Runs the table screen, from the opening deal through play to the end-of-level summary. setLevel
 * binds a level to the flights, resource list and scoring; prepare resets the visit and launches
 * the deal. Each update does the current state's work, then advances flights, effects, coins and
 * HUD. A play records an undo entry, removes the card, flies it to the pile and scores it at once;
 * rules test against the newest flight toward the pile. END_LEVEL flies out the deck and shows
 * rewards, and the summary runs once flights and coins settle.
 */
#include "table/MainGame.h"

#include <algorithm>

#include "audio/GlobalSnd.h"
#include "cards/CardCatalogue.h"
#include "cards/PlayRules.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "core/Timing.h"
#include "effects/CaptionEffects.h"
#include "effects/Captions.h"
#include "effects/Emitters.h"
#include "effects/FireWork.h"
#include "effects/Particles.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "quest/Award.h"
#include "quest/LevelEndScreen.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "quest/ShowObjectives.h"
#include "quest/Stage.h"
#include "resources/ContentCheck.h"
#include "resources/TxtFile.h"
#include "table/Flights.h"
#include "table/ResourceList.h"
#include "table/TableFigures.h"

TMainGame& mainGame() { return runObject<TMainGame>("table screen"); }

namespace {

const char* const kGui = "gfx/gui/mainGame/mainGame.gui";
const char* const kTexts = "txt/#LANG#/mainGame.txt";
constexpr int kTextLines = 18;
constexpr int kDiceFace = 1000;
constexpr int kHammerFace = 105;
constexpr int kTutorialLine = 15;
// The tutorial's tip that introduces the cannon: the button waits until it has been shown.
constexpr int kCannonTip = 8;

int64_t now() { return gameClock().millisecs(); }
int rand(int lo, int hi) { return gameRandom().rand(lo, hi); }
float rf(int lo, int hi) { return static_cast<float>(rand(lo, hi)); }

// Where the next ball lands in the panel, by the balls held now.
TDim swordLanding() {
  const TProfile* profile = currentProfile();
  return TSwordData::getCardPosition(profile ? static_cast<int>(profile->swords.size()) : 0);
}

// Finds the card by identity. A card not on the level gives cards.size(), one past the end.
int indexOf(const TLevel& level, const TCard& card) {
  for (size_t i = 0; i < level.cards.size(); ++i)
    if (level.cards[i].get() == &card) return static_cast<int>(i);
  return static_cast<int>(level.cards.size());
}

}  // namespace

TMainGame::TMainGame() { id = "Main Game"; }

TMainGame::~TMainGame() {
  // Clears only while RunSlot still reports a flights object.
  if (RunSlot<TFlights>::get()) flights().clear();
}

void TMainGame::checkContent(ContentCheck& check) {
  checkGuiDocument(check, kGui, "table", "buttons");
  check.needText(kTexts, "table", "texts", kTextLines);
  TTableHud::checkContent(check);
  TCannon::checkContent(check);
}

int TMainGame::setup() {
  _load();
  return 0;
}

void TMainGame::_load() {
  // Runs once per object; setup and prepare both call it.
  if (loaded_) return;
  loaded_ = true;
  Gui = loadGui(kGui);
  const auto file = loadTxtFile(kTexts);
  hud.texts.clear();
  for (int line = 1; line <= kTextLines; ++line) hud.texts.push_back(std::string(trimBlanks(txtLine(file, line))));
  hud.setup();
  cannon.setup();
}

// --- a visit ---------------------------------------------------------------------------

void TMainGame::setLevel(const TLevelPtr& newLevel) {
  // Flights of the previous level are dropped first, unlinking its cards, before the new level is
  // bound.
  flights().clear();
  level = newLevel;
  levelEnded_ = false;
  endLevelNextFrame_ = false;
  wynik.clear();
  if (!level) return;
  // A freshly dealt level records its source path for restartLevel; a resumed level keeps the
  // previous path.
  if (level->dealtFresh) levelPath_ = level->sourcePath();
  isNewLevel = level->dealtFresh;
  // Only a freshly dealt level gets a new undo count; owning both undo items gives 3. A resumed
  // level keeps its count.
  if (isNewLevel) {
    // One undo a level, one more for each undo item bought.
    level->undos = 1 + (ownsItem("UNDO-1") ? 1 : 0) + (ownsItem("UNDO-2") ? 1 : 0);
  }
  if (level->soundID < 1) level->soundID = 1;
  flights().level = level.get();
  resourceList().level = level.get();
  scoring.level = level.get();
  level->CHECK_Cover(1);
  setState("BEGIN");
  for (const TCardPtr& card : level->cards) {
    card->update();
    if (card->cd && card->cd->isMagic()) {
      level->jestMagic = 1;
      // newMagicCard copies notFound, so magic faces not yet found show as new.
      card->cd->newMagicCard = card->cd->notFound;
    }
  }
}

void TMainGame::prepare() {
  _load();
  // A quest resumes where its level was left: on this table.
  if (TProfile* p = currentProfile(); p && p->playsQuest() && level && level == p->questLevel) p->where = "Main-GAME";
  // Any leaving answer from a previous visit is cleared.
  wynik.clear();
  _exit = 0;
  fade = 1;
  dFade = 0;
  whiteFade = false;
  alpha = dAlpha = 1;
  tableA = dTableA = 0;
  hud.reset();
  resetEvents();
  EVENT_COMBO_END = EVENT_Fire = EVENT_Undo = EVENT_WildCardBought = 0;
  // clickTime is set a second back, so the first deck click is not caught by deckClicked's 500 ms
  // guard.
  clickTime = now() - 1000;
  over.reset();
  // What was playable on the last table says nothing about this one.
  showedCards.clear();
  goodCards.clear();
  goodCards2.clear();
  undoList.clear();
  // drivesJudged_ is set equal to the scoring count, so drives ended before this visit are not
  // judged again.
  drivesJudged_ = scoring.drivesEnded;
  playSeconds_ = 0;
  if (TLevelEndScreen* summary = levelEndScreen()) summary->startLevel();
  // The callbacks capture this table; the flights and coins call back into it when they land.
  resourceList().onCoinLanded = [this] { hud.zatrzas(); };
  flights().onDiceLanded = [this] { goDiceGame(); };
  flights().onSpotLanded = [this] { TAward::checkMagicCards(this); };
  cannon.reset();
  if (!level) return;
  _clearEffects();
  flights().level = resourceList().level = scoring.level = level.get();
  level->CHECK_Cover(1);
  _prepareBegin();
  // A level with an empty pile gets its first deck card turned during the deal; with an empty
  // deck, _prepareDeckCard ends the level instead.
  if (level->spot.empty()) _prepareDeckCard();
  setState("BEGIN");
  cannon._update_swords();
  mirefield = ownsItem("HINT") ? 1 : 0;
  _readObjectives();
  if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) sound->playLevelSound2(level->backGroundId);
  playSound("cards-move");
}

void TMainGame::_prepareBegin() {
  // One entrance is picked at random for the whole deal. Case 1 comes from off the left edge, case
  // 2 drops from above, case 3 rises from below the nearer side, and the default comes from the
  // deck through control point (512, 0).
  const int kind = rand(1, 4);
  const TDim deck = level->COUNT_firstDeckCardDim();
  int k = 0;
  for (const TCardPtr& card : level->cards) {
    card->specFrameAlpha.fill(0);
    card->startA = card->moa = 0;
    card->waterFrame = card->reefFrame = card->rocksFrame = 0;
    // A hammer face is set to side 1 before it flies in.
    if (card->cd && card->cd->id == kHammerFace) card->side = 1;
    // Cards start 40 ms apart in list order; the tenth card (k 9) waits 360 ms.
    const int delay = 40 * k++;
    switch (kind) {
      case 1:
        flyStandard(card, rf(-200, -100) - 200, rf(-100, 868), card->x, card->y, delay);
        break;
      case 2:
        flyStandard(card, card->x, rf(-200, -120), card->x, card->y, delay, "STANDARD1");
        break;
      case 3:
        // A card at x 800, y 300 enters from (1424, 918); one at x 200 enters from (-100, 918).
        if (card->x > 512) flyStandard(card, card->x / 2 + 1024, card->y / 2 + 768, card->x, card->y, delay, "STANDARD1");
        else flyStandard(card, -card->x / 2, card->y / 2 + 768, card->x, card->y, delay, "STANDARD1");
        break;
      default: {
        TFlyingCardPtr f = flyStandard(card, deck.x, deck.y, card->x, card->y, delay);
        f->mx = 512;
        f->my = 0;
      }
    }
  }
}

std::string TMainGame::mainLoop() {
  if (!level) {
    logWarning("table", "The table was asked to play with no level; back to the main menu.");
    return "MAIN-MENU";
  }
  // prepare sets up the visit before runUntilLeft receives _handleButtons. Effects are cleared
  // before its result is returned.
  prepare();
  std::string result = runUntilLeft([this] { _handleButtons(); });
  _clearEffects();
  return result;
}

void TMainGame::_clearEffects() {
  // The effects of a table end with it: a trail of the last level never
  // lands on the next one.
  TFireWork::clearMe();
  clearParticles();
  clearParticles(&panelParticleList());
  emitterList().clear();
  captionList().clear();
  flights().clear();
  resourceList().clear();
}

std::string TMainGame::freePlay() {
  if (TProfile* profile = currentProfile()) profile->tryb = "FREE-PLAY";
  // A new level is dealt when none is bound or the bound one has ended; otherwise the unfinished
  // level continues.
  if (!level || levelEnded_) {
    // A level of a stage the player has reached (the first stage without a player).
    TLevelPtr dealt = levelManager().getRandomLevel(currentProfile());
    if (!dealt) {
      logWarning("table", "No free-play level to deal; back to the main menu.");
      return "MAIN-MENU";
    }
    setLevel(dealt);
  }
  return mainLoop();
}

void TMainGame::frame() {
  runFrame();
  _handleButtons();
}

void TMainGame::_handleButtons() {
  if (!Gui) return;
  if (Gui->clickedItem("undo") && state == "NORMAL") undo();
  // The menu also needs dFade at 0. CANCEL below is taken in any state.
  if ((Gui->clickedItem("menu") || input().keyHit(keys::kEscape)) && state == "NORMAL" && dFade == 0) goMenu();
  if (Gui->clickedItem("cannon") && state == "NORMAL") cannon.goCannon();
  if (Gui->clickedItem("CANCEL")) cannon.goCancelShot();
  if (cheatsOn && input().keyHit(keys::letter('R'))) restartLevel();
}

// --- each frame ------------------------------------------------------------------------

int TMainGame::update() {
  frameUpdate();
  resetEvents();
  // Only checkOver sets this flag again, so outside NORMAL the deck help stays hidden.
  playableChecked_ = false;
  _updateFade();
  approach(tableA, dTableA, aSpeed);
  if (!level) return 0;
  TCard::_updatehint();
  // In NORMAL, checkOver updates the cards and handles hover and clicks. While aiming, only the
  // cannon's aim updates. In every other state the cards update without input.
  if (state == "NORMAL") {
    checkOver();
    cannon._update_swords();
    if (cannon.overSword) mouse().setCursor("over");
  } else if (state == "WAIT-FOR-SHOT") {
    cannon.updateAim();
  } else {
    _updateCards();
  }
  // This is a separate test, so the shot updates in WAIT-FOR-CANNON-BALL alongside _updateCards.
  if (state == "WAIT-FOR-CANNON-BALL") cannon.updateShot();
  _updateState();
  cannon.updateEffects();
  // Runs after _updateState and checkOver, so a drive they end is judged in the same frame.
  _judgeEndedDrive();
  updateParticles(&panelParticleList());
  flights().update();
  updateEmitters();
  updateParticles();
  TFireWork::updateAll();
  updateCaptions();
  resourceList().update();
  hud.update(_figures());
  _updateGuiStates();
  _updateGui();
  return 0;
}

TTableHud::Figures TMainGame::_figures() const {
  TTableHud::Figures f;
  f.driveN = level->driveN;
  f.remDriveN = scoring.remDriveN;
  f.comboShown = scoring.comboShown;
  f.score = level->score;
  f.driveMN = level->driveMN;
  f.undosLeft = level->undos;
  // Undo is offered only with undos left and something recorded.
  f.undoAvailable = level->undos > 0 && !undoList.empty();
  // Once the level has ended, the deck no longer shows as empty.
  f.deckEmpty = level->deck.empty() && !levelEnded_;
  f.nothingPlayable = goodCards2.empty();
  f.mouseOverDeck = mouse().inRect(kDeckX, kDeckY, kDeckW, kDeckH) && state == "NORMAL";
  f.driveEndsWithTrail = state == "NORMAL" && scoring.startsTrail();
  f.deckCounter = ownsItem("LICZNIK");
  f.showCard = ownsItem("SHOW-CARD");
  // The deck help needs checkOver to have run this frame and to have found nothing playable.
  f.deckHelp = hintsShown() && playableChecked_ && state == "NORMAL" && !levelEnded_ && goodCards2.empty();
  f.mouseOverTitle = mouse().inRect(0, 0, TTableHud::kTitleAreaW, TTableHud::kTitleAreaH);
  if (const TProfile* profile = currentProfile()) {
    f.questMode = profile->playsQuest();
    if (const TStage* stage = levelManager().getStageById(profile->stageID)) {
      // The tutorial stage goes by the table's own word for it.
      f.stageTitle = profile->stageID == 0 ? hud.text(kTutorialLine) : stage->title;
      // The level text reads as levelID/levelCount, for example "3/12".
      f.levelText = std::to_string(profile->levelID) + "/" + std::to_string(stage->levelCount());
    }
  }
  f.tableAlpha = tableA;
  return f;
}

void TMainGame::_updateGui() {
  if (!Gui) return;
  Gui->setGuiAlpha(tableA);
  Gui->update();
}

void TMainGame::_updateGuiStates() {
  if (!Gui) return;
  const bool playing = state == "NORMAL";
  if (TGuiObject* undoButton = Gui->getItem("undo")) undoButton->setState(1, playing && hud.undoA > 0 ? 1 : 0);
  if (TGuiObject* menu = Gui->getItem("menu")) menu->setState(1, playing ? 1 : 0);
  const bool aiming = state == "WAIT-FOR-SHOT";
  if (TGuiObject* button = Gui->getItem("cannon")) {
    // The tutorial's first two levels teach the cards before the cannon.
    const TProfile* profile = currentProfile();
    const bool tutorial = profile && profile->playsQuest() && profile->stageID == 0;
    // The tip waits on the tutorial's third level while kCannonTip is still listed in
    // lekcjeTutoriala.
    const bool tipWaiting = tutorial && profile->levelID == 3 &&
                            std::find(profile->lekcjeTutoriala.begin(), profile->lekcjeTutoriala.end(), kCannonTip) !=
                                profile->lekcjeTutoriala.end();
    // The first value is 0 while aiming or on tutorial levels 1 and 2. The second needs NORMAL and
    // no waiting tip.
    button->setState(aiming || (tutorial && profile->levelID <= 2) ? 0 : 1, playing && !tipWaiting ? 1 : 0);
  }
  if (TGuiObject* cancel = Gui->getItem("CANCEL")) cancel->setState(aiming ? 1 : 0, aiming ? 1 : 0);
}

void TMainGame::_updateCards() {
  // Iterates a copy, so a change to level->cards during an update cannot invalidate the loop.
  const std::vector<TCardPtr> pass = level->cards;
  for (const TCardPtr& card : pass) {
    card->dOverA = 0;
    card->update();
  }
}

void TMainGame::checkOver() {
  playableChecked_ = true;
  showedCards.clear();
  goodCards.clear();
  goodCards2.clear();
  over.reset();
  const bool hintLevel = TCard::hinted() != 0;
  const std::vector<TCardPtr> pass = level->cards;
  for (const TCardPtr& card : pass) {
    card->dOverA = 0;
    // over ends as the last card in the list whose update returns true.
    if (card->update()) over = card;
    // Only cards on side 1, odkryta and not in flight count as shown. Of those, cards playable
    // against the pile's effective top go into goodCards2, and into goodCards only while hints are
    // active.
    if (card->side != 1 || !card->odkryta || card->flyingCard) continue;
    showedCards.push_back(card);
    if (!TPlayRules::playable(*card, getFirstCard().get())) continue;
    goodCards2.push_back(card);
    if (hintLevel) goodCards.push_back(card);
  }
  bool glowing = false;
  if (over) {
    // The card glows only if it fits the pile's top; the "over" cursor waits until its overA
    // reaches 1.
    const bool fits = over->side == 1 && fitsPile(*over);
    over->dOverA = fits ? 1.0f : 0.0f;
    glowing = fits && over->overA >= 1;
    if (mouse().leftPressed) {
      // The click is consumed before useCard, so _checkDeck and the undo-area test below do not
      // see it again.
      mouse().leftPressed = 0;
      useCard(over);
    }
  }
  _checkDeck();
  _update_hint();
  const bool overDeck = mouse().inRect(kDeckX, kDeckY, kDeckW, kDeckH);
  mouse().setCursor(glowing || overDeck ? "over" : "normal");
  // A click on the faded undo button says why it does nothing.
  if (mouse().leftPressed && hud.undoA <= 0 &&
      mouse().inRect(TTableHud::kUndoAreaX, TTableHud::kUndoAreaY, TTableHud::kUndoAreaW, TTableHud::kUndoAreaH))
    hud.showUndoUnavailable();
}

void TMainGame::_checkDeck() {
  if (!mouse().leftPressed || !mouse().inRect(kDeckX, kDeckY, kDeckW, kDeckH)) return;
  // No deck turn while a storm copy is still waiting to start.
  if (flights().stormCopyWaiting()) return;
  const TProfile* profile = currentProfile();
  // A locked quest level ignores the click without consuming it.
  if (profile && profile->playsQuest() && level->locked) return;
  mouse().leftPressed = 0;
  deckClicked();
}

void TMainGame::_update_hint() {
  const bool hints = hintsShown();
  // The hint flag is recomputed for every card on each call, from hintsShown, odkryta, side 1 and
  // fitting the pile.
  for (const TCardPtr& card : level->cards) card->hint = hints && card->odkryta && card->side == 1 && fitsPile(*card);
}

void TMainGame::_updateState() {
  const int64_t t = now();
  const bool click = mouse().leftPressed != 0;
  if (state == "BEGIN") {
    // BEGIN waits for the deal's flights to finish, then fades the table in; LAST_CHECK starts
    // once tableA reaches 1.
    if (!flights().empty()) return;
    dTableA = 1;
    if (tableA >= 1) setState("LAST_CHECK");
  } else if (state == "LAST_CHECK") {
    // LAST_CHECK lasts a single frame: objectives, sword checks, marked cards flying off a freshly
    // dealt level, storm cards shaking, and then NORMAL.
    _showStageObjectives();
    level->CHECK_front_Swords();
    if (isNewLevel) _flyMarkedCards();
    for (const TCardPtr& card : level->cards)
      if (card->utrudnienie4) card->shakeStorm();
    setState("NORMAL");
  } else if (state == "NORMAL") {
    // playSeconds_ grows by delta/60 each NORMAL frame, so 60 frames at delta 1 add one second.
    playSeconds_ += delta / 60.0f;
    // The table ended the drive with its trail on the frame before; the level ends now.
    if (endLevelNextFrame_) {
      endLevelNextFrame_ = false;
      END_LEVEL();
    } else if (level->cards.empty() && flights().empty()) {
      // A cleared table ends the level; a long drive ends first, with its trail.
      if (scoring.startsTrail()) {
        // EVENT_COMBO_END records whether LongDrive_end started a trail.
        EVENT_COMBO_END = scoring.LongDrive_end() ? 1 : 0;
        endLevelNextFrame_ = true;
      } else {
        END_LEVEL();
      }
    }
  } else if (state == "PERFECT") {
    // PERFECT waits CONST_WAIT_TIME from END_LEVEL, and PERFECT-2 waits 1.5 s before the perfect
    // awards are checked.
    if (t < waitTime) return;
    setState("PERFECT-2");
    waitTime = t + 1500;
  } else if (state == "PERFECT-2") {
    if (t < waitTime) return;
    setState("PERFECT-3");
    waitTime = t + 1500;
    TAward::checkPerfects(this);
  } else if (state == "PERFECT-3") {
    // PERFECT-3 ends on a click, or once the captions are gone and another 1.5 s have passed.
    if (click || (captionList().empty() && t >= waitTime)) setState("END");
  } else if (state == "CAPTION") {
    // CAPTION ends on a click or as soon as no caption is left.
    if (click || captionList().empty()) setState("END");
  } else if (state == "END") {
    // END waits until every flight and coin has landed before the summary.
    if (flights().empty() && resourceList().empty()) _endScreen();
  } else if (state == "PERFECT-WIN") {
    _perfectWin();
  }
}

void TMainGame::_endScreen() {
  // A non-empty wynik means the screen is already leaving, so the summary is not shown.
  if (!wynik.empty()) return;
  const int cardsLeft = static_cast<int>(level->cards.size());
  logInfo("table", "Level over: " + std::to_string(cardsLeft) + " cards left, score " +
                       std::to_string(static_cast<int>(level->score)) + " x " + formatMultiplier(level->driveMN) +
                       " = " + std::to_string(multipliedScore(static_cast<int>(level->score), level->driveMN)));
  std::string result;
  if (TLevelEndScreen* summary = levelEndScreen()) {
    TLevelEndScreen::PlayedLevel played;
    played.level = level.get();
    played.seconds = static_cast<int>(playSeconds_);
    // Behind the summary the table's coins, flights and effects move on.
    played.animate = [this] {
      flights().update();
      updateEmitters();
      updateParticles();
      updateParticles(&panelParticleList());
      TFireWork::updateAll();
      updateCaptions();
      resourceList().update();
      hud.update(_figures());
    };
    result = summary->mainLoop(this, played);
  }
  // Any answer other than LOSE-STAGE, in any case, goes on to the next level; so does a missing
  // summary screen.
  leave(upperAscii(result) == "LOSE-STAGE" ? "LOSE-STAGE" : "GET-NEXT-LEVEL");
}

void TMainGame::_judgeEndedDrive() {
  // Compares counts rather than a flag: when drivesEnded has moved since the last judgement, the
  // drive in remDriveN is judged here.
  if (scoring.drivesEnded == drivesJudged_) return;
  drivesJudged_ = scoring.drivesEnded;
  TAward::checkDrive(this, scoring.remDriveN);
  if (TLevelEndScreen* summary = levelEndScreen()) summary->checkObjectivesInPlay(this, *level);
  // Whatever the panel has just crossed out shows as met under the title.
  _readObjectives();
}

void TMainGame::_readObjectives() {
  std::vector<TObjectiveText> lines;
  const TProfile* p = currentProfile();
  const TLevelEndScreen* summary = levelEndScreen();
  if (summary && level && p && p->playsQuest() && p->stage) {
    const std::vector<int> reached = summary->getObjectivesTab();
    for (size_t i = 0; i < p->stage->objectives.size(); ++i) {
      const TObjective& goal = p->stage->objectives[i];
      TObjectiveText line = summary->createObjText(goal.typ, static_cast<int>(goal.value));
      // A goal counts as met when achieved now or already marked in the summary's table, which may
      // be shorter than the goal list.
      line.win = summary->objectiveAchieved(static_cast<int>(i), *level) || (i < reached.size() && reached[i]) ? 1 : 0;
      lines.push_back(std::move(line));
    }
  }
  hud.setObjectives(std::move(lines));
}

float TMainGame::bestMultiplier() const {
  const TProfile* p = currentProfile();
  // Without a profile, the best multiplier is kept on the table itself.
  return p ? p->multiplier : bestMultiplier_;
}

void TMainGame::setBestMultiplier(float value) {
  if (TProfile* p = currentProfile()) p->multiplier = value;
  else bestMultiplier_ = value;
}

void TMainGame::_showStageObjectives() {
  // The goals of a stage are shown as its first level is dealt, and when a
  // voyage is resumed on the table.
  const TProfile* p = currentProfile();
  const bool wanted = (isNewLevel && p && p->levelID == 1) || objectivesFirst_;
  // The one-shot flag is cleared whether or not the panel shows.
  objectivesFirst_ = false;
  if (!wanted || !p || !p->playsQuest() || !p->stage || p->stage->objectives.empty()) return;
  if (TShowObjectives* panel = RunSlot<TShowObjectives>::get()) panel->mainloop(this);
}

int TMainGame::draw() {
  if (!level) return 0;
  level->drawBackGround();
  // Layers from back to front: background, cards, panels, HUD, deck and pile, cannon, flights,
  // shot and salvos, effects, coins, GUI, undo, and the fade on top.
  for (const TCardPtr& card : level->cards) card->draw();
  hud.drawPanels();
  drawParticles(&panelParticleList());
  hud.drawTopPanel();
  hud.drawInfo();
  hud.drawStageTitle();
  hud.drawObjectives();
  hud.drawDeck(*level);
  hud.drawPile(*level);
  cannon.drawCannon();
  cannon.drawPanel();
  flights().draw();
  cannon.drawShot();
  cannon.drawSalvos();
  drawParticles();
  TFireWork::drawAll();
  drawCaptions();
  resourceList().draw();
  cannon.drawAimBanner();
  _drawGui();
  hud.drawUndo();
  if (whiteFade) _drawWhiteFade();
  else _drawFade();
  return 0;
}

void TMainGame::_drawWhiteFade() const {
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(fade);
  g.drawRect(0, 0, kScreenWidth, kScreenHeight);
  g.resetState();
}

// --- the rules -------------------------------------------------------------------------

bool TMainGame::checkSequence(const TCardData& a, const TCardData& b) { return TPlayRules::fits(a, b); }

TCardDataPtr TMainGame::getFirstCard() const {
  // The newest flight heading for the pile wins, so a play is judged against a card still in the
  // air. Without one it is the last pile card, and null on an empty pile.
  if (TCardDataPtr flying = flights().lastSpotFace()) return flying;
  return level && !level->spot.empty() ? level->spot.back() : nullptr;
}

bool TMainGame::fitsPile(const TCard& card) const {
  const TCardDataPtr top = getFirstCard();
  // With no top, or no face on the card, nothing fits.
  return top && card.cd && TPlayRules::fits(*card.cd, *top);
}

TDim TMainGame::_spotPoint() const { return level->COUNT_spotDim(); }

void TMainGame::useCard(const TCardPtr& card) {
  // The call is ignored for a card no longer on the level, or while a storm copy waits to start.
  if (!card || !level->holdsCard(*card) || flights().stormCopyWaiting()) return;
  // A sword card is picked up whatever the pile shows.
  if (card->cd && card->cd->isSword()) {
    pickSword(card, true);
    return;
  }
  if (!fitsPile(*card)) {
    // Refused: the flash, a shake and the knock; nothing else changes.
    card->negA = 1;
    card->shakeMe();
    playSound("bad");
    return;
  }
  lastCardIsFromDeck = 0;
  EVENT_CardTapped = 1;
  // A storm card stays on the table and a copy of it is played instead.
  if (card->utrudnienie4) {
    useStormCard(card);
    return;
  }
  const TDim spot = _spotPoint();
  // The record is made while the card is still in level.cards, so its index is still valid.
  TZdarzenie& record = undoList.record("KARTA-ZDJETA", *level, spot.x, spot.y, card->x, card->y);
  record.c = card;
  record.cardIndex = indexOf(*level, *card);
  useCardCheck(*card);
  if (card->utrudnienie1) card->generateRockParticles();
  // takeOff removes the card from the level. The flight adds its face to level->spot only on
  // landing, while scorePlay counts it now.
  TPlayRules::takeOff(*level, *card);
  flyCardToSpot(card, spot.x, spot.y, 0);
  scoring.scorePlay(*card);
  card->generateFlyToComboParticles();
  playSound(rand(0, 1) ? "card-fly-1" : "card-fly-0");
  scoring.addColumnResource(*card);
  TCard::restartHintPulse();
}

int TMainGame::useCardCheck(const TCard& card) {
  // Cards without utrudnienie2 return 0 at once.
  if (!card.utrudnienie2) return 0;
  card.generateWaterParticles();
  if (!TPlayRules::clearsWater(*level, card)) return 0;
  level->utrudnienie2Odblokowane = 1;
  playSound("shallow");
  // The caption empties the undo history: clearing the ice cannot be taken back.
  createImgCaption(captionSlot::kIceCleared, 512, 384, 3000);
  // 1 only when this play cleared the water.
  return 1;
}

void TMainGame::useStormCard(const TCardPtr& card) {
  const TDim spot = _spotPoint();
  TZdarzenie& record = undoList.record("KARTA-STORM-ZDJETA", *level, spot.x, spot.y, card->x, card->y);
  record.c = card;
  // The card stays on the level, so CHECK_Cover(0) runs with it still there, now free of
  // utrudnienie4.
  card->utrudnienie4 = 0;
  card->shakeStorm();
  card->shakeMe();
  playSound("storm-off");
  lastCardIsFromDeck = 0;
  EVENT_StormCardTapped = 1;
  level->CHECK_Cover(0);
  flyStormCopyToPile(card);
  scoring.scorePlay(*card);
  card->generateFlyToComboParticles();
  playSound(rand(0, 1) ? "card-fly-1" : "card-fly-0");
  scoring.addColumnResource(*card);
  TCard::restartHintPulse();
}

void TMainGame::flyStormCopyToPile(const TCardPtr& card) {
  const TDim spot = _spotPoint();
  // The copy takes the card's fields but not its flight link, so the table card keeps being drawn
  // while the copy flies.
  auto copy = std::make_shared<TCard>(*card);
  copy->flyingCard = nullptr;
  TFlyingCardPtr flight = flyCardToSpot(copy, spot.x, spot.y, 0);
  // stormCard lets stormCopyWaiting hold input until the copy makes its first move.
  flight->stormCard = card;
  flight->aSpeed = 0.05f;
  flight->_drawMeAnyway = 1;
}

int TMainGame::cardIndex(const TCard& card) const { return indexOf(*level, card); }

void TMainGame::useMagicCard(const TCardPtr& card) {
  if (!card || !level->holdsCard(*card)) return;
  // The face is collected when the FIND-MAGIC-3 phase lands; the card leaves the level now.
  flyFindMagic(card);
  level->removeCard(*card);
  level->CHECK_Cover(0);
}

// The level's and the player's longest drive (the summary shows the player's best ever).
void TMainGame::_raiseLongestDrives() {
  level->longestDrive = std::max(level->longestDrive, level->driveN);
  if (TProfile* p = currentProfile()) p->raiseLongestDrive(*level);
}

void TMainGame::deckClicked() {
  const int64_t t = now();
  // Clicks within 500 ms of the last accepted one are ignored; after a click at 1000 ms, one at
  // 1400 ms is dropped.
  if (t - clickTime <= 500) return;
  clickTime = t;
  EVENT_DeckTapped = 1;
  _raiseLongestDrives();
  // Turning the deck while a hinted card could be played counts as a miss, and every playable card
  // shakes.
  if (!goodCards.empty()) EVENT_CardsMissed = 1;
  if (!goodCards2.empty()) shakeGoodCards();
  // A drive long enough for a trail is ended by this click instead of turning a card; the next
  // accepted click turns.
  if (scoring.startsTrail()) {
    // The click ends the drive: its trail flies to the multiplier, no card turns.
    EVENT_COMBO_END = scoring.LongDrive_end() ? 1 : 0;
    return;
  }
  // With an empty deck, _prepareDeckCard ends the level.
  if (level->deck.empty()) {
    _prepareDeckCard();
    return;
  }
  addDeckCard();
}

void TMainGame::addDeckCard() {
  // Only one deck turn may be in flight at a time, and none after the level has ended.
  if (!level || levelEnded_ || flights().any("FROM-DECK-TO-SPOT")) return;
  lastCardIsFromDeck = 1;
  TCard::stopHintPulse();
  EVENT_COMBO_END = 0;
  if (level->deck.empty()) return;
  // The record is made while the figures are as they were before the turn.
  const TCardDataPtr next = level->deck.front();
  const TDim spot = _spotPoint(), deck = level->COUNT_firstDeckCardDim();
  // Sword and dice draws get no KARTA-DODANA record; a sword gets its own PICK-UP-SWORD record in
  // _prepareDeckCard.
  if (!next->isSword() && next->id != kDiceFace)
    undoList.record("KARTA-DODANA", *level, spot.x, spot.y, deck.x, deck.y).cd = next;
  // The turn breaks the drive: its length is kept in remDriveN, and driveN and the combo display
  // go back to 0.
  scoring.remDriveN = level->driveN;
  level->driveN = 0;
  scoring.comboShown = 0;
  _prepareDeckCard();
  input().flushMouse();
  playSound("deck-card");
}

void TMainGame::_prepareDeckCard() {
  if (level->deck.empty()) {
    END_LEVEL();
    return;
  }
  const TDim from = level->COUNT_firstDeckCardDim(), spot = _spotPoint();
  const TCardDataPtr face = level->deck.front();
  // The face leaves the deck now; the pile gains it only when its flight lands.
  level->deck.erase(level->deck.begin());
  if (face->isSword()) {
    // A sword off the deck becomes a ball without ever lying on the table.
    auto card = std::make_shared<TCard>();
    card->cd = face;
    card->x = from.x;
    card->y = from.y;
    card->side = 1;
    card->myLevel = level.get();
    const TDim landing = swordLanding();
    TZdarzenie& record = undoList.record("PICK-UP-SWORD", *level, from.x, from.y, landing.x, landing.y);
    record.c = card;
    // fromDeck marks this record as a sword drawn from the deck.
    record.fromDeck = 1;
    pickSwordFromTable(card, landing.x, landing.y);
    return;
  }
  flyDeckToSpot(face, from.x, from.y, spot.x, spot.y, 0);
}

void TMainGame::END_LEVEL() {
  // Runs once per level; only setLevel resets levelEnded_.
  if (levelEnded_) return;
  levelEnded_ = true;
  bylPerfect = 0;
  pomDeckCardsLeft = static_cast<int>(level->deck.size());
  // Magic faces still on the table and never found join awaitingMagicCards, each at most once.
  if (TProfile* profile = currentProfile())
    for (const TCardPtr& card : level->cards)
      if (card->cd && card->cd->isMagic() && card->cd->notFound &&
          std::find(profile->awaitingMagicCards.begin(), profile->awaitingMagicCards.end(), card->cd) ==
              profile->awaitingMagicCards.end())
        profile->awaitingMagicCards.push_back(card->cd);
  const size_t left = level->cards.size();
  if (left == 0) bylPerfect = 1;
  // With fewer than 5 cards left the remaining deck flies out, and on a cleared table each card
  // also carries a coin.
  if (left < 5) deckCardsFlyOut();
  if (left == 0) {
    showPerfectReward();
    cannon.createPerfectEffect();
    // The perfect sound is skipped when the state already starts with PERFECT.
    if (state.rfind("PERFECT", 0) != 0) playSound("end-level-perfect");
    setState("PERFECT");
    // A drive still running is ended here, with its trail if long enough.
    if (level->driveN > 0) EVENT_COMBO_END = scoring.LongDrive_end() ? 1 : 0;
    waitTime = now() + CONST_WAIT_TIME;
  } else if (left < 5) {
    if (left == 1) showOneCardReward();
    else if (left == 2) showTwoCardReward();
    setState("CAPTION");
    playSound("end-level-normal");
  } else {
    playSound("end-level-normal");
    // With 5 or more cards left, the drive and the combo display reset, and END leads straight to
    // the summary once flights settle.
    level->driveN = 0;
    scoring.comboShown = 0;
    setState("END");
  }
}

void TMainGame::deckCardsFlyOut() {
  const int n = static_cast<int>(level->deck.size());
  for (int i = 0; i < n; ++i) {
    // Slot n-i and a delay of 100·(n-1-i): with n = 3, the delays are 200, 100 and 0, so the first
    // deck card leaves last.
    const TDim from = level->COUNT_FirstDeckCardDim_ByInd(n - i);
    // The first deck card leaves last.
    TFlyingCardPtr f = flyDeckToOut(level->deck[static_cast<size_t>(i)], from.x, from.y, rf(-100, 1124), rf(0, 50),
                                    100 * (n - 1 - i));
    // Only on a cleared table does each card carry a coin, released as its flight starts.
    if (bylPerfect) f->sendResource = createResource(getResourceDataById(1), TPlayRules::kDeckCardCoin, 0, 0);
  }
  // The deck empties at once; its faces live on only in their flights.
  level->deck.clear();
}

void TMainGame::_flyMarkedCards() {
  const std::vector<TCardPtr> pass = level->cards;
  bool flew = false;
  for (const TCardPtr& card : pass) {
    // Cards marked bedzieLeciec or bedzieLeciec1 leave the level and fly slowly to (1100, 500);
    // cover is checked once after all of them.
    if (!card->bedzieLeciec && !card->bedzieLeciec1) continue;
    level->removeCard(*card);
    flyStandard(card, card->x, card->y, 1100, 500, 0)->standardSpeed = 0.01f;
    flew = true;
  }
  if (flew) level->CHECK_Cover(0);
}

void TMainGame::goDiceGame() {
  // The undo history is emptied when a dice card lands.
  undoList.clear();
  logInfo("table", "A dice card was turned; the dice game is not built yet.");
}

void TMainGame::goPerfect() {
  // pomList holds the table cards in reverse order; one leaves every 20 ms.
  pomList.assign(level->cards.rbegin(), level->cards.rend());
  nextPerfectCard_ = now();
  setState("PERFECT-WIN");
}

void TMainGame::_perfectWin() {
  if (now() < nextPerfectCard_) return;
  nextPerfectCard_ = now() + 20;
  if (pomList.empty()) {
    // After the last card the table is emptied and play returns to NORMAL, where an empty table
    // with no flights ends the level.
    level->cards.clear();
    setState("NORMAL");
    return;
  }
  TCardPtr card = pomList.front();
  pomList.erase(pomList.begin());
  // A card already gone is skipped, using up that 20 ms tick.
  if (!level->holdsCard(*card)) return;
  level->removeCard(*card);
  // Spec cards drop off the table through the hammer's swelling exit instead of going to the pile.
  if (card->cd && card->cd->isSpecCard()) {
    flyOutStepOne(card, card->x, card->y, card->x, 900, 0);
    return;
  }
  const TDim spot = _spotPoint();
  flyCardToSpot(card, spot.x, spot.y, 0);
}

void TMainGame::goMenu() {
  if (!optionsScreen) return;
  // The answer is compared in upper case; any other answer changes nothing.
  const std::string answer = upperAscii(optionsScreen(this));
  if (answer == "MAPA") {
    leave("POWROT-NA-MAPE-Z-GRY");
  } else if (answer == "RESTART") {
    whiteFade = true;
    leave("RESTART-LEVEL");
  } else if (answer == "MAIN-MENU") {
    TProfile* player = currentProfile();
    if (player && level) player->UPDATE_levelAndStage(static_cast<int>(level->score));
    // Outside a quest, the drive and the multiplier reset on leaving for the menu.
    if (level && (!player || !player->playsQuest())) {
      level->driveN = 0;
      level->driveMN = 1;
    }
    // The options have already faded to black.
    wynik = "MAIN-MENU";
    fade = dFade = 1;
  }
}

void TMainGame::restartLevel() {
  // The quest's current level is dealt again from its stage; any other level
  // from the file it was dealt from.
  TLevelPtr again;
  TProfile* player = currentProfile();
  // For a quest, the stage's current level is dealt again. Otherwise the file recorded by setLevel
  // is loaded. If neither yields a level, nothing changes.
  if (player && player->playsQuest())
    if (TStage* stage = levelManager().getStageById(player->stageID)) again = stage->getLevel(player->levelID);
  if (!again && !levelPath_.empty()) again = loadLevelFile(levelPath_, 1, 0, 0);
  if (!again) return;
  // setLevel and then prepare make a full new visit on the same screen.
  setLevel(again);
  prepare();
}

void TMainGame::undo() {
  EVENT_Undo = 1;
  undoList.undo(*level, scoring);
}

bool TMainGame::thereIsCardFlying() const { return !flights().empty(); }

void TMainGame::shakeGoodCards() {
  for (const TCardPtr& card : goodCards2) card->shakeMe();
}

void TMainGame::resetEvents() { EVENT_CardTapped = EVENT_StormCardTapped = EVENT_DeckTapped = EVENT_CardsMissed = 0; }

void TMainGame::setState(const std::string& name) {
  // State names are stored in upper case, so callers may pass any case.
  const std::string upper = upperAscii(name);
  // NORMAL cannot cut an aim short: from WAIT-FOR-SHOT the state must move to another name first.
  if (upper == "NORMAL" && state == "WAIT-FOR-SHOT") return;
  state = upper;
}

// --- what the effects and the cards ask ----------------------------------------------

void TMainGame::setDriveMN(float value) {
  if (level) level->driveMN = value;
}

void TMainGame::setLongestDrive(int value) {
  if (level) level->longestDrive = value;
}

bool TMainGame::ownsItem(const std::string& pwrId) const {
  const TProfile* profile = currentProfile();
  return profile && profile->getMyItem(pwrId);
}

void TMainGame::playSound(const std::string& name) { playCardSound(name); }

void TMainGame::create5MultiplierEffect() {
  showMultiplierCaptions(5);
  cannon.createMultiplierSalvo(2);
}

void TMainGame::create7MultiplierEffect() {
  showMultiplierCaptions(7);
  cannon.createMultiplierSalvo(3);
}

TDim TMainGame::getComboDim() const {
  TDim point;
  point.x = TTableHud::kMultiplierX;
  point.y = TTableHud::kMultiplierY;
  return point;
}

void TMainGame::pickSword(const TCardPtr& card, bool runCover) {
  if (!card || !level || !level->holdsCard(*card)) return;
  const TDim landing = swordLanding();
  // The record is made before the card leaves the level, with its index still valid.
  TZdarzenie& record = undoList.record("PICK-UP-SWORD", *level, card->x, card->y, landing.x, landing.y);
  record.c = card;
  record.cardIndex = indexOf(*level, *card);
  level->removeCard(*card);
  pickSwordFromTable(card, landing.x, landing.y);
  // CHECK_Cover(0) runs only when runCover is set; useCard always sets it.
  if (runCover) level->CHECK_Cover(0);
  // The sword card's column treasure is paid as it is picked up.
  scoring.addColumnResource(*card);
}

void TMainGame::hammerLeaves(const TCardPtr& card) {
  // The hammer leaves with the two-step swelling flight and then drops to y 900 at its own x.
  flyOutStepOne(card, card->x, card->y, card->x, 900, 0);
  playSound("rocks-uncover");
  // The caption empties the undo history: nothing before it can be taken back.
  createImgCaption(captionSlot::kHammerFound, 512, 384, 3000);
}
