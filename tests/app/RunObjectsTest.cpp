// The run owns every run-wide object: a boot makes them, a shutdown destroys
// them, the last made first, and leaves nothing behind, so a second boot in
// the same process starts exactly as the first did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Control.h"
#include "app/RunObjects.h"
#include "cards/CardCatalogue.h"
#include "cards/LevelPlayer.h"
#include "core/Globals.h"
#include "frame/Frame.h"
#include "gui/GuiShared.h"
#include "gui/Mouse.h"
#include "quest/ProfileManager.h"
#include "resources/Background.h"
#include "resources/FontCache.h"
#include "resources/Settings.h"
#include "screens/MainMenu.h"
#include "support/GameSession.h"

namespace {

// What a fresh run looks like, in numbers and names.
struct RunState {
  size_t screens = 0, routes = 0, fonts = 0, guiFonts = 0, backgrounds = 0, cursors = 0;
  bool theme = false, hook = false, afterScreen = false;
  uint64_t frames = 0;
  std::string language, dataRoot, current;
  float musicVol = 0;

  static RunState now() {
    RunState s;
    s.screens = runObjects()->screens().size();
    s.routes = runObjects()->routes().size();
    s.fonts = fontCache().fonts.size();
    s.guiFonts = guiShared()->fonts.size();
    s.backgrounds = backgroundList().list.size();
    s.cursors = mouse().listaKursorow.size();
    s.theme = defaultTheme() != nullptr;
    s.hook = static_cast<bool>(frameState().hook);
    s.afterScreen = static_cast<bool>(runObjects()->afterScreen);
    s.frames = shownFrames();
    s.language = ::language;
    s.dataRoot = ::dataRoot;
    s.current = currentScreen;
    s.musicVol = settings().musicVol;
    return s;
  }
  bool operator==(const RunState&) const = default;
};

void expectNoRunObjects() {
  EXPECT_EQ(runObjects(), nullptr);
  EXPECT_EQ(RunSlot<TFontCache>::get(), nullptr);
  EXPECT_EQ(RunSlot<TBackgroundList>::get(), nullptr);
  EXPECT_EQ(RunSlot<TSettings>::get(), nullptr);
  EXPECT_EQ(RunSlot<TGuiShared>::get(), nullptr);
  EXPECT_EQ(RunSlot<TMouse>::get(), nullptr);
  EXPECT_EQ(RunSlot<TFrameState>::get(), nullptr);
  EXPECT_EQ(RunSlot<TCardCatalogue>::get(), nullptr);
  EXPECT_EQ(RunSlot<TProfileManager>::get(), nullptr);
  EXPECT_EQ(RunSlot<TLevelPlayers>::get(), nullptr);
  EXPECT_EQ(RunSlot<TMainMenu>::get(), nullptr);
  EXPECT_TRUE(language.empty());
  EXPECT_TRUE(dataRoot.empty());
  EXPECT_EQ(appFolderName, "Quillmere");
}

using RunLifetime = GameSession;

TEST_F(RunLifetime, ASecondBootStartsAsCleanAsTheFirst) {
  ASSERT_TRUE(boot());
  const RunState first = RunState::now();
  // Leave marks a fresh run must not see: fonts, hooks, settings, frames.
  getFont("", 33);
  settings().musicVol = 0.1f;
  setFrameHook([] {});
  Control::setAfterScreenHook([] {});
  for (int i = 0; i < 5; ++i) endFrame(0);
  EXPECT_FALSE(RunState::now() == first);

  shutdownGame();
  expectNoRunObjects();
  ASSERT_TRUE(boot());
  const RunState second = RunState::now();
  EXPECT_TRUE(second == first) << "fonts " << first.fonts << "/" << second.fonts << ", frames " << first.frames
                               << "/" << second.frames << ", hook " << second.hook;
}

// Objects that note when they go, to see the order of teardown.
std::vector<std::string> gGone;
struct Lower {
  ~Lower() { gGone.push_back("lower"); }
};
struct Upper {
  ~Upper() {
    // What was made before is still there while this one goes.
    gGone.push_back(RunSlot<Lower>::get() ? "upper (lower still there)" : "upper (lower gone)");
  }
};
struct Interface {
  virtual ~Interface() = default;
};
struct Serving : Interface {};

TEST(RunObjectsOwnership, DestroysTheLastMadeFirstAndEmptiesEverySlot) {
  gGone.clear();
  {
    RunObjects run;
    run.make<Lower>();
    run.make<Upper>();
    Serving& serving = run.make<Serving, Interface>();
    EXPECT_EQ(RunSlot<Interface>::get(), &serving);
    run.destroyAll();
    EXPECT_EQ(RunSlot<Lower>::get(), nullptr);
    EXPECT_EQ(RunSlot<Upper>::get(), nullptr);
    EXPECT_EQ(RunSlot<Serving>::get(), nullptr);
    EXPECT_EQ(RunSlot<Interface>::get(), nullptr);
  }
  EXPECT_EQ(gGone, (std::vector<std::string>{"upper (lower still there)", "lower"}));
}

TEST(RunObjectsOwnership, RoutesAreFoundInAnyLetterCase) {
  RunObjects run;
  run.addRoute("Main-Menu", [] { return std::string("END"); });
  ASSERT_NE(run.findRoute("main-MENU"), nullptr);
  EXPECT_EQ(run.findRoute("MAIN-MENU")->run(), "END");
  EXPECT_EQ(run.findRoute("MAIN-MENUS"), nullptr);
}

}  // namespace
