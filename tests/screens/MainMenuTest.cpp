// The main menu's decisions, played through its real buttons in a booted
// game: where each button leads (the profile button and the "more" pop-up's
// profiles entry to the profile manager), the continue-or-new question, the
// first profile, the idle credits, and the ship's salvo.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/GlobalSnd.h"
#include "core/GameExit.h"
#include "core/Globals.h"
#include "effects/Particles.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/ProfileManager.h"
#include "screens/Credits.h"
#include "screens/MainMenu.h"
#include "screens/MoreGames.h"
#include "screens/BaseShow.h"
#include "screens/MorePopUp.h"
#include "screens/ProfileManagerScreen.h"
#include "screens/QuestContinue.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"
#include "support/ScriptedPlayer.h"

namespace {

// Every test boots a fresh game and drives the real main menu through its frame hook.
class MainMenuScenario : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
    menu = &mainMenu();
  }

  // Runs the menu, taking the steps in order as they become ready; the menu's result.
  // A script that stalls ends the run after a minute of frames, its result "stalled".
  std::string play(std::vector<Step> steps) {
    // `next` lives in a shared_ptr because the hook holds its own copy of it and may outlive this
    // frame of the stack. `stepsTaken` reads it afterwards.
    auto next = std::make_shared<size_t>(0);
    onEachFrame([steps, next](int frame) {
      // At most one step runs per frame, and only once it is ready. A step that never gets ready
      // holds back all the later ones.
      if (*next < steps.size() && steps[*next].ready()) steps[(*next)++].act();
      if (frame > kStalled) throw GameExit{1};
    });
    std::string result = "stalled";
    // If the hook throws GameExit, mainLoop never returns a value, and the result stays "stalled".
    runCatchingExit([&] { result = menu->mainLoop(); });
    setFrameHook(nullptr);
    stepsTaken = *next;
    return result;
  }
  static constexpr int kStalled = 3600;

  // The menu is in view and nothing runs over it.
  Step onMenu(std::function<void()> act) {
    // The menu counts as in view once its fade and fade speed are both 0 and no dialog is open
    // over it, so clicks reach the menu's own buttons.
    return {[this] { return menu->fade == 0 && menu->dFade == 0 && !dialogOpen(); }, std::move(act)};
  }
  // Each dialog counts only while it is attached to this menu and still visible. The profile
  // manager counts as soon as it is attached, whatever its fade.
  bool dialogOpen() const {
    return (popUp().ekran == menu && popUp().alpha > 0) || (morePopUp().ekran == menu && morePopUp().alpha > 0) ||
           (questContinue().menu == menu && questContinue().alpha > 0) || (credits().ekr == menu && credits().alpha > 0) ||
           profileManagerScreen().ekran == menu;
  }
  Step onProfileManager(std::function<void()> act) {
    return {[this] {
              const TProfileManagerScreen& s = profileManagerScreen();
              return s.ekran == menu && s.alpha == 1 && s.dAlpha == 1;
            },
            std::move(act)};
  }
  // The yes/no question is fully shown.
  Step onQuestion(std::function<void()> act) {
    // A full alpha while the fade speed is still 1 means the question has finished fading in, not
    // that it is fading out.
    return {[this] { return popUp().ekran == menu && popUp().alpha == 1 && popUp().dAlpha == 1; }, std::move(act)};
  }
  Step onMorePopUp(std::function<void()> act) {
    return {[this] { return morePopUp().ekran == menu && morePopUp().alpha == 1 && morePopUp().dAlpha == 1; },
            std::move(act)};
  }
  Step onContinueQuestion(std::function<void()> act) {
    return {[this] { return questContinue().menu == menu && questContinue().alpha == 1 && questContinue().dAlpha == 1; },
            std::move(act)};
  }
  // Quits through the exit question: how a case that stays in the menu ends.
  std::vector<Step> quit() {
    // Enter answers yes to the exit question, and the menu returns "END".
    return {onMenu([this] { clickWidget(*menu->Gui, "EXIT"); }), onQuestion([] { Input::injectKeyPress(keys::kEnter); })};
  }
  // Gives the run a current player.
  TProfile& signOn(const std::string& name) {
    // This replaces any current profile with a fresh one whose only set field is its name.
    profileManager().profile = std::make_shared<TProfile>();
    profileManager().profile->name = name;
    return *profileManager().profile;
  }

  TMainMenu* menu = nullptr;
  size_t stepsTaken = 0;
};

TEST_F(MainMenuScenario, EachButtonLeadsWhereItShould) {
  struct Case {
    const char* what;
    std::function<std::vector<Step>()> steps;
    std::string result;
    std::string logged;  // a line the menu must say, if any
  };
  // Each case builds its steps afresh. Cases that stay in the menu end with quit(), so they too
  // return "END" rather than stalling.
  const std::vector<Case> cases = {
      {"PLAY with nothing to resume starts a new voyage at once",
       [this] { return std::vector<Step>{onMenu([this] { clickWidget(*menu->Gui, "PLAY"); })}; }, "NEW-QUEST", ""},
      {"FREEPLAY starts free play", [this] { return std::vector<Step>{onMenu([this] { clickWidget(*menu->Gui, "FREEPLAY"); })}; },
       "FREE-PLAY", ""},
      {"EXIT answered yes quits", [this] { return quit(); }, "END", ""},
      {"Escape answered yes quits",
       [this] {
         return std::vector<Step>{onMenu([] { Input::injectKeyPress(keys::kEscape); }),
                                  onQuestion([] { Input::injectKeyPress(keys::kEnter); })};
       },
       "END", ""},
      {"EXIT answered no stays",
       [this] {
         // Escape answers the exit question no. The menu must come back into view for quit() to go
         // on.
         return then({onMenu([this] { clickWidget(*menu->Gui, "EXIT"); }), onQuestion([] { Input::injectKeyPress(keys::kEscape); })},
                     quit());
       },
       "END", ""},
      {"the profile button opens the profile manager",
       [this] {
         return then({onMenu([this] { clickWidget(*menu->Gui, "manager"); }),
                      onProfileManager([] { clickWidget(*profileManagerScreen().Gui, "CANCEL"); })},
                     quit());
       },
       "END", ""},
      {"MORE's PROFILES opens the profile manager",
       [this] {
         return then({onMenu([this] { clickWidget(*menu->Gui, "MORE"); }),
                      onMorePopUp([] { clickWidget(*morePopUp().Gui, "PROFILES"); }),
                      onProfileManager([] { Input::injectKeyPress(keys::kEscape); })},
                     quit());
       },
       "END", ""},
      {"MORE opens the pop-up, its CREDITS the credits",
       [this] {
         return then({onMenu([this] { clickWidget(*menu->Gui, "MORE"); }),
                      onMorePopUp([] { clickWidget(*morePopUp().Gui, "CREDITS"); }),
                      {[] { return credits().ekr == &mainMenu() && credits().alpha == 1; },
                       [] { Input::injectKeyPress(keys::kEscape); }}},
                     quit());
       },
       "END", ""},
      {"MORE's ISLAND shows the island over the pop-up until its OK",
       [this] {
         // The island window shows over the more pop-up, not over the menu. After its OK, the
         // pop-up must still be fully shown.
         return then({onMenu([this] { clickWidget(*menu->Gui, "MORE"); }), onMorePopUp([] { clickWidget(*morePopUp().Gui, "ISLAND"); }),
                      {[] {
                         const TBaseShow* island = RunSlot<TBaseShow>::get();
                         return island->ekran == &morePopUp() && island->alpha == 1 && island->img != nullptr;
                       },
                       [] { clickWidget(*RunSlot<TBaseShow>::get()->Gui, "OK"); }},
                      {[] { return RunSlot<TBaseShow>::get()->alpha == 0 && morePopUp().alpha == 1; },
                       [] { clickWidget(*morePopUp().Gui, "MAINMENU"); }}},
                     quit());
       },
       "END", ""},
      {"the features button shows the features and comes back",
       [this] {
         // The empty step waits for the features screen to start fading. The next step waits for
         // it to settle before clicking its EXIT.
         return then({onMenu([this] { clickWidget(*menu->Gui, "moreGames"); }), {[] { return moreGames().fade > 0; }, [] {}},
                      {[] { return moreGames().fade == 0; }, [] { clickWidget(*moreGames().Gui, "EXIT"); }}},
                     quit());
       },
       "END", ""},
  };
  // One booted session serves every case in turn, so each case must leave the menu usable for the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    // The steps are built once and kept, so the number of steps is compared with how many were
    // taken.
    const std::vector<Step> steps = c.steps();
    EXPECT_EQ(play(steps), c.result);
    EXPECT_EQ(stepsTaken, steps.size()) << "the script stalled";
    if (!c.logged.empty()) {
      EXPECT_EQ(log.countContaining(c.logged), 1) << log.text();
    }
  }
}

TEST_F(MainMenuScenario, LeavingForTheSeaFadesTheMusicAndSetsThePlayersMode) {
  TProfile& player = signOn("Mara");
  player.tryb = "QUEST";
  // Free play writes its mode into the current profile and fades the title music out. The old
  // music is then kept as the one fading.
  EXPECT_EQ(play({onMenu([this] { clickWidget(*menu->Gui, "FREEPLAY"); })}), "FREE-PLAY");
  EXPECT_EQ(player.tryb, "FREE-PLAY");
  EXPECT_EQ(soundManager().newMusicCHN, nullptr) << "the title music fades out";
  ASSERT_NE(soundManager().oldMusicData, nullptr);
  EXPECT_EQ(soundManager().oldMusicData->id, "title");
  EXPECT_EQ(play({onMenu([this] { clickWidget(*menu->Gui, "PLAY"); })}), "NEW-QUEST");
  EXPECT_EQ(player.tryb, "QUEST");
}

TEST_F(MainMenuScenario, AVoyageUnderWayIsContinuedOrStartedAnew) {
  TProfile& player = signOn("Mara");
  // This stands in for the menu's check of whether the profile has a voyage to resume, so PLAY
  // asks the continue question.
  menu->profiles.canResumeQuest = [](const TProfile& p) { return p.name == "Mara"; };
  const auto answer = [this](const char* button, std::vector<Step> after) {
    return then({onMenu([this] { clickWidget(*menu->Gui, "PLAY"); }),
                 onContinueQuestion([button] { clickWidget(*questContinue().Gui, button); })},
                after);
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string result;
  };
  const std::vector<Case> cases = {
      {"continue", answer("resume", {}), "RESUME-QUEST"},
      {"new, and yes to losing the voyage", answer("new", {onQuestion([] { Input::injectKeyPress(keys::kEnter); })}),
       "NEW-QUEST"},
      {"new, but no", then(answer("new", {onQuestion([] { Input::injectKeyPress(keys::kEscape); })}), quit()), "END"},
      {"back", then(answer("exit", {}), quit()), "END"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The mode is reset to FREE-PLAY before each case. Cases that end in "END" must leave it
    // unchanged, and any voyage sets it to QUEST.
    player.tryb = "FREE-PLAY";
    EXPECT_EQ(play(c.steps), c.result);
    EXPECT_EQ(stepsTaken, c.steps.size()) << "the script stalled";
    EXPECT_EQ(player.tryb, c.result == "END" ? "FREE-PLAY" : "QUEST");
  }
}

TEST_F(MainMenuScenario, WithNoPlayerAProfileIsMadeOnceTheMenuIsInViewBeforeAnyButtonWorks) {
  ASSERT_EQ(currentProfile(), nullptr);
  int made = 0;
  float fadeWhenMade = -1;
  // This counts the calls and notes the menu's fade at the moment the profile is made.
  menu->profiles.createNewProfile = [&] {
    ++made;
    fadeWhenMade = menu->fade;
    signOn("Mara");
  };
  // A click on PLAY during the fade-in does nothing; once a profile exists it works.
  const std::string result =
      play({{[this] { return menu->fade > 0.5f; }, [this] { clickWidget(*menu->Gui, "PLAY"); }},
            {[&made] { return made == 1; }, [this] { clickWidget(*menu->Gui, "FREEPLAY"); }}});
  EXPECT_EQ(result, "FREE-PLAY");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(fadeWhenMade, 0) << "the menu is in view first";
  // With a player, the profile button reads the second greeting line followed by the name.
  EXPECT_EQ(menu->Gui->getItemAs<TButton>("manager")->_txt, menu->txtHello[1] + "Mara");
}

TEST_F(MainMenuScenario, ANameEntryLeftEmptyIsNotAskedAgainAndTheMenuWorksWithoutAPlayer) {
  int asked = 0;
  // Nothing is signed on here, which is what an empty name leaves behind. The menu must not ask a
  // second time.
  menu->profiles.createNewProfile = [&asked] { ++asked; };
  EXPECT_EQ(play({onMenu([this] { clickWidget(*menu->Gui, "PLAY"); })}), "NEW-QUEST");
  EXPECT_EQ(asked, 1);
  // With no player, the button shows the third greeting line alone.
  EXPECT_EQ(menu->Gui->getItemAs<TButton>("manager")->_txt, menu->txtHello[2]);
}

// The pointer moves every second throughout; the credits must start fifteen
// seconds after the last action, and the start counts as one.
TEST_F(MainMenuScenario, TheCreditsRunAfterFifteenIdleSecondsAndOnlyActionsPutThemOff) {
  struct Case {
    const char* what;
    int64_t actAt;                    // ms after the start, or -1
    std::vector<Step> (*afterAct)();  // what the action needs answered
    std::function<void()> act;
    int64_t creditsFrom;  // the credits start no earlier than this, and soon after
  };
  const std::vector<Case> cases = {
      {"moving the pointer alone", -1, nullptr, nullptr, 15000},
      {"the chest's key at 6 s", 6000, nullptr, [] { Input::injectKeyPress('C'); }, 21000},
      {"Escape at 8 s answered no", 8000,
       [] {
         return std::vector<Step>{{[] { return popUp().alpha == 1 && popUp().dAlpha == 1; },
                                   [] { Input::injectKeyPress(keys::kEscape); }}};
       },
       [] { Input::injectKeyPress(keys::kEscape); }, 8000 + 15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int64_t start = -1, creditsAt = -1;
    bool acted = false;
    // The answers live in a shared_ptr so the hook's copy and this case both see the steps it
    // removes.
    auto answers = std::make_shared<std::vector<Step>>(c.afterAct ? c.afterAct() : std::vector<Step>{});
    onEachFrame([&, answers](int frame) {
      const int64_t now = gameClock().millisecs();
      if (start < 0) start = now;
      // Every 60 frames, about a second, the pointer moves somewhere new. Pointer moves alone must
      // not put the credits off.
      if (frame % 60 == 0) Input::injectMouseMove(200 + frame % 300, 300);
      // The action is sent once, at the first frame at or after its time.
      if (!acted && c.actAt >= 0 && now - start >= c.actAt) {
        c.act();
        acted = true;
      }
      if (!answers->empty() && answers->front().ready()) {
        answers->front().act();
        answers->erase(answers->begin());
      }
      // The credits' start is taken on the first frame they are showing over this menu and still
      // fading in. Escape then ends them.
      if (creditsAt < 0 && credits().ekr == menu && credits().alpha > 0 && credits().dAlpha == 1) {
        creditsAt = now - start;
        Input::injectKeyPress(keys::kEscape);  // ends the credits
      } else if (creditsAt >= 0 && credits().alpha == 0 && menu->dFade == 0) {
        // Once the credits are gone and the menu has stopped fading, "done" ends mainLoop, which
        // the test checks below.
        menu->leave("done");
      }
    });
    // This detaches credits left over from a previous case, so the start check only sees this
    // case's credits.
    credits().ekr = nullptr;
    EXPECT_EQ(menu->mainLoop(), "done");
    setFrameHook(nullptr);
    // The credits may begin up to a second late. Escape at 8 s, for example, must give a start
    // between 23000 and 24000 ms.
    EXPECT_GE(creditsAt, c.creditsFrom);
    EXPECT_LE(creditsAt, c.creditsFrom + 1000);
  }
}

// The menu's views as a player sees them; with QUILLMERE_SCREENSHOT_DIR set
// each is saved there (menu-*.png).
class MainMenuPictures : public MainMenuScenario {
 protected:
  // A screenshot is saved only when the variable is set. Without it the picture checks still run.
  void keep(const std::string& name) {
    if (const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR"))
      EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/" + name + ".png")) << name;
  }
  // Frames of `screen` (update and draw), the pointer at (x, y); the last one stays in the frame.
  void show(TEkran& screen, int frames, float x, float y) {
    Input::injectMouseMove(x, y);
    for (int i = 0; i < frames; ++i) {
      clearFrame();
      screen.update();
      screen.draw();
      // The last frame is left open, so readPixels and keep see what was drawn. The caller must
      // call endFrame.
      if (i < frames - 1) endFrame(0);
    }
  }
  // The average red minus blue over a small square: the eyes' glow.
  static int warmth(float x, float y) {
    // Reads a 6 by 6 square, 36 pixels, centred on (x, y), and sums red minus blue per pixel. A
    // glowing eye comes out clearly warmer.
    const Pixels px = graphics().readPixels(x - 3, y - 3, 6, 6);
    int sum = 0;
    for (size_t i = 0; i < px.rgba.size(); i += 4) sum += px.rgba[i] - px.rgba[i + 2];
    return sum / static_cast<int>(px.rgba.size() / 4);
  }
};

TEST_F(MainMenuPictures, TheSceneLivesTheEyesGlowOverTheVoyageButtonsAndTheDialogsShowOverIt) {
  menu->prepare();
  const TGuiObject& play = *menu->Gui->getItem("PLAY");
  show(*menu, 40, 600, 700);
  endFrame(0);
  // This is the eye's warmth with the pointer away from the voyage buttons, the baseline for the
  // glow.
  const int coldEyes = warmth(790, 180);
  EXPECT_EQ(menu->scene.oP, 0);
  // Pointing at PLAY lights the eyes; a salvo is in the air; the crab is on its way.
  menu->cannonFire();
  // 140 frames give the eyes time to light fully and the salvo time to be in the air.
  show(*menu, 140, play.dim.x, play.dim.y);
  EXPECT_EQ(menu->scene.oP, 1);
  EXPECT_GT(warmth(790, 180), coldEyes + 40) << "the left eye glows";
  EXPECT_GT(warmth(820, 180), coldEyes + 40) << "the right eye glows";
  EXPECT_FALSE(menu->scene.myCannonBalls.empty());
  keep("menu-title");
  endFrame(0);
  show(*menu, 40, 600, 700);
  endFrame(0);
  EXPECT_LT(menu->scene.oP, 0.1f) << "and they fade when the pointer leaves";

  questContinue().prepare(menu);
  show(questContinue(), 40, 600, 700);
  keep("menu-continue");
  endFrame(0);
  morePopUp().prepare(menu);
  show(morePopUp(), 40, 600, 700);
  keep("menu-more");
  endFrame(0);
  moreGames().prepare();
  // Turning back from the first feature wraps round to the last. Turning two on from there ends at
  // index 1.
  moreGames().turn(-1);
  EXPECT_EQ(moreGames().current(), static_cast<int>(moreGames().games.size()) - 1) << "round from the first to the last";
  moreGames().turn(2);
  show(moreGames(), 60, 600, 600);
  EXPECT_EQ(moreGames().current(), 1);
  keep("menu-features");
  endFrame(0);
}

TEST(MainMenuSalvo, FourBallsLeaveThePorts300MsApartAndEndInASplash) {
  ScopedRunObject<TParticles> particles;
  // Stepped time starts the clock at 1000 ms, so the start times below are exact.
  gameClock().useSteppedTime(1000);
  TTitleScene scene;
  scene.cannonFire();
  ASSERT_EQ(scene.myCannonBalls.size(), 4u);
  const float ports[4][2] = {{427, 525}, {447, 526}, {464, 525}, {486, 512}};
  for (int i = 0; i < 4; ++i) {
    const TMMCBall& ball = *scene.myCannonBalls[i];
    // The balls leave 300 ms apart: 1300, 1600, 1900 and 2200.
    EXPECT_EQ(ball.startTime, 1000 + 300 * (i + 1)) << i;
    EXPECT_EQ(ball.x, ports[i][0]);
    EXPECT_EQ(ball.y, ports[i][1]);
    EXPECT_GT(ball.ax, 0) << "toward the open sea";
    EXPECT_LT(ball.ay, 0) << "upward";
  }
  // Before its time a ball waits; after it, it flies, splashes and fades out.
  TMMCBall& last = *scene.myCannonBalls[3];
  TParticleList spray;
  // The clock is still at 1000, before this ball's 2200, so the update must leave it at its port
  // and unexploded.
  last.update(spray);
  EXPECT_EQ(last.byloBoom, 0);
  EXPECT_EQ(last.x, 486);
  // This brings the clock to the last ball's start time. Each frame below then adds a sixtieth of
  // a second, for at most 600 frames.
  gameClock().advance(1200);
  float highest = last.y;
  for (int frame = 0; frame < 600 && !last.finished(); ++frame) {
    gameClock().advance(1000.0 / 60);
    last.update(spray);
    highest = std::min(highest, last.y);
    // Smaller y is higher on the screen, so the ball must never drop below its port while it
    // flies.
    EXPECT_LE(last.y, last.startY);
  }
  EXPECT_EQ(last.byloBoom, 1);
  EXPECT_EQ(last.byloFlush, 1);
  EXPECT_TRUE(last.finished());
  EXPECT_LT(highest, 512) << "it rose before it fell";
  EXPECT_GT(last.x, 486);
  EXPECT_FALSE(spray.empty()) << "flash, smoke and spray";
  // Puts the shared game clock back on real time for the tests that follow.
  gameClock().useRealTime();
}

}  // namespace
