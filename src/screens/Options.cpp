/*
 * Has two roles that share the run's settings(). The start-up helpers read the settings file and
 * apply the display mode, the pointer, the card set and the volumes. The modal screen edits those
 * same values live. mainLoop repeats update, draw and _controlGUI each frame until the panel has
 * faded out, then writes the file. The buttons change settings or open nested screens, and the two
 * sliders are dragged in _updateGUIOperations. holdedMusic and holdedSound carry a drag from one
 * frame to the next.
 */
#include "screens/Options.h"

#include <algorithm>
#include <cmath>

#include "audio/GlobalSnd.h"
#include "cards/CardCatalogue.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "frame/Display.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/AwardsScreen.h"
#include "quest/ProfileManager.h"
#include "resources/ContentCheck.h"
#include "resources/DataFolder.h"
#include "resources/Settings.h"
#include "resources/TxtFile.h"
#include "screens/CardSelection.h"
#include "screens/Credits.h"
#include "screens/MainMenu.h"

TOptions& options() { return runObject<TOptions>("options"); }

// --- the settings side ---------------------------------------------------------

std::string TOptions::settingsPath() const { return dataRoot + "/Data/settings.dat"; }

// When no file exists yet, the settings currently held are written first, so load always finds a
// file to read.
void TOptions::loadOptions() {
  if (!files::exists(settingsPath())) saveOptions();
  TSettings& chosen = settings();
  chosen.load(settingsPath());
  // The card back is applied before the volumes, and it is applied even when no sound manager
  // exists.
  setCardBack(chosen.numerRewersu);
  // The settings are also read outside a run (tools, tests) with no sound.
  if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) {
    sound->setMusicVol(chosen.musicVol);
    sound->setSoundVol(chosen.soundVol);
  }
}

bool TOptions::saveOptions() {
  const bool ok = settings().save(settingsPath());
  // Folder access is granted whether or not the write succeeded; the result still reports the
  // write alone.
  grantFolderAccess(settingsPath());
  return ok;
}

void TOptions::openScreen() {
  const TSettings& s = settings();
  // Wide is logged only with full screen, because a window ignores it.
  logInfo("display", std::string("Opening the display: ") + (s.fullScreen ? "full screen" : "a window") +
                         (s.fullScreen && s.wideScreen ? ", wide" : ""));
  openGraphics(kScreenWidth, kScreenHeight, s.fullScreen, s.wideScreen);
}

void TOptions::setupCardSet() {
  loadCardSets();
  TCardCatalogue& catalogue = cardCatalogue();
  const int id = settings().cardSetId;
  catalogue.cardSet = getCardSetById(id);
  // When the list of sets is empty, cardSet stays whatever getCardSetById returned for the missing
  // id.
  if (!catalogue.cardSet && !catalogue.cardSets.empty()) {
    logWarning("settings", "No card set " + std::to_string(id) + "; the first set is used");
    catalogue.cardSet = catalogue.cardSets.front();
  }
}

void TOptions::setupMouse() {
  const int custom = settings().customCursor;
  // Any nonzero setting counts as custom: the game's cursor is flagged on and the system one is
  // hidden.
  mouse()._v = custom ? 1 : 0;
  graphics().showSystemCursor(!custom);
}

// --- the screen ------------------------------------------------------------------

namespace {
// The drag keeps following the pointer left and right of the bar inside these bands.
constexpr float kMusicBandTop = 230, kMusicBandBottom = 314;
// The sound band is only 10 pixels high, while the music band stretches from 230 to 314.
constexpr float kSoundBandTop = 295, kSoundBandBottom = 305;
// The rectangles that grab a slider: the bar and room to its right.
constexpr float kGrabRight = 716, kGrabH = 30;

// A short name for the run's settings, used throughout the screen below.
TSettings& s() { return settings(); }

// The tenth a volume falls in: 0.38 gives 3 and 0.41 gives 4.
float soundLevel(float v) { return std::trunc(v * 10); }
}  // namespace

void TOptions::checkContent(ContentCheck& check) {
  check.needText(kTexts, "options", "back-to-map question", kBackToMapLine);
  check.needPicture(kPasek, "options", "slider bar");
  check.needPicture(kOpcje, "options", "slider panel");
  check.needPicture(kPunkt, "options", "slider knob");
  checkGuiDocument(check, kDocument, "options", "document");
}

int TOptions::setup() {
  txtBackToMap = txtLine(loadTxtFile(kTexts), kBackToMapLine);
  Gui = loadGui(kDocument);
  pasek = Image::load(basePath + kPasek);
  opcje = Image::load(basePath + kOpcje);
  pnkt = Image::load(basePath + kPunkt);
  if (pnkt) pnkt->midHandle();
  // The value is read as (x - 451) / 192: a bar of another length would not
  // show where the knob can be taken.
  if (pasek && pasek->width() != static_cast<int>(kBarW))
    logWarning("options", std::string(kPasek) + " is " + std::to_string(pasek->width()) + " pixels wide, not 192");
  return 0;
}

void TOptions::_setShown(const char* name, bool shown) {
  // A missing GUI or item is ignored. Otherwise visibility and activity are set together, so a
  // hidden item is also inert.
  if (TGuiObject* item = Gui ? Gui->getItem(name) : nullptr) item->setState(shown ? 1 : 0, shown ? 1 : 0);
}

// Opens with the panel at alpha 0 heading for 1, and the veil heading for 0.5. Any drag left over
// from an earlier visit is cleared.
void TOptions::prepare(TEkran* screen) {
  if (!Gui) setup();
  ekran = screen;
  dAlpha = 1;
  alpha = 0;
  dFade2 = 0.5f;
  fade2 = 0;
  fade = dFade = 0;
  wynik = "";
  holdedMusic = holdedSound = 0;
  // Over the main menu there is no level to leave: neither the way back to
  // the menu nor to the map, nor a level to restart.
  const bool overMenu = screen && screen == RunSlot<TMainMenu>::get();
  _setShown("mainMenu", !overMenu);
  _setShown("MAPA", !overMenu);
  _setShown("restart", !overMenu);
  // Free play has no map to go back to.
  const TProfile* player = currentProfile();
  // Runs after the line above, so it can hide MAPA even when the screen is not the menu.
  if (!player || player->tryb != "QUEST") _setShown("MAPA", false);
  if (Gui) Gui->setGuiAlpha(0);
  _flushPointer();
}

void TOptions::_flushPointer() {
  input().flushMouse();
  mouse().clear();
}

std::string TOptions::mainLoop(TEkran* screen) {
  prepare(screen);
  // Only the panel's alpha decides the end. The input is read after the frame is drawn, so the
  // first frame of a visit never acts on a click.
  while (!(dAlpha == 0 && alpha == 0)) {
    clearFrame();
    update();
    draw();
    endFrame(0);
    _controlGUI();
  }
  // A failed write is only logged; the answer is still returned and the values stay in memory.
  if (!saveOptions()) logWarning("options", "The settings could not be written to " + settingsPath());
  input().flush();
  mouse().clear();
  return wynik;
}

void TOptions::_controlGUI() {
  // Only while the panel is fully shown: the click that opened it, and any
  // press while it fades, does nothing.
  if (alpha != 1 || !Gui) return;
  // These checks are not chained, so one frame can act on several buttons. "ok" and Escape set no
  // answer, leaving it "" unless another button in the same frame set one.
  if (input().keyHit(keys::kEscape) || Gui->clickedItem("ok")) {
    dAlpha = 0;
    dFade = 0;
    dFade2 = 0;
  }
  if (Gui->clickedItem("on") || Gui->clickedItem("off")) switchScreen();
  if (Gui->clickedItem("onW") || Gui->clickedItem("offW")) switchWideScreen();
  if (Gui->clickedItem("onC") || Gui->clickedItem("offC")) switchCursor();
  struct Step {
    const char* button;
    float* volume;
    float step;
  };
  // Each entry ties a button to the volume it changes and the signed step; the pointers reach into
  // settings() directly.
  for (const Step& step : {Step{"plus1", &s().musicVol, kVolumeStep}, Step{"plus2", &s().soundVol, kVolumeStep},
                           Step{"minus1", &s().musicVol, -kVolumeStep}, Step{"minus2", &s().soundVol, -kVolumeStep}}) {
    if (!Gui->clickedItem(step.button)) continue;
    *step.volume = stepVolume(*step.volume, step.step);
    checkSoundStuff();
  }
  if (Gui->clickedItem("credits")) goCREDITS();
  if (Gui->clickedItem("restart")) goRESTART();
  if (Gui->clickedItem("MAINMENU")) goMAINMENU();
  if (Gui->clickedItem("mapa")) goMapa();
  if (Gui->clickedItem("gallery")) goGallery();
  if (Gui->clickedItem("awards")) goAWARDS();
  if (Gui->clickedItem("cards")) goCARDS();
}

float TOptions::stepVolume(float volume, float step) {
  // Rounding to whole steps: 0.35 + 0.05 gives 8 steps, so 0.4 exactly. 0 - 0.05 gives -0.05,
  // which the next call clamps to 0.
  const float steps = std::round((volume + step) / kVolumeStep);
  return steps * kVolumeStep;
}

void TOptions::checkSoundStuff() {
  TSettings& chosen = s();
  chosen.musicVol = std::clamp(chosen.musicVol, 0.0f, 1.0f);
  chosen.soundVol = std::clamp(chosen.soundVol, 0.0f, 1.0f);
  if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) {
    sound->setMusicVol(chosen.musicVol);
    sound->setSoundVol(chosen.soundVol);
  }
}

void TOptions::switchScreen() {
  TSettings& chosen = s();
  // Only the value 1 counts as full screen; any other stored value switches to full screen.
  if (chosen.fullScreen == 1) {
    // Wide is turned off while fullScreen is still 1, so switchWideScreen reopens the display once
    // before the window opens.
    if (chosen.wideScreen == 1) switchWideScreen();
    chosen.fullScreen = 0;
  } else {
    chosen.fullScreen = 1;
  }
  openScreen();
  _flushPointer();
}

void TOptions::switchWideScreen() {
  TSettings& chosen = s();
  // Any nonzero value turns wide off; 0 turns it on.
  chosen.wideScreen = chosen.wideScreen ? 0 : 1;
  if (chosen.fullScreen == 1) openScreen();
  _flushPointer();
}

void TOptions::switchCursor() {
  TSettings& chosen = s();
  chosen.customCursor = chosen.customCursor ? 0 : 1;
  setupMouse();
  _flushPointer();
}

void TOptions::goCARDS() {
  // The card selection runs its own loop and is given no backdrop.
  if (TCardSelection* selection = RunSlot<TCardSelection>::get()) selection->mainloop();
}

void TOptions::goAWARDS() {
  if (TAwardsScreen* awards = RunSlot<TAwardsScreen>::get()) awards->mainloop(this);
}

void TOptions::goCREDITS() {
  if (TCredits* shown = RunSlot<TCredits>::get()) shown->mainLoop(this);
}

void TOptions::goMapa() {
  // Declining the question keeps the panel open and changes nothing.
  if (!askYesNo(txtBackToMap, this)) return;
  wynik = "MAPA";
  dAlpha = 0;
  dFade = 0;
}

void TOptions::goRESTART() {
  wynik = "RESTART";
  dAlpha = 0;
  dFade = 0;
}

// Unlike MAPA and RESTART, the fade target is set to 1, so the fade layer rises while the panel
// closes.
void TOptions::goMAINMENU() {
  wynik = "MAIN-MENU";
  dAlpha = 0;
  dFade = 1;
}

// --- each frame ------------------------------------------------------------------

int TOptions::update() {
  frameUpdate();
  // The switch states and the slider drag are settled before the fades and the GUI update for this
  // frame.
  _updateGUIOperations();
  _updateAlpha();
  _updateFade();
  _updateFade2();
  _updateGui();
  // The menu's scene plays on under the panel.
  if (auto* menu = dynamic_cast<TMainMenu*>(ekran)) menu->animate();
  return 0;
}

// fade2 moves toward dFade2 (0.5 on opening, 0 on closing); _drawFade2 uses it as the veil's
// opacity.
void TOptions::_updateFade2() { approach(fade2, dFade2, 0.05f); }

void TOptions::_showSwitch(const char* on, const char* off, int value) {
  // Values other than 0 and 1 leave both buttons as they were.
  if (value != 0 && value != 1) return;
  _setShown(on, value == 1);
  _setShown(off, value == 0);
}

// True only during a music drag that has slid past the bar's left end while staying in the music
// band. B is the same test for the right end, and the Sound pair repeats both for the sound band.
bool TOptions::mouseInMusicA() const {
  const TMouse& m = mouse();
  return holdedMusic && m.x < kBarX && m.y > kMusicBandTop && m.y < kMusicBandBottom;
}
bool TOptions::mouseInMusicB() const {
  const TMouse& m = mouse();
  return holdedMusic && m.x > kBarX + kBarW && m.y > kMusicBandTop && m.y < kMusicBandBottom;
}
bool TOptions::mouseInSoundA() const {
  const TMouse& m = mouse();
  return holdedSound && m.x < kBarX && m.y > kSoundBandTop && m.y < kSoundBandBottom;
}
bool TOptions::mouseInSoundB() const {
  const TMouse& m = mouse();
  return holdedSound && m.x > kBarX + kBarW && m.y > kSoundBandTop && m.y < kSoundBandBottom;
}

void TOptions::_updateGUIOperations() {
  _showSwitch("on", "off", s().fullScreen);
  _showSwitch("onW", "offW", s().wideScreen);
  _showSwitch("onC", "offC", s().customCursor);
  const TMouse& m = mouse();
  // A slider is grabbed in a box running from the bar's start at x 451 to x 716, and from its y
  // down 30 pixels.
  const auto inGrab = [&m](float top) {
    return m.x >= kBarX && m.x <= kGrabRight && m.y >= top && m.y <= top + kGrabH;
  };
  // The value under the pointer: the bar's ends hold it at 0 and 1.
  const auto valueAt = [&m](bool left, bool right) {
    float x = static_cast<float>(m.x);
    if (left) x = kBarX;
    if (right) x = kBarX + kBarW;
    x = std::clamp(x, kBarX, kBarX + kBarW);
    return (x - kBarX) / kBarW;
  };
  // One slider at a time: a drag that wanders over the other bar leaves it alone.
  if (m.leftHolded && !holdedSound && (inGrab(kMusicY) || mouseInMusicA() || mouseInMusicB())) {
    s().musicVol = valueAt(mouseInMusicA(), mouseInMusicB());
    if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) sound->setMusicVol(s().musicVol);
    holdedMusic = 1;
  }
  // Remembered so that only a drag's change of tenth triggers the test sound; the "+" and "-"
  // buttons change volumes elsewhere and play nothing.
  const float soundBefore = s().soundVol;
  if (m.leftHolded && !holdedMusic && (inGrab(kSoundY) || mouseInSoundA() || mouseInSoundB())) {
    s().soundVol = valueAt(mouseInSoundA(), mouseInSoundB());
    if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) sound->setSoundVol(s().soundVol);
    holdedSound = 1;
  }
  // The player hears the new loudness at each tenth while dragging.
  if (s().soundVol != soundBefore && soundLevel(s().soundVol) != soundLevel(soundBefore))
    if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) sound->playMySound("test");
  // Releasing the button ends whichever drag was running, so the next press must grab a bar again.
  if (!m.leftHolded) holdedMusic = holdedSound = 0;
}

int TOptions::draw() {
  // Drawn bottom to top: the backdrop, the half-dark veil, the GUI, the sliders, then the fade
  // over everything.
  _drawBack();
  _drawFade2();
  Graphics& g = graphics();
  g.setAlpha(1);
  g.setColor(255, 255, 255);
  _drawGui();
  _drawBars();
  _drawFade();
  return 0;
}

void TOptions::_drawBack() {
  if (ekran) ekran->draw();
  graphics().resetState();
}

void TOptions::_drawFade2() {
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(fade2);
  g.setColor(0, 0, 0);
  // A black rectangle over the whole screen, with fade2 as its opacity.
  g.drawRect(0, 0, kScreenWidth, kScreenHeight);
  g.resetState();
}

void TOptions::_drawBars() {
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  // The slider panel and both bars take the panel's alpha, so they fade in and out with it.
  g.drawImage(opcje, kOpcjeX, kOpcjeY);
  _drawPasek(kBarX, kMusicY, s().musicVol);
  _drawPasek(kBarX, kSoundY, s().soundVol);
  g.resetState();
}

void TOptions::_drawPasek(float x, float y, float v) {
  if (!pasek) return;
  Graphics& g = graphics();
  const float w = static_cast<float>(pasek->width()), h = static_cast<float>(pasek->height());
  // Only the left w * v pixels of the bar are shown; below one pixel nothing is drawn.
  if (w * v >= 1) g.drawSubImageRect(*pasek, x, y, w * v, h, 0, 0, w * v, h);
  // The knob goes from grey to white as the volume rises: v 0 gives 150 and v 1 gives 255.
  const int grey = static_cast<int>(150 + 105 * v);
  g.setColor(grey, grey, grey);
  if (pnkt) g.drawImage(*pnkt, x + w * v, y + 4);
  g.setColor(255, 255, 255);
}
