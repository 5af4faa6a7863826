#include "app/StartUp.h"

#include <cstdlib>
#include <cstring>

#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/Fatal.h"
#include "app/Frame.h"
#include "app/GameExit.h"
#include "app/Globals.h"
#include "app/RunObjects.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "resources/Background.h"
#include "resources/FontCache.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"
#include "screens/Branding.h"
#include "screens/LoadingScreen.h"
#include "screens/Options.h"
#include "screens/TitleScreen.h"

namespace {

BootOptions gBoot;

bool envFlag(const char* name) {
  const char* v = std::getenv(name);
  return v && std::strcmp(v, "1") == 0;
}

bool markerExists(const char* name) { return files::exists(name); }

// The language file must be readable; anything else ends start-up.
std::string readLanguage() {
  auto text = files::readText("txt/lang.txt");
  if (!text) fatalError("Cannot read the text file 'txt/lang.txt'.");
  return std::string(trimBlanks(*text));
}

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
  o.headless = platform::optionsFromEnvironment().headless;
  o.steppedClock = envFlag("QUILLMERE_STEP_CLOCK");
  if (const char* s = std::getenv("QUILLMERE_SEED"); s && *s) o.seed = std::strtoull(s, nullptr, 10);
  if (const char* p = std::getenv("QUILLMERE_SCREENSHOT"); p && *p) o.screenshotPath = p;
  if (const char* f = std::getenv("QUILLMERE_SCREENSHOT_FRAME"); f && *f) o.screenshotFrame = std::strtoull(f, nullptr, 10);
  return o;
}

void setupDataFolders() {
  dataRoot = files::applicationDataFolder() + "/" + appFolderName;
  files::createFolder(dataRoot);
  for (const char* sub : {"/Data", "/Profiles"}) {
    const std::string folder = dataRoot + sub;
    if (!files::isDirectory(folder)) files::createFolder(folder);
    grantFolderAccess(folder);
  }
  dataRoot = files::normalise(dataRoot);
}

int grantFolderAccess(const std::string& path) { return files::ensureOwnerAccess(path) ? 1 : 0; }

void setLetterbox(float width, float height, int mode) { graphics().setLetterbox(width, height, mode); }

void openGraphics(int width, int height, int fullScreen, int wideScreen) {
  Graphics& g = graphics();
  constexpr int kFitted = Letterbox::kClearBorders | 1;
  if (platform::headless()) {
    if (!g.openOffscreen(width, height)) fatalError("Cannot open the off-screen display.");
    return;
  }
  if (fullScreen) {
    bool opened = g.openFullScreen(width, height, wideScreen != 0);
    if (!opened && !wideScreen) opened = g.openFullScreen(800, 600, false);
    if (opened) {
      setLetterbox(static_cast<float>(width), static_cast<float>(height), kFitted);
      return;
    }
    // No full-screen mode at all: play in a window rather than not at all.
    logInfo("display", "No full-screen mode could be opened; using a window.");
  }
  if (desktopHeight > height && g.openWindow(width, height)) return;
  // Smaller desktops, or a full-size window that failed on a large one.
  int w = 819, h = 614;
  if (desktopHeight <= 600) {
    w = 640;
    h = 480;
  }
  if (!g.openWindow(w, h)) fatalError("Cannot open a window for the game.");
  setLetterbox(static_cast<float>(width), static_cast<float>(height), kFitted);
}

void startGame(const BootOptions& options) {
  gBoot = options;
  if (!platform::start({options.headless})) {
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
  language = readLanguage();
  deltaTimer.reset(TDeltaTime::Create(60));
  createRunObjects();

  // 3. The desktop.
  Graphics::desktopSize(desktopWidth, desktopHeight);

  // 4. The window title.
  auto names = loadTxtFile("txt/" + language + "/names.txt");
  graphics().setTitle(std::string(trimBlanks(txtLine(*names, 1))));

  // 5. and 6. The data folder, and the settings probe.
  appFolderName = "Quillmere";
  setupDataFolders();
  const std::string settings = dataRoot + "/Data/settings.dat";
  if (files::exists(settings) && !files::readAll(settings)) {
    appFolderName = "Quillmere-Ok";
    setupDataFolders();
  }

  installScreenshotHook();
  initGame();
}

void initGame() {
  setupDataFolders();
  whiteImage = Image::load(basePath + "gfx/white.png");

  TOptions& options = *objects().options;
  options.loadOptions();
  options.openScreen();
  options.setupMouse();
  options.setupCardSet();

  if (auto icon = Image::load(basePath + "gfx/icon.png", Image::kNoPadding)) graphics().setIcon(icon->pixels());

  gameRandom().seed(gBoot.seed ? *gBoot.seed : static_cast<uint64_t>(gameClock().millisecs()));

  pauseText = txtLine(*loadTxtFile("txt/#LANG#/gameTexts.txt"), 1);
  pauseFont = getFont("", 144);
  hoverPointImage = Image::load(basePath + "gfx/point.png");

  if (!noLogo) {
    input().flushMouse();
    mouse().update();
    objects().branding->setup();
    objects().branding->mainLoop();
  }

  TLoadingScreen& loading = *objects().loadingScreen;
  loading.PART1();
  loading.PART2();
  loading.PART3();
  loading.PART4();
  loading.PART5();
}

void runGame() {
  objects().titleScreen->_prepareDelta();
  Control::start();
  Control::mainLoop();
}

void quitGame() {
  if (objects().options) objects().options->saveOptions();
  graphics().showSystemCursor(true);
  throw GameExit{0};
}

void shutdownGame() {
  setFrameHook(nullptr);
  Control::setAfterScreenHook(nullptr);
  fontCache.clear();
  backgroundList.clear();
  pauseFont.reset();
  hoverPointImage.reset();
  whiteImage.reset();
  destroyRunObjects();
  deltaTimer.reset();
  platform::stop();
}
