// The sea map in the booted game: a new voyage sails from the chart into its
// first level (the ship's log writing the stage's first entry on the way) and
// back to the chart; and the chart and the log as a player sees them, saved
// to QUILLMERE_SCREENSHOT_DIR when it is set (map-start.png,
// map-voyage.png, log.png).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "core/Globals.h"
#include "core/Strings.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/LevelManager.h"
#include "quest/MapStages.h"
#include "quest/ProfileManager.h"
#include "screens/LogScreen.h"
#include "screens/Mapa.h"
#include "support/GameSession.h"
#include "table/MainGame.h"

namespace {

void keep(const std::string& name) {
  if (const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR"))
    EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/" + name + ".png")) << name;
}

void click(TGui& gui, const char* name) {
  TGuiObject* widget = gui.getItem(name);
  ASSERT_NE(widget, nullptr) << name;
  Input::injectClick(widget->dim.x, widget->dim.y);
}

bool mapInView() { return mapa().fade == 0 && mapa().dFade == 0 && logScreen().ekran == nullptr; }

class MapScenario : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    setenv("QUILLMERE_START_SCREEN", "NEW-QUEST", 1);
  }
  void TearDown() override {
    unsetenv("QUILLMERE_START_SCREEN");
    GameSession::TearDown();
  }
};

TEST_F(MapScenario, ANewVoyageSailsFromTheChartIntoItsFirstLevelAndBack) {
  ASSERT_TRUE(boot());
  TProfile& player = *profileManager().createNewProfile("Skipper");
  profileManager().profile = profileManager().profiles.back();
  enum Phase { kFirstChart, kLog, kTable, kBackOnChart, kDone } phase = kFirstChart;
  int waitUntil = 0, logEntriesAtStart = -1, dayAtStart = -1;
  bool sawLogWriting = false;
  std::string screenOnReturn;
  onEachFrame([&](int frame) {
    if (frame > 20000) {
      ADD_FAILURE() << "stalled in phase " << phase;
      quitGame();
    }
    if (frame < waitUntil) return;
    switch (phase) {
      case kFirstChart:
        if (upperAscii(currentScreen) != "MAPA" || !mapInView()) return;
        logEntriesAtStart = static_cast<int>(player.profileLogs.size());
        dayAtStart = player.aktDay;
        click(*mapa().Gui, "play");
        phase = kLog;
        return;
      case kLog: {
        TLogScreen& log = logScreen();
        if (log.ekran != &mapa()) return;
        if (log.backP < 1) return;
        if (!sawLogWriting) {
          sawLogWriting = true;
          waitUntil = frame + 40;  // the quill writes for a moment
          return;
        }
        click(*log.Gui, "OK");
        phase = kTable;
        waitUntil = frame + 10;
        return;
      }
      case kTable: {
        if (upperAscii(currentScreen) != "MAIN-GAME") return;
        TMainGame& table = mainGame();
        if (table.state != "NORMAL") return;
        // The table's menu will offer the way back; here the table takes it.
        table.leave("POWROT-NA-MAPE-Z-GRY");
        phase = kBackOnChart;
        return;
      }
      case kBackOnChart:
        if (upperAscii(currentScreen) != "MAPA" || !mapInView()) return;
        screenOnReturn = currentScreen;
        phase = kDone;
        quitGame();
      case kDone:
        return;
    }
  });
  runToEnd();
  EXPECT_EQ(phase, kDone);
  EXPECT_EQ(screenOnReturn, "MAPA");
  // The voyage's first entry was written when it began, the harbour's first on arrival.
  EXPECT_EQ(logEntriesAtStart, 1);
  ASSERT_EQ(player.profileLogs.size(), 2u);
  EXPECT_EQ(player.profileLogs[0].shipLog, TLogScreen::kFirstEntry);
  EXPECT_GT(player.profileLogs[1].day, dayAtStart) << "arriving took days";
  EXPECT_EQ(player.stageID, 0);
  EXPECT_EQ(player.where, "MAPA");
  ASSERT_NE(mapa().actStage, nullptr);
  EXPECT_EQ(mapa().actStage->id, 0);
}

class MapPictures : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
    player = profileManager().createNewProfile("Navigator").get();
    profileManager().profile = profileManager().profiles.back();
    player->QUEST_startNew();
  }
  void pass(int stage) {
    auto record = std::make_shared<TStageData>();
    record->id = stage;
    record->passed = record->allReadyPassed = 1;
    player->stages.push_back(record);
  }
  // Frames of a screen with the pointer at (x, y); the last one stays in the frame.
  static void show(TEkran& screen, int frames, float x, float y) {
    Input::injectMouseMove(x, y);
    for (int i = 0; i < frames; ++i) {
      clearFrame();
      screen.update();
      screen.draw();
      if (i < frames - 1) endFrame(0);
    }
  }
  // The average colour over a square of the frame.
  static void colourAt(float x, float y, int& r, int& g, int& b) {
    const Pixels px = graphics().readPixels(x, y, 60, 60);
    r = g = b = 0;
    const int n = static_cast<int>(px.rgba.size() / 4);
    for (size_t i = 0; i < px.rgba.size(); i += 4) {
      r += px.rgba[i];
      g += px.rgba[i + 1];
      b += px.rgba[i + 2];
    }
    r /= n;
    g /= n;
    b /= n;
  }
  TProfile* player = nullptr;
};

TEST_F(MapPictures, TheChartAtTheStartMidVoyageAndTheLog) {
  TMapa& map = mapa();
  // The start: the harbour alone, the ship at its first stage, the rest in mist.
  player->stageID = 0;
  map.prepare();
  show(map, 200, 40, 400);
  EXPECT_EQ(map.showMapStages.size(), 1u);
  int r = 0, g = 0, b = 0;
  colourAt(TMapa::kInsetX + 20, TMapa::kInsetY + 20, r, g, b);
  const int unchartedBlue = b - r;
  keep("map-start");
  endFrame(0);

  // Mid-voyage: the first twenty stages sailed; the frozen north is found.
  for (int s = 0; s <= 21; ++s) pass(s);
  player->stageID = 21;
  player->aktDay = 95;
  TStage* next = levelManager().getStageById(23);
  ASSERT_NE(next, nullptr);
  map.prepare();
  show(map, 260, static_cast<float>(next->x), static_cast<float>(next->y));
  ASSERT_EQ(map.overStage, next) << "the pointer rests on the next stage's marker";
  colourAt(TMapa::kInsetX + 20, TMapa::kInsetY + 20, r, g, b);
  EXPECT_GT(b - r, unchartedBlue + 10) << "the polar inset's icy sea shows once its stop is found";
  keep("map-voyage");
  endFrame(0);

  // The log over the chart, a new entry being written.
  TLogScreen& log = logScreen();
  log.newLog = log.checkPlayerStory_BEGIN(*player);
  ASSERT_NE(log.newLog, nullptr);
  log.prepare(&map);
  show(log, 140, 40, 740);
  EXPECT_EQ(log.backP, 1);
  EXPECT_GT(player->profileLogs.size(), 1u);
  keep("log");
  endFrame(0);
  log.newLog = nullptr;
  log.ekran = nullptr;
}

}  // namespace
