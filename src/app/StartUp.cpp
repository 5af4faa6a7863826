/*
 * Brings the game from process start to its main loop and back down. fromEnvironment turns
 * environment variables into BootOptions. startGame keeps those options in gBoot, starts the
 * platform and the clock, and sets global flags from marker files. It then reads the language,
 * builds the run objects, picks the data folder and calls initGame, which loads settings, images,
 * the seed and the pause text, shows the logos and runs the loading screen's parts. runGame hands
 * over to the controller, and checkStartUpContent names the same paths start-up reads through the
 * shared constants.
 */
#include "app/StartUp.h"

#include <cstdlib>
#include <cstring>

#include "app/Control.h"
#include "app/RunObjects.h"
#include "core/GameExit.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "frame/Frame.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Fatal.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "resources/ContentCheck.h"
#include "resources/DataFolder.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"
#include "screens/Branding.h"
#include "screens/LoadingScreen.h"
#include "screens/Options.h"
#include "screens/MainMenu.h"

namespace {

// Copy of the options startGame received; the screenshot hook and initGame's seed read it after
// startGame has returned.
BootOptions gBoot;

const char* const kLanguageFile = "txt/lang.txt";
const char* const kNames = "txt/#LANG#/names.txt";
const char* const kGameTexts = "txt/#LANG#/gameTexts.txt";
// The same line numbers go to txtLine when reading and to the content check, so both look at the
// same line.
constexpr int kTitleLine = 1, kPauseLine = 1;
const char* const kWhite = "gfx/white.png";
const char* const kHoverPoint = "gfx/point.png";
const char* const kIcon = "gfx/icon.png";

// Only the exact value "1" turns a flag on; unset, empty or any other text leaves it off.
bool envFlag(const char* name) {
  const char* v = std::getenv(name);
  return v && std::strcmp(v, "1") == 0;
}

bool markerExists(const char* name) { return files::exists(name); }

// The language file must be readable; anything else ends start-up.
std::string readLanguage() {
  auto text = files::readText(kLanguageFile);
  if (!text) fatalError(std::string("Cannot read the text file '") + kLanguageFile + "'.");
  return std::string(trimBlanks(*text));
}

// With no screenshot path nothing is installed. Otherwise the hook waits until shownFrames()
// reaches screenshotFrame (60 unless set), saves the screen, removes itself and throws
// GameExit{0}, so the run ends with code 0 even when the save failed and was only logged.
void installScreenshotHook() {
  if (gBoot.screenshotPath.empty()) return;
  setFrameHook([] {
    if (shownFrames() < gBoot.screenshotFrame) return;
    if (!graphics().saveScreenshot(gBoot.screenshotPath))
      logError("app", "Cannot write the screenshot " + gBoot.screenshotPath);
    setFrameHook(nullptr);
    throw GameExit{0};
  });
}

}  // namespace

BootOptions BootOptions::fromEnvironment() {
  BootOptions o;
  const platform::Options machine = platform::optionsFromEnvironment();
  o.headless = machine.headless;
  o.sound = machine.sound;
  o.steppedClock = envFlag("QUILLMERE_STEP_CLOCK");
  // strtoull gives 0 for text that is not a number, and a seed of 0 still counts as fixed, since
  // initGame tests whether the optional holds a value, not the value.
  if (const char* s = std::getenv("QUILLMERE_SEED"); s && *s) o.seed = std::strtoull(s, nullptr, 10);
  if (const char* p = std::getenv("QUILLMERE_SCREENSHOT"); p && *p) o.screenshotPath = p;
  if (const char* f = std::getenv("QUILLMERE_SCREENSHOT_FRAME"); f && *f) o.screenshotFrame = std::strtoull(f, nullptr, 10);
  return o;
}

void startGame(const BootOptions& options) {
  gBoot = options;
  if (!platform::start({options.headless, options.sound})) {
    logError("app", "Cannot start the game's platform services.");
    throw GameExit{1};
  }
  Clock& clock = gameClock();
  if (options.steppedClock) clock.useSteppedTime();
  else clock.useRealTime();

  // 1. Global state.
  basePath = "";
  cheatsOn = markerExists("cheats.txt") ? 1 : 0;
  noLogo = (options.skipLogos || markerExists("noLogo.txt")) ? 1 : 0;
  playLogOn = markerExists("playLogOn.txt") ? 1 : 0;
  // readLanguage ends the program when the language file cannot be read, so every later step may
  // rely on language being set.
  language = readLanguage();
  createRunObjects();

  // 3. The desktop.
  Graphics::desktopSize(desktopWidth, desktopHeight);

  // 4. The window title.
  auto names = loadTxtFile(kNames);
  graphics().setTitle(std::string(trimBlanks(txtLine(*names, kTitleLine))));

  // 5. and 6. The data folder, and the settings probe.
  appFolderName = "Quillmere";
  setupDataFolders();
  const std::string settingsFile = dataRoot + "/Data/settings.dat";
  // Only a settings file that exists but cannot be read moves the game to the second folder name;
  // a missing file keeps the first. The old root is copied first because setupDataFolders changes
  // dataRoot.
  if (files::exists(settingsFile) && !files::readAll(settingsFile)) {
    const std::string unreadable = dataRoot;
    appFolderName = "Quillmere-Ok";
    setupDataFolders();
    // Profiles live below the data folder: a player who finds them gone
    // needs to know where the game now keeps its files.
    logWarning("app", "The settings in '" + unreadable + "' cannot be read; the game keeps its settings and profiles in '" +
                          dataRoot + "' instead.");
  }

  // The screenshot hook is set after the caller's hook, so with a screenshot path it is the later
  // of the two.
  if (options.frameHook) setFrameHook(options.frameHook);
  installScreenshotHook();
  initGame();
}

void initGame() {
  setupDataFolders();
  TFrameState& frame = frameState();
  frame.whiteImage = Image::load(basePath + kWhite);

  TOptions& settingsSide = options();
  settingsSide.loadOptions();
  settingsSide.openScreen();
  settingsSide.setupMouse();
  settingsSide.setupCardSet();

  if (auto icon = Image::load(basePath + kIcon, Image::kNoPadding)) graphics().setIcon(icon->pixels());

  // A fixed seed makes runs repeatable; otherwise the clock's milliseconds at this point seed the
  // generator.
  gameRandom().seed(gBoot.seed ? *gBoot.seed : static_cast<uint64_t>(gameClock().millisecs()));

  frame.pauseText = txtLine(*loadTxtFile(kGameTexts), kPauseLine);
  frame.pauseFont = getFont("", 144);
  frame.hoverPointImage = Image::load(basePath + kHoverPoint);

  // The branding is skipped when noLogo came from the option or the marker file; before it runs,
  // pending mouse input is flushed and the pointer updated.
  if (!noLogo) {
    input().flushMouse();
    mouse().update();
    branding().setup();
    branding().mainLoop();
  }

  TLoadingScreen& loading = loadingScreen();
  loading.PART1();
  loading.PART2();
  loading.PART3();
  loading.PART4();
  loading.PART5();
}

void runGame() {
  mainMenu()._prepareDelta();
  Control::start();
  Control::mainLoop();
}

void checkStartUpContent(ContentCheck& check) {
  check.needText(kLanguageFile, "start-up", "language");
  check.needText(kNames, "start-up", "window title", kTitleLine);
  check.needText(kGameTexts, "start-up", "pause text", kPauseLine);
  check.needPicture(kWhite, "start-up", "white");
  check.needPicture(kHoverPoint, "start-up", "hover point");
  check.needPicture(kIcon, "start-up", "window icon");
  checkFonts(check);
}

void shutdownGame() {
  // Run objects go first, while the platform services they may use still run.
  destroyRunObjects();
  platform::stop();
}
