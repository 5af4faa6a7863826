/*
 * Runs the sea chart screen. setup loads the texts, the GUI document, the pictures, the fonts and
 * the clouds once per run. prepare rebuilds each visit in a fixed order: the screen state, the
 * stages open to the profile, their marker animations, the stops shown this visit, a profile save
 * and the music. mainloop alternates runFrame and _control until leaving, then closes any
 * unfinished reveals. update and draw step and paint the chart, markers, ship, clouds, hover ring,
 * route and panel. The stage and stop objects are held by the level manager and the map stops
 * slot, and this screen keeps raw pointers to them for the visit.
 */
#include "screens/Mapa.h"

#include <algorithm>
#include <cmath>

#include "audio/GlobalSnd.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "effects/Particle.h"
#include "effects/Particles.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "quest/LevelManager.h"
#include "quest/MapStages.h"
#include "quest/Profile.h"
#include "quest/ProfileManager.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"
#include "screens/LogScreen.h"

TMapa& mapa() { return runObject<TMapa>("sea map"); }

namespace {

constexpr int kPanelLines = 16;  // lines of mapa.txt
// Lines of mapa.txt beyond the three the map's rules name.
enum PanelLine { kSailed = 2, kNotSailed = 3, kStageLabel = 6, kToday = 7, kObjectiveFirst = 12 };

// Puts n in place of the '#' in kCloud, so n = 2 gives ".../cloud2.png". kCloud must contain '#',
// or replace is handed npos.
std::string cloudPath(int n) {
  std::string path = TMapa::kCloud;
  path.replace(path.find('#'), 1, std::to_string(n));
  return path;
}

// The next search starts after the inserted value, so a value that itself contains the token is
// not replaced again. For example, "Stage #N#" with "3" gives "Stage 3".
std::string replaced(std::string text, const std::string& token, const std::string& value) {
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
  return text;
}

// This may be null, and every caller checks it.
TLevelManager* levels() { return RunSlot<TLevelManager>::get(); }

}  // namespace

// Declares everything setup loads: the document, a text file of at least kPanelLines lines, the
// five pictures, the three clouds and the marker pictures.
void TMapa::checkContent(ContentCheck& check) {
  checkGuiDocument(check, kDocument, "sea map", "document");
  check.needText(kTexts, "sea map", "texts", kPanelLines);
  for (const char* picture : {kChart, kOverlay, kPanel, kPolarInset, kShip})
    check.needPicture(picture, "sea map", "pictures");
  for (int n = 0; n < 3; ++n) check.needPicture(cloudPath(n), "sea map", "clouds");
  TMapMarkers::checkContent(check);
}

int TMapa::setup() {
  const auto texts = loadTxtFile(kTexts);
  txtObjectives = txtLine(texts, 1);
  txtAlreadyPlayed = txtLine(texts, 4);
  txtStageNotUnlocked = txtLine(texts, 5);
  txtPanel.clear();
  for (int n = 2; n <= kPanelLines; ++n) txtPanel.push_back(txtLine(texts, n));
  Gui = loadGui(kDocument);
  chart = Image::load(basePath + kChart);
  overlay = Image::load(basePath + kOverlay);
  panel = Image::load(basePath + kPanel);
  polarInset = Image::load(basePath + kPolarInset);
  ship = Image::load(basePath + kShip);
  // The handle is the point that shipX/shipY and the rotation refer to.
  if (ship) ship->setHandle(28, 40);
  for (int n = 0; n < 3; ++n) clouds[n] = Image::load(basePath + cloudPath(n));
  marks.setup();
  panelFont = getFont("", 15);
  panelTitleFont = getFont("", 19);
  chmury.clear();
  for (int k = 0; k < TChmura2::kClouds; ++k) chmury.push_back(TChmura2::random());
  // The pop-up defaults are set only when nothing has been assigned before, so an earlier
  // assignment (a test's answers) is kept.
  if (!askYesNo) askYesNo = [](const std::string& text, TEkran* caller) { return ::askYesNo(text, caller); };
  if (!showNotice) showNotice = [](const std::string& text, TEkran* caller) { return ::showNotice(text, caller); };
  return 0;
}

std::string TMapa::_panelLine(int line) const {
  const size_t at = static_cast<size_t>(line - 2);
  return at < txtPanel.size() ? txtPanel[at] : std::string();
}

TProfile* TMapa::_player() const { return currentProfile(); }

void TMapa::reset() {
  if (TMapStages* stops = RunSlot<TMapStages>::get()) stops->reset();
  if (TLevelManager* manager = levels()) manager->reset();
}

// --- lookups ----------------------------------------------------------------------------

TMapStage* TMapa::getMapStageById(int stopId) const {
  const TMapStages* stops = RunSlot<TMapStages>::get();
  return stops ? stops->getMapStageById(stopId) : nullptr;
}

// -1 means no condition and always passes. Any other id is looked up in allStages, so the answer
// reflects this visit only after _prepareAllStages has run.
int TMapa::isStageUnlocked(int stageId) const {
  if (stageId == -1) return 1;
  return std::any_of(allStages.begin(), allStages.end(), [stageId](const TStage* s) { return s->id == stageId; }) ? 1 : 0;
}

// Returns 0 when there is no profile.
int TMapa::specStageUnlocked(const TStage& stage) const {
  const TProfile* p = _player();
  return p && stage.specConditionsPassedBy(*p) ? 1 : 0;
}

// Searches the routes of the ship's current stop for one that ends at the target stage's stop id.
const TRoute* TMapa::getRouteByStage(const TStage& stage) const {
  if (!actStage || !actStage->myMapStage || !stage.myMapStage) return nullptr;
  for (const TRoute& route : actStage->myMapStage->routes)
    if (route.toStage == stage.myMapStage->id) return &route;
  return nullptr;
}

// Worked example: markers at (100,100) and (190,220) give dx 90 and dy 120, a distance of 150 and
// 150 / 15 = 10 days. A distance under 15, an unknown id or a missing manager all give 0, which
// becomes the random hop.
int TMapa::CountDays(int a, int b) const {
  TLevelManager* manager = levels();
  const TStage* from = manager ? manager->getStageById(a) : nullptr;
  const TStage* to = manager ? manager->getStageById(b) : nullptr;
  int days = 0;
  if (from && to) {
    const double dx = from->x - to->x, dy = from->y - to->y;
    const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    days = distance / 15;
  }
  return days == 0 ? gameRandom().rand(3, 6) : days;
}

// --- preparing a visit ---------------------------------------------------------------------

void TMapa::prepare() {
  // The order matters: _prepareAllStages reads actStage and availableStages from the earlier
  // steps, and _prepareMapStages asks isStageUnlocked, which reads allStages.
  if (!Gui) setup();
  _prepareSelf();
  _prepareAvailableStages();
  _prepareAllStages();
  _prepareMapStages();
  _prepareSave();
  if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) sound->playMyMusic("sea-" + std::to_string(gameRandom().rand(1, 2)));
  _prepareDelta();
}

void TMapa::_prepareSelf() {
  TProfile* p = _player();
  // lastOverId_ is reset to -1 here so that the first hover always rebuilds overTitle.
  wynik = "";
  _exit = 0;
  fade = 1;
  dFade = 0;
  alpha = dAlpha = 1;
  overStage = clickedStage = nullptr;
  lastOverId_ = -1;
  overTitle = TStoryText();
  actStage = nullptr;
  const bool harbourDone = p && p->isStagePassed(0);
  // The log and the base come with the harbour's lessons learnt; until then they are not shown.
  if (Gui) {
    // The base button also needs openBase to be set.
    const int logShown = harbourDone ? 1 : 0, baseShown = harbourDone && openBase ? 1 : 0;
    if (TGuiObject* log = Gui->getItem("log")) log->setState(logShown, logShown);
    if (TGuiObject* base = Gui->getItem("base")) base->setState(baseShown, baseShown);
  }
  if (!p) return;
  p->levelID = 1;
  p->where = "MAPA";
  // The ship moves to the current stage's marker only when that stage is found; otherwise it keeps
  // its last place.
  if (TLevelManager* manager = levels()) actStage = manager->getStageById(p->stageID);
  if (actStage) {
    shipX = static_cast<float>(actStage->x);
    shipY = static_cast<float>(actStage->y);
  }
}

// The stages keep the manager's order, which getUnplayedStage relies on for "first". The list is
// empty without a profile or a manager.
void TMapa::_prepareAvailableStages() {
  availableStages.clear();
  const TProfile* p = _player();
  TLevelManager* manager = levels();
  if (!p || !manager) return;
  for (const TStagePtr& stage : manager->stages)
    if (stage->isAvailableFor(*p)) availableStages.push_back(stage.get());
}

void TMapa::_prepareAllStages() {
  allStages.clear();
  const TProfile* p = _player();
  if (!p) return;
  for (TStage* stage : availableStages) {
    // per is the marker's fan-out progress toward its target dPer of 1. It starts at 0 so the
    // marker animates out, unless the marker was already out: the ship's stage, a passed stage, or
    // a stage or stop unlocked before.
    const bool passed = p->isStagePassed(stage->id) != 0;
    stage->per = 0;
    // A special stage that has just met its conditions, and is not yet passed, also plays its
    // unlock (unP from 0 toward dUnP of 1).
    if (stage->specStage && !passed && stage->specConditionsPassedBy(*p)) {
      stage->showMeUnlocked = 1;
      stage->unP = 0;
      stage->dUnP = 1;
    }
    const TMapStage* stop = stage->myMapStage;
    if (stage == actStage || passed || stage->alreadyUnlocked || (stop && stop->alreadyUnlocked)) stage->per = 1;
    stage->dPer = 1;
    // The marker fans out from its stop's point to its own place.
    const float dx = static_cast<float>(stage->x) - stage->myPointX, dy = static_cast<float>(stage->y) - stage->myPointY;
    stage->odl = std::sqrt(dx * dx + dy * dy);
    stage->kat = std::atan2(dy, dx);
    allStages.push_back(stage);
  }
  // The harbour's stop is on the chart from the start: it never comes out of the mist.
  for (TStage* stage : availableStages) {
    TMapStage* stop = stage->myMapStage;
    // Stops already revealed, or whose reveal is already queued, are skipped, so each stop's
    // reveal starts only once.
    if (!stop || stop->alreadyUnlocked || stop->unlockMe || stop->id == 1) continue;
    stop->unlockMe = 1;
    stop->p = 0;
    stop->dP = 1;
  }
}

void TMapa::_prepareMapStages() {
  showMapStages.clear();
  TMapStages* stops = RunSlot<TMapStages>::get();
  if (!stops) return;
  for (const TMapStagePtr& stop : stops->mapStages) {
    // Stop 1 is always shown, with state 1 and no reveal.
    if (stop->id == 1) {
      stop->state = 1;
      stop->unlockMe = 0;
      stop->p = stop->dP = 1;
      showMapStages.push_back(stop.get());
      continue;
    }
    // Any other stop is shown only once its condition stage is on the chart this visit.
    if (!isStageUnlocked(stop->condition)) continue;
    if (stop->alreadyUnlocked) {
      stop->unlockMe = 0;
      stop->p = stop->dP = 1;
    }
    // state is 0 once passedCond is met, or at once when passedCond is -1. The stop keeps its
    // state between visits, so the pennant (justPass, with passA from 0) plays only on the visit
    // where the state goes from 1 to 0.
    const int state = isStageUnlocked(stop->passedCond) ? 0 : 1;
    if (stop->state == 1 && state == 0) {
      stop->justPass = 1;
      stop->passA = 0;
    }
    stop->state = state;
    showMapStages.push_back(stop.get());
  }
}

void TMapa::_prepareSave() {
  if (TProfileManager* profiles = RunSlot<TProfileManager>::get()) profiles->save();
}

// --- the visit ----------------------------------------------------------------------------------

std::string TMapa::mainloop() {
  prepare();
  // The loop ends once _exit is set, either by leaving or when closed() reports true.
  while (!_exit) {
    runFrame();
    _control();
    if (closed()) _exit = 1;
  }
  // A reveal cut short by leaving counts as seen.
  for (TMapStage* stop : showMapStages)
    if (stop->unlockMe) {
      stop->unlockMe = 0;
      stop->alreadyUnlocked = 1;
      stop->p = stop->dP = 1;
    }
  // Only when setting sail: if the log has an opening entry for this player, it is written over
  // the chart before returning.
  if (wynik == "MAIN-GAME") {
    TProfile* p = _player();
    TLogScreen* log = RunSlot<TLogScreen>::get();
    if (TShipLog* entry = p && log ? log->checkPlayerStory_BEGIN(*p) : nullptr) goLogBegin(*entry);
  }
  return wynik;
}

void TMapa::_control() {
  // Input is ignored while any fade runs. The buttons are checked before a marker click, and only
  // one action is taken per frame.
  if (fade != 0 || dFade != 0 || !Gui) return;
  if (Gui->clickedItem("play")) {
    goPlay1();
  } else if (Gui->clickedItem("menu")) {
    goMenu();
  } else if (Gui->clickedItem("log")) {
    goLog();
  } else if (Gui->clickedItem("base")) {
    goBase();
  } else if (overStage && mouse().leftPressed) {
    // The press is cleared so that it counts only once.
    mouse().leftPressed = 0;
    clickStage(*overStage);
  }
}

// --- the map's actions ----------------------------------------------------------------------

void TMapa::clickStage(TStage& stage) {
  TProfile* p = _player();
  if (!p) return;
  // A sealed special stage only shows the notice. A stage passed before sails only when the
  // question returns 1.
  if (stage.specStage && !specStageUnlocked(stage)) {
    showNotice(txtStageNotUnlocked, this);
    return;
  }
  if (p->isStagePassed(stage.id) && askYesNo(txtAlreadyPlayed, this) != 1) return;
  clickedStage = &stage;
  // The days run from the ship's stage (or the profile's stageID when actStage is null) to the
  // chosen stage. stageID is changed after the count and before goPlay, which reads it.
  p->addDays = CountDays(actStage ? actStage->id : p->stageID, stage.id);
  logInfo("map", "addDays: " + std::to_string(p->addDays));
  p->stageID = stage.id;
  p->levelID = 1;
  goPlay();
}

void TMapa::goPlay1() {
  TProfile* p = _player();
  if (!p) return;
  const int target = getUnplayedStage();
  // The distance is symmetric, so the reversed argument order gives the same days.
  p->addDays = CountDays(target, actStage ? actStage->id : p->stageID);
  logInfo("map", "addDays (goPlay1): " + std::to_string(p->addDays));
  p->stageID = target;
  goPlay();
}

// Returns the first available stage that is not passed and is either ordinary or has its special
// conditions met. Otherwise it returns the profile's current stageID, or 0 without a profile.
int TMapa::getUnplayedStage() const {
  const TProfile* p = _player();
  if (!p) return 0;
  // Passing counts, not a record left by a stage broken off half-way.
  for (const TStage* stage : availableStages) {
    if (p->isStagePassed(stage->id)) continue;
    if (!stage->specStage || stage->specConditionsPassedBy(*p)) return stage->id;
  }
  return p->stageID;
}

void TMapa::goPlay() {
  // leave sets the result first; the profile's level is then built within the same call.
  leave("MAIN-GAME");
  TProfile* p = _player();
  if (!p) return;
  // A stage sailed again starts its record afresh.
  p->eraseStageData(p->stageID);
  p->levelID = 1;
  // The record is erased before the level is loaded and the stage data reset, so the new level
  // starts from an empty record.
  p->loadMyLevel();
  p->resetActStageData();
}

void TMapa::goMenu() { leave("MAIN-MENU"); }

void TMapa::goLog() {
  // The log runs its own loop over this screen and returns when the player closes it.
  if (TLogScreen* log = RunSlot<TLogScreen>::get()) log->mainloop(this);
}

void TMapa::goLogBegin(TShipLog& entry) {
  TLogScreen* log = RunSlot<TLogScreen>::get();
  if (!log) return;
  // The chart shows under the book while the entry is written, then goes dark again.
  const float keptFade = fade, keptTarget = dFade;
  fade = dFade = 0;
  // newLog points at the entry for the length of the log's loop, so the entry must outlive it.
  log->newLog = &entry;
  log->mainloop(this);
  fade = keptFade;
  dFade = keptTarget;
}

void TMapa::goBase() {
  // Without openBase the button does nothing; _prepareSelf also keeps it hidden in that case.
  if (openBase) openBase(*this);
}

// --- each frame -------------------------------------------------------------------------------

int TMapa::update() {
  frameUpdate();
  _updateFade();
  _updateGui();
  _updateShip();
  // Each cloud gets its picture's width, or 0 when the picture did not load.
  for (TChmura2& cloud : chmury) cloud.update(clouds[cloud.n] ? static_cast<float>(clouds[cloud.n]->width()) : 0.0f);
  // Stops are timed by the clock's milliseconds, whereas markers are updated only with the hover
  // and shown flags.
  const int now = static_cast<int>(gameClock().millisecs());
  for (TMapStage* stop : showMapStages) marks.updateStop(*stop, now);
  _updateStages();
  overTitle.update();
  if (RunSlot<TParticles>::get()) updateParticles();
  return 0;
}

void TMapa::_updateShip() {
  // shipP moves toward dShipP in steps of 0.03, and the target flips sign on arrival, so shipP
  // swings between -1 and 1. The rotation 5·sin(90°·shipP) is then ±5 at the ends and 0 in the
  // middle.
  approach(shipP, dShipP, 0.03f);
  if (shipP == dShipP) dShipP = -dShipP;
  shipRot = 5 * std::sin(90.0f * shipP * 3.14159265f / 180.0f);
}

void TMapa::_updateStages() {
  const TMouse& m = mouse();
  // Hovering only counts when the chart is fully shown and no fade is running. When markers
  // overlap, the one later in allStages wins, which is also the one drawn on top.
  const bool shown = fade == 0 && dFade == 0;
  overStage = nullptr;
  for (TStage* stage : allStages)
    if (shown && marks.overStage(*stage, static_cast<float>(m.x), static_cast<float>(m.y))) overStage = stage;
  for (TStage* stage : allStages) marks.updateStage(*stage, stage == overStage, fade == 0);
  const int overId = overStage ? overStage->id : -1;
  // overTitle is rebuilt only when the hovered id changes, so its writing out is not restarted
  // every frame.
  if (overId != lastOverId_) {
    overTitle = overStage ? TStoryText(overStage->title) : TStoryText();
    lastOverId_ = overId;
  }
}

int TMapa::draw() {
  // The steps are drawn in layers, with each call painting over the ones before it.
  _drawChart();
  _drawMarkers();
  _drawShip();
  _drawClouds();
  _drawOver();
  _drawRoute();
  _drawPanel();
  _drawGui();
  if (RunSlot<TParticles>::get()) drawParticles();
  _drawFade();
  return 0;
}

void TMapa::_drawChart() {
  Graphics& g = graphics();
  g.resetState();
  if (chart) g.drawImage(*chart, 0, 0);
  const TMapStage* polar = getMapStageById(kPolarStop);
  // The polar inset appears only while stop kPolarStop is among the stops shown this visit.
  if (polarInset && polar && std::find(showMapStages.begin(), showMapStages.end(), polar) != showMapStages.end())
    g.drawImage(*polarInset, kInsetX, kInsetY);
}

void TMapa::_drawMarkers() {
  // Stops still in the mist first, then the shown stops, then the markers over them.
  if (const TMapStages* stops = RunSlot<TMapStages>::get())
    for (const TMapStagePtr& stop : stops->mapStages)
      if (std::find(showMapStages.begin(), showMapStages.end(), stop.get()) == showMapStages.end())
        marks.drawMist(stop->dim.x, stop->dim.y, 1);
  for (const TMapStage* stop : showMapStages) marks.drawStop(*stop, 1);
  const TProfile* p = _player();
  // An ordinary stage always counts as open; a special stage counts as open only when its
  // conditions are met.
  for (const TStage* stage : allStages)
    marks.drawStage(*stage, p && p->isStagePassed(stage->id), !stage->specStage || specStageUnlocked(*stage), 1);
}

void TMapa::_drawShip() {
  if (!ship || !actStage) return;
  Graphics& g = graphics();
  g.resetState();
  // The state is reset afterwards so the rotation does not carry into later drawing.
  g.setRotation(shipRot);
  g.drawImage(*ship, shipX, shipY);
  g.resetState();
}

void TMapa::_drawClouds() {
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(0.5f);
  for (const TChmura2& cloud : chmury)
    if (clouds[cloud.n]) g.drawImage(*clouds[cloud.n], cloud.x, cloud.y);
  g.resetState();
  // The chart's frame and compass lie over the sea and its clouds.
  if (overlay) g.drawImage(*overlay, 0, 0);
}

void TMapa::_drawOver() {
  if (!overStage || !panelFont) return;
  // A ring round the hovered marker.
  float x = 0, y = 0;
  TMapMarkers::stagePosition(*overStage, x, y);
  Graphics& g = graphics();
  g.resetState();
  g.setColor(120, 30, 20);
  g.setAlpha(overStage->overA);
  constexpr int kSides = 24;
  constexpr float kRing = 26;
  // Twenty-four chords approximate a circle of radius 26 around the marker's current, fanned-out
  // place. The ring's alpha follows the marker's hover glow overA.
  for (int k = 0; k < kSides; ++k) {
    const float a0 = k * 6.2831853f / kSides, a1 = (k + 1) * 6.2831853f / kSides;
    g.drawLine(x + std::cos(a0) * kRing, y + std::sin(a0) * kRing, x + std::cos(a1) * kRing, y + std::sin(a1) * kRing);
  }
  g.resetState();
}

void TMapa::_drawRoute() {
  if (!overStage) return;
  const TRoute* route = getRouteByStage(*overStage);
  if (!route) return;
  // Each piece a dotted curve bent toward its middle point, in red ink.
  Graphics& g = graphics();
  g.resetState();
  g.setColor(150, 36, 24);
  g.setAlpha(0.85f * overStage->overA);
  for (const TRouteLine& piece : route->lines) {
    constexpr int kDots = 14;
    // Each piece is a quadratic Bézier with m as its control point, drawn as 15 dots (k from 0 to
    // 14) of 3×3 squares centred on the curve. For example, t = 0.5 gives 0.25·pa + 0.5·m +
    // 0.25·pb.
    for (int k = 0; k <= kDots; ++k) {
      const float t = static_cast<float>(k) / kDots, u = 1 - t;
      const float px = u * u * piece.pa.x + 2 * u * t * piece.m.x + t * t * piece.pb.x;
      const float py = u * u * piece.pa.y + 2 * u * t * piece.m.y + t * t * piece.pb.y;
      g.drawRect(px - 1.5f, py - 1.5f, 3, 3);
    }
  }
  g.resetState();
}

void TMapa::_drawPanel() {
  Graphics& g = graphics();
  g.resetState();
  if (!panel) return;
  // The panel is anchored to the bottom-right corner of a 1024×768 screen.
  const float px = 1024.0f - static_cast<float>(panel->width()), py = 768.0f - static_cast<float>(panel->height());
  g.drawImage(*panel, px, py);
  if (!panelFont || !panelTitleFont) return;
  const float cx = px + panel->width() / 2.0f;
  const TProfile* p = _player();
  auto centred = [&g, cx](ImageFont& font, const std::string& text, float y) {
    g.drawText(font, text, cx - static_cast<float>(font.textWidth(text) / 2), y);
  };
  g.setColor(58, 36, 18);
  if (overStage) {
    overTitle.draw2(*panelTitleFont, cx, py + 14);
    // Ids start at 0 while the label counts from 1, so stage 0 shows as "1".
    std::string status = replaced(_panelLine(kStageLabel), "#N#", std::to_string(overStage->id + 1));
    if (p) status += "  -  " + _panelLine(p->isStagePassed(overStage->id) ? kSailed : kNotSailed);
    centred(*panelFont, status, py + 42);
    float y = py + 64;
    if (!overStage->objectives.empty()) centred(*panelFont, txtObjectives, y);
    // Objectives are spaced 17 pixels apart. Each uses the text line kObjectiveFirst + its typ,
    // with #V# set to its value truncated to an int.
    for (const TObjective& goal : overStage->objectives) {
      y += 17;
      const std::string line = _panelLine(kObjectiveFirst + goal.typ);
      centred(*panelFont, replaced(line, "#V#", std::to_string(static_cast<int>(goal.value))), y);
    }
  } else if (p) {
    centred(*panelFont, _panelLine(kToday), py + 18);
    centred(*panelTitleFont, TProfile::CountDateString(p->aktDay), py + 44);
    if (actStage && actStage->myMapStage) centred(*panelFont, actStage->myMapStage->title, py + 80);
  }
  g.resetState();
}
