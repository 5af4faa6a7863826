// The options in a booted game, played through their real widgets: the two
// sliders and their buttons, the display switches, which ways out each
// caller offers, the card-set selection over them, and the settings file
// they write when they close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "core/GameExit.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/ProfileManager.h"
#include "resources/RCMFile.h"
#include "resources/Settings.h"
#include "screens/CardSelection.h"
#include "screens/ExtrasScreen.h"
#include "screens/GameInfo.h"
#include "screens/MainMenu.h"
#include "screens/Options.h"
#include "screens/ShowExtra.h"
#include "support/GameSession.h"
#include "support/ScriptedPlayer.h"
#include "support/LogCapture.h"
#include "table/MainGame.h"

namespace {

// True only when the widget exists and both of its flags are non-zero; a name the GUI does not
// know counts as not shown.
bool shown(TGui& gui, const char* name) {
  const TGuiObject* widget = gui.getItem(name);
  return widget && widget->_v && widget->_a;
}

// Each test boots a whole game session first; a fatal failure in SetUp keeps the test body from
// running, so `opts` is never null inside a test.
class OptionsScenario : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
    opts = &options();
  }

  // Runs the options over `screen`, taking the steps in order; their answer,
  // or "stalled" when the script stops after a minute of frames.
  std::string play(TEkran* screen, std::vector<Step> steps) {
    // The counter lives in a shared_ptr because the hook holds its own copy of the lambda, and
    // `play` must still read how far the script got after the loop ends.
    auto next = std::make_shared<size_t>(0);
    // Once per frame only the current step is asked whether it is ready, so at most one step acts
    // per frame and a step that never becomes ready holds back all later ones.
    onEachFrame([steps, next](int frame) {
      if (*next < steps.size() && steps[*next].ready()) steps[(*next)++].act();
      // After 3600 frames the hook throws to end the options' loop, and `result` keeps "stalled"
      // because `mainLoop` never returned.
      if (frame > 3600) throw GameExit{1};
    });
    std::string result = "stalled";
    runCatchingExit([&] { result = opts->mainLoop(screen); });
    // Clears the hook so that later loops in the same test do not replay this script.
    setFrameHook(nullptr);
    stepsTaken = *next;
    return result;
  }
  // The panel is fully shown and nothing runs over it.
  Step onOptions(std::function<void()> act) {
    // Ready only when the panel has fully faded in and is not fading (both values at 1), and no
    // pop-up belonging to the options is still partly visible.
    return {[this] { return opts->alpha == 1 && opts->dAlpha == 1 && !(popUp().ekran == opts && popUp().alpha > 0); }, std::move(act)};
  }
  // Waits `frames` frames, then acts.
  static Step after(int frames, std::function<void()> act) {
    // The countdown runs once per frame in which this is the current step, so `after(1, …)` acts
    // in the frame right after the previous step and `after(2, …)` one frame later.
    auto left = std::make_shared<int>(frames);
    return {[left] { return --*left <= 0; }, std::move(act)};
  }
  Step close() {
    return onOptions([this] { clickWidget(*opts->Gui, "ok"); });
  }
  // A quest player on the run's profile list.
  TProfile& signOn(const std::string& tryb) {
    // Replaces the current profile with a fresh one named Mara; `tryb` picks between the quest
    // ("QUEST") and free play ("FREE-PLAY") in the tests below.
    profileManager().profile = std::make_shared<TProfile>();
    profileManager().profile->name = "Mara";
    profileManager().profile->tryb = tryb;
    return *profileManager().profile;
  }
  TMainGame& tableWithLevel() {
    TMainGame& table = mainGame();
    // Loads level 5 with the arguments 1, 0, 0 and prepares the table, so the options can be
    // opened over a dealt level.
    table.setLevel(loadLevelFile("data/levels/level-05.lvl", 1, 0, 0));
    table.prepare();
    return table;
  }
  // Reads back whatever the options last wrote to their settings path, so a test can tell written
  // values from values only held in memory.
  std::unique_ptr<TRCMFile> settingsFile() const { return loadDataFile(opts->settingsPath()); }

  TOptions* opts = nullptr;
  size_t stepsTaken = 0;
};

// The expected values fit a music bar running from x 451 to x 643: a press at 547 gives (547 −
// 451) / 192 = 0.5, and 595 gives 0.75. A drag past either end inside the bar's vertical band
// clamps to 1 or 0, while leaving the band or passing over the other bar changes nothing.
TEST_F(OptionsScenario, TheSlidersFollowADragInTheirBandsOneAtATime) {
  TSettings& s = settings();
  s.musicVol = 0.2f;
  s.soundVol = 0.4f;
  // Both helpers return actions rather than acting at once, so each mouse event is sent only in
  // the frame in which its step becomes due.
  auto move = [](float x, float y) { return [x, y] { Input::injectMouseMove(x, y); }; };
  auto button = [](bool down) { return [down] { Input::injectMouseButton(1, down); }; };
  struct Expect {
    const char* what;
    float music, sound;
  };
  std::vector<Expect> seen;
  // Captures `s` by reference, so each snapshot holds the volumes as they stand in the frame when
  // the step acts, not when the script is built.
  auto look = [&seen, &s](const char* what) { return [&seen, &s, what] { seen.push_back({what, s.musicVol, s.soundVol}); }; };
  const std::vector<Step> steps = {
      onOptions(move(547, 240)), after(1, button(true)), after(2, look("a press at x 547 on the music bar")),
      after(1, move(900, 250)), after(2, look("right of the bar, in the band")),
      after(1, move(300, 250)), after(2, look("left of the bar, in the band")),
      after(1, move(600, 300)), after(2, look("over the sound bar with the music held")),
      after(1, move(900, 400)), after(2, look("out of the band")),
      after(1, move(643 - 48, 245)), after(2, look("back on the bar")),
      after(1, button(false)), after(1, move(451 + 48, 310)), after(1, button(true)),
      after(2, look("the sound bar taken at a quarter")), after(1, move(547, 240)),
      after(2, look("over the music bar with the sound held")), after(1, button(false)), close()};
  EXPECT_EQ(play(&mainMenu(), steps), "");
  // A shorter count means some step's condition never held before the options closed, and the
  // recorded snapshots would then be meaningless.
  ASSERT_EQ(stepsTaken, steps.size()) << "the script stalled";
  const std::vector<Expect> expected = {
      {"a press at x 547 on the music bar", 0.5f, 0.4f},    {"right of the bar, in the band", 1, 0.4f},
      {"left of the bar, in the band", 0, 0.4f},            {"over the sound bar with the music held", 0, 0.4f},
      {"out of the band", 0, 0.4f},               {"back on the bar", 0.75f, 0.4f},
      {"the sound bar taken at a quarter", 0.75f, 0.25f}, {"over the music bar with the sound held", 0.75f, 0.25f},
  };
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].what);
    EXPECT_FLOAT_EQ(seen[i].music, expected[i].music);
    EXPECT_FLOAT_EQ(seen[i].sound, expected[i].sound);
  }
}

// Each result must equal the literal exactly. For example, 0.46875 + 0.05 = 0.51875 lands on the
// whole step 0.5, 0.05 − 0.05 gives exactly 0, and 0.97 + 0.05 is held at 1.
TEST(OptionsVolumeSteps, LandOnWholeStepsWithinTheirBounds) {
  struct Case {
    float from, step, to;
  };
  const std::vector<Case> cases = {
      {0.5f, 0.05f, 0.55f}, {0.1f, -0.05f, 0.05f}, {0.05f, -0.05f, 0}, {0.46875f, 0.05f, 0.5f}, {0.97f, 0.05f, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(TOptions::stepVolume(c.from, c.step), c.to) << c.from << " + " << c.step;
}

TEST_F(OptionsScenario, TheButtonsStepTheVolumesAndTheFileKeepsWhatTheyShow) {
  TSettings& s = settings();
  s.musicVol = 1;
  s.soundVol = 0;
  std::vector<Step> steps;
  // Down from 1 to 0.05 a step at a time; up past the top and down past the bottom.
  for (int i = 0; i < 19; ++i) steps.push_back(onOptions([this] { clickWidget(*opts->Gui, "minus1"); }));
  steps.push_back(onOptions([this] { clickWidget(*opts->Gui, "minus2"); }));
  steps.push_back(close());
  EXPECT_EQ(play(&mainMenu(), steps), "");
  EXPECT_EQ(s.musicVol, TOptions::kVolumeStep);
  EXPECT_EQ(s.soundVol, 0);
  // Both volumes are overwritten before loading, so the checks below can only pass if the file
  // itself holds 0.05 and 0.
  s.musicVol = s.soundVol = 0.5f;
  s.load(opts->settingsPath());
  EXPECT_FLOAT_EQ(s.musicVol, 0.05f) << "0.05 is read back as 0.05, not as a hair below it and so 0";
  EXPECT_EQ(s.soundVol, 0);

  s.musicVol = 1;
  // A single "plus1" click at full volume shows that the upper bound holds for the button as well
  // as for the slider.
  EXPECT_EQ(play(&mainMenu(), {onOptions([this] { clickWidget(*opts->Gui, "plus1"); }), close()}), "");
  EXPECT_EQ(s.musicVol, 1) << "no louder than 1";
}

TEST_F(OptionsScenario, LeavingFullScreenLeavesWideScreenFirstAndThePicturesSurviveTheNewDisplay) {
  TSettings& s = settings();
  s.fullScreen = 1;
  s.wideScreen = 1;
  s.customCursor = 0;
  LogCapture log;
  Pixels before, afterSwitch;
  const std::string result = play(
      &mainMenu(), {onOptions([this, &before, &log] {
                      before = graphics().readPixels();
                      EXPECT_TRUE(shown(*opts->Gui, "on"));
                      EXPECT_FALSE(shown(*opts->Gui, "off"));
                      // Clearing the log here means the counts below cover only the switch. The
                      // expected trace is one reopening in full screen, as wide screen is dropped
                      // first, then one reopening into a window.
                      log.clear();
                      clickWidget(*opts->Gui, "on");
                    }),
                    after(3, [this, &afterSwitch] {
                      afterSwitch = graphics().readPixels();
                      EXPECT_TRUE(shown(*opts->Gui, "off"));
                      EXPECT_TRUE(shown(*opts->Gui, "offW"));
                    }),
                    onOptions([this] { clickWidget(*opts->Gui, "onW"); }), onOptions([this] { clickWidget(*opts->Gui, "offC"); }),
                    close()});
  EXPECT_EQ(result, "");
  EXPECT_EQ(s.fullScreen, 0);
  EXPECT_EQ(s.wideScreen, 1) << "wide screen is chosen in a window for the next full screen";
  EXPECT_EQ(s.customCursor, 1);
  EXPECT_EQ(mouse()._v, 1);
  EXPECT_EQ(log.countContaining("Opening the display: full screen"), 1) << log.text();
  EXPECT_EQ(log.countContaining("Opening the display: a window"), 1) << "in a window the wide switch opens nothing";
  // The panel, its buttons and their captions are drawn as before on the new display.
  ASSERT_EQ(before.rgba.size(), afterSwitch.rgba.size());
  ASSERT_FALSE(before.rgba.empty());
  // The panel's upper part (title, sliders, their buttons) hides the menu's
  // moving scene: there the two frames are the same.
  size_t differing = 0, lit = 0;
  // The compared area is 580 × 280 = 162,400 pixels; more than 100,000 of them must have red above
  // 100, about 62%.
  for (int y = 60; y < 340; ++y)
    for (int x = 220; x < 800; ++x) {
      // Pixels are four bytes, RGBA, in rows of `width`; only the three colour bytes are compared,
      // so a change in alpha alone is not counted.
      const size_t i = (static_cast<size_t>(y) * before.width + x) * 4;
      for (size_t k = 0; k < 3; ++k) differing += before.rgba[i + k] != afterSwitch.rgba[i + k];
      lit += afterSwitch.rgba[i] > 100;
    }
  EXPECT_EQ(differing, 0u);
  EXPECT_GT(lit, 100000u) << "the panel is drawn";
  // The values are read from the file rather than from memory, proving the options wrote them when
  // they closed.
  auto file = settingsFile();
  EXPECT_EQ(file->getInt("settings::fullScreen"), 0);
  EXPECT_EQ(file->getInt("settings::customCursor"), 1);
}

TEST_F(OptionsScenario, EachCallerShowsTheWaysOutItHas) {
  struct Case {
    const char* what;
    std::function<TEkran*()> caller;
    bool menu, map, restart;
  };
  // The main menu offers none of the three ways out, a quest level offers all three, and free play
  // offers every one except the map.
  const std::vector<Case> cases = {
      {"over the main menu", [this] { signOn("QUEST"); return &mainMenu(); }, false, false, false},
      {"over a quest level", [this] { signOn("QUEST"); return &tableWithLevel(); }, true, true, true},
      {"over free play", [this] { signOn("FREE-PLAY"); return &tableWithLevel(); }, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case signs on a fresh profile before choosing the screen, so no earlier case's mode
    // carries over.
    TEkran* caller = c.caller();
    bool checked = false;
    EXPECT_EQ(play(caller, {onOptions([&] {
                              EXPECT_EQ(shown(*opts->Gui, "mainMenu"), c.menu);
                              EXPECT_EQ(shown(*opts->Gui, "MAPA"), c.map);
                              EXPECT_EQ(shown(*opts->Gui, "restart"), c.restart);
                              // `checked` proves that the step ran; without it, a stalled script
                              // would also pass the three checks by never making them.
                              checked = true;
                            }),
                            close()}),
              "");
    EXPECT_TRUE(checked);
  }
}

TEST_F(OptionsScenario, EscapeWorksOnlyOnceTheyAreShownAndTheMapIsAskedFor) {
  signOn("QUEST");
  TMainGame& table = tableWithLevel();
  int escapesWhileFading = 0;
  // Escape while fading in does nothing; once shown it closes them.
  EXPECT_EQ(play(&table, {{[this] { return opts->alpha > 0 && opts->alpha < 0.5f; },
                           [&] {
                             Input::injectKeyPress(keys::kEscape);
                             ++escapesWhileFading;
                           }},
                          after(5, [this] { EXPECT_EQ(opts->dAlpha, 1) << "still opening"; }),
                          onOptions([] { Input::injectKeyPress(keys::kEscape); })}),
            "");
  EXPECT_EQ(escapesWhileFading, 1);
  // The map answered no keeps the options open; yes leaves with "MAPA".
  auto askMap = [this] { return onOptions([this] { clickWidget(*opts->Gui, "mapa"); }); };
  // A step that only waits: the key press is sent only once the map question has fully appeared,
  // since earlier presses would not reach it.
  const Step question{[] { return popUp().alpha == 1 && popUp().dAlpha == 1; }, [] {}};
  // Escape answers the question with no and leaves the options open with an empty answer; a second
  // question answered with Enter makes `mainLoop` return "MAPA".
  EXPECT_EQ(play(&table, {askMap(), question, after(1, [] { Input::injectKeyPress(keys::kEscape); }),
                          onOptions([this] { EXPECT_EQ(opts->wynik, ""); }), askMap(), question,
                          after(1, [] { Input::injectKeyPress(keys::kEnter); })}),
            "MAPA");
  EXPECT_EQ(play(&table, {onOptions([this] { clickWidget(*opts->Gui, "restart"); })}), "RESTART");
  EXPECT_EQ(play(&table, {onOptions([this] { clickWidget(*opts->Gui, "MAINMENU"); })}), "MAIN-MENU");
  // Only the main-menu answer is checked for leaving with the fade at full black.
  EXPECT_EQ(opts->fade, 1) << "the main menu is reached through black";
}

TEST_F(OptionsScenario, ACardSetIsTakenAtOnceAndWrittenWhenTheOptionsClose) {
  signOn("QUEST");
  TMainGame& table = tableWithLevel();
  TCardCatalogue& catalogue = cardCatalogue();
  ASSERT_GE(catalogue.cardSets.size(), 2u);
  settings().cardSetId = catalogue.cardSets[0]->id;
  catalogue.cardSet = catalogue.cardSets[0];
  // Saving before the test makes the file start out holding set 0, so an unchanged file can be
  // told apart from one written later.
  opts->saveOptions();
  const ImagePtr facesBefore = catalogue.normalCardDatas.front()->img;
  TCardSelection& selection = cardSelection();
  const float secondSet = TCardSelection::setX(1) + 40, thirdBack = TCardSelection::backX(2) + 40, row = 690;
  int64_t startedAt = 0, frames = 0;
  std::string fileWhileChoosing;
  const std::string result = play(
      &table,
      {onOptions([this] { clickWidget(*opts->Gui, "cards"); }), {[&] { return selection.alpha < 1; }, [] {}},
       {[&] { return selection.alpha == 1 && selection.dAlpha == 1; },
        [&] {
          EXPECT_LT(opts->alpha, 0.05f) << "over the table the options make way";
          startedAt = gameClock().millisecs();
          Input::injectClick(secondSet, row);
        }},
       after(2, [&] { Input::injectClick(thirdBack, row); }),
       after(2,
             [&] {
               // Setting `frames` marks that this check ran; a script that stalled before it
               // leaves `frames` at 0, and the check after the run catches that.
               frames = 3;
               EXPECT_GE(gameClock().millisecs() - startedAt, 60) << "the selection's frames keep their pace";
               EXPECT_EQ(catalogue.cardSet, catalogue.cardSets[1]);
               EXPECT_NE(catalogue.normalCardDatas.front()->img, facesBefore) << "the faces change at once";
               EXPECT_EQ(catalogue.cardBackIndex, 2);
               // The file is read while the selection is still open, so it must still hold set 0
               // even though the catalogue already uses set 1.
               fileWhileChoosing = std::to_string(settingsFile()->getInt("settings::cardSet"));
               clickWidget(*selection.Gui, "OK");
             }),
       close()});
  EXPECT_EQ(result, "");
  EXPECT_GT(frames, 0) << "the script stalled";
  EXPECT_EQ(fileWhileChoosing, std::to_string(catalogue.cardSets[0]->id)) << "nothing is written while choosing";
  auto file = settingsFile();
  // Only after the options close does the file gain both the chosen set's id and back number 2
  // under `numerRewersu`.
  EXPECT_EQ(file->getInt("settings::cardSet"), catalogue.cardSets[1]->id);
  EXPECT_EQ(file->getInt("settings::numerRewersu"), 2);
}

}  // namespace

namespace {

// The table's answer to each way the options close, and the real way in.
class TableOptions : public OptionsScenario {};

// The options screen is replaced by a stub that returns each case's answer, so this test checks
// only how the table handles that answer. "mapa" becomes "POWROT-NA-MAPE-Z-GRY", "RESTART" becomes
// "RESTART-LEVEL" through white, and "MAIN-MENU" closes the table at once.
TEST_F(TableOptions, EachAnswerLeadsWhereItShould) {
  struct Case {
    const char* what;
    const char* tryb;
    std::string answer;
    std::string result;
    bool white, closedAtOnce, recorded;
  };
  const std::vector<Case> cases = {
      {"closed: play on", "QUEST", "", "", false, false, false},
      {"the map", "QUEST", "mapa", "POWROT-NA-MAPE-Z-GRY", false, false, false},
      {"a restart, through white", "QUEST", "RESTART", "RESTART-LEVEL", true, false, false},
      {"the main menu from the quest", "QUEST", "MAIN-MENU", "MAIN-MENU", false, true, true},
      {"the main menu from free play", "FREE-PLAY", "MAIN-MENU", "MAIN-MENU", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TProfile& player = signOn(c.tryb);
    player.stageID = 3;
    player.levelID = 2;
    TMainGame& table = tableWithLevel();
    table.level->score = 420;
    table.level->driveN = 4;
    table.level->driveMN = 2.5f;
    // With the deal's fade already at 0, `goMenu` acts on the answer in the same call.
    table.fade = 0;  // the deal's fade-in is over
    TEkran* asked = nullptr;
    table.optionsScreen = [&](TEkran* over) {
      asked = over;
      return c.answer;
    };
    table.goMenu();
    EXPECT_EQ(asked, &table) << "the options are shown over the table";
    EXPECT_EQ(table.wynik, c.result);
    EXPECT_EQ(table.whiteFade, c.white);
    // `dFade` turns to 1 only when the table is leaving; an empty answer leaves it at 0 and play
    // goes on.
    EXPECT_EQ(table.dFade, c.result.empty() ? 0 : 1);
    EXPECT_EQ(table.closed(), c.closedAtOnce) << "the options have already faded to black";
    // Only a quest player leaving for the main menu gets a record for stage 3; its level 2 score
    // of 420 is checked only when that level's entry exists.
    const TStageData* record = player.getStageData(3);
    EXPECT_EQ(record != nullptr, c.recorded);
    if (record && record->getLevelData(2)) EXPECT_EQ(record->getLevelData(2)->scores, 420);
    const bool freePlayToMenu = std::string(c.tryb) == "FREE-PLAY";
    // Only the free-play case resets `driveN` to 0 and `driveMN` to 1; every other case keeps 4
    // and 2.5.
    EXPECT_EQ(table.level->driveN, freePlayToMenu ? 0 : 4);
    EXPECT_FLOAT_EQ(table.level->driveMN, freePlayToMenu ? 1 : 2.5f);
  }
}

TEST_F(TableOptions, EscapeOrTheOptionsButtonOpensThemAndARestartFadesThroughWhite) {
  signOn("QUEST");
  TMainGame& table = tableWithLevel();
  table.prepare();
  TOptions& shownOver = *opts;
  // The table counts as in play when its state is "NORMAL", `tableA` is 1 and its fade is over.
  const auto inPlay = [&table] { return table.state == "NORMAL" && table.tableA == 1 && table.fade == 0; };
  const auto optionsShown = [&shownOver] { return shownOver.alpha == 1 && shownOver.dAlpha == 1 && shownOver.ekran; };
  int opened = 0;
  double brightest = 0;
  // Opens the options first with Escape and then with the table's "menu" button; the third step
  // waits until the first opening has fully faded out.
  std::vector<Step> steps = {
      {inPlay, [] { Input::injectKeyPress(keys::kEscape); }},
      {optionsShown, [&] {
         ++opened;
         clickWidget(*shownOver.Gui, "ok");
       }},
      {[&] { return inPlay() && shownOver.alpha == 0; }, [&table] { clickWidget(*table.Gui, "menu"); }},
      {optionsShown, [&] {
         ++opened;
         clickWidget(*shownOver.Gui, "restart");
       }},
  };
  auto next = std::make_shared<size_t>(0);
  // Written out by hand rather than through `play`, because this loop is the table's own and each
  // frame must also sample the screen.
  onEachFrame([&, next](int frame) {
    if (*next < steps.size() && steps[*next].ready()) steps[(*next)++].act();
    // While the table fades through white, an 8×8 square at (400, 300) is averaged over all four
    // bytes of each pixel, and the brightest mean is kept.
    if (table.whiteFade && table.fade > 0.9f) {
      const Pixels px = graphics().readPixels(400, 300, 8, 8);
      double sum = 0;
      for (uint8_t v : px.rgba) sum += v;
      brightest = std::max(brightest, sum / static_cast<double>(px.rgba.size()));
    }
    if (frame > 3600) throw GameExit{1};
  });
  std::string result = "stalled";
  runCatchingExit([&] { result = table.mainLoop(); });
  setFrameHook(nullptr);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(result, "RESTART-LEVEL");
  EXPECT_GT(brightest, 220) << "the table ends in white";
}

}  // namespace

namespace {

// Pictures of the options and the screens they and the menu open, for docs/.
class OptionsPictures : public OptionsScenario {
 protected:
  // Saves a picture only when QUILLMERE_SCREENSHOT_DIR is set; otherwise nothing is written and
  // nothing is checked.
  static void keep(const std::string& name) {
    if (const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR"))
      EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/" + name + ".png")) << name;
  }
  // Frames of `screen`, the pointer at (x, y); the last one stays in the frame.
  static void show(TEkran& screen, int frames, float x, float y) {
    Input::injectMouseMove(x, y);
    for (int i = 0; i < frames; ++i) {
      if (i > 0) endFrame(0);
      clearFrame();
      screen.update();
      screen.draw();
    }
  }
  // The mean brightness of a square of the frame being drawn.
  static double brightness(float x, float y) {
    // Averages R, G and B over the 64 pixels of a square centred on (x, y), skipping alpha, giving
    // a value from 0 to 255.
    const Pixels px = graphics().readPixels(x - 4, y - 4, 8, 8);
    double sum = 0;
    for (size_t i = 0; i < px.rgba.size(); i += 4) sum += px.rgba[i] + px.rgba[i + 1] + px.rgba[i + 2];
    return sum / (3.0 * static_cast<double>(px.rgba.size() / 4));
  }
};

TEST_F(OptionsPictures, TheOptionsOverTheMenuAndTheTableTheCardsTheInformationAndTheGallery) {
  TSettings& s = settings();
  s.musicVol = 0.75f;
  s.soundVol = 0.25f;
  mainMenu().prepare();
  show(mainMenu(), 60, 900, 700);
  endFrame(0);
  opts->prepare(&mainMenu());
  show(*opts, 40, 900, 700);
  // The bars are filled as far as their volume and no further.
  EXPECT_GT(brightness(TOptions::kBarX + 0.6f * TOptions::kBarW, TOptions::kMusicY + 4),
            brightness(TOptions::kBarX + 0.9f * TOptions::kBarW, TOptions::kMusicY + 4) + 40);
  EXPECT_GT(brightness(TOptions::kBarX + 0.1f * TOptions::kBarW, TOptions::kSoundY + 4),
            brightness(TOptions::kBarX + 0.4f * TOptions::kBarW, TOptions::kSoundY + 4) + 40);
  keep("options-menu");

  signOn("QUEST");
  TMainGame& table = tableWithLevel();
  show(table, 120, 900, 700);
  endFrame(0);
  opts->prepare(&table);
  show(*opts, 40, 900, 700);
  keep("options-table");
  endFrame(0);
  cardSelection().prepare();
  show(cardSelection(), 40, TCardSelection::setX(1) + 40, 690);
  keep("options-cards");
  endFrame(0);

  mainMenu().prepare();
  show(mainMenu(), 60, 900, 700);
  endFrame(0);
  gameInfo().prepare();
  show(gameInfo(), 40, 900, 600);
  keep("menu-game-info");
  endFrame(0);
  extrasScreen().prepare(&mainMenu());
  ASSERT_FALSE(extrasScreen().extrasList.empty());
  const TExtraPtr hovered = extrasScreen().extrasList[2];
  // The pointer is placed at the extra's own position, so the hovered extra must be exactly that
  // entry.
  show(extrasScreen(), 40, hovered->x, hovered->y);
  EXPECT_EQ(extrasScreen().overEx, hovered);
  keep("menu-extras");
  endFrame(0);
  showExtra().prepare(hovered);
  show(showExtra(), 40, 900, 600);
  keep("menu-extra");
  endFrame(0);
}

}  // namespace
