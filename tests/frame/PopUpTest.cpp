// The message pop-up run modally over another screen, driven by scripted
// clicks and keys through the real input queue.
#include "frame/PopUp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "frame/Frame.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/GuiSounds.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "screens/MainMenu.h"
#include "support/GameSession.h"

namespace {

// Yes and no stand side by side on the button row at y 512, and a notice's single button is
// centred at x 512.
constexpr float kYesX = 432, kNoX = 592, kNoticeX = 512, kButtonY = 512;

class PopUpScenario : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
    caller = &mainMenu();
    dialog = &popUp();
  }
  // Runs `ask` with `script` called on every frame of the dialog (frame 0 first).
  int run(const std::function<int()>& ask, const std::function<void(int)>& script) {
    frames = 0;
    onEachFrame([&, script](int frame) {
      frames = frame + 1;
      script(frame);
    });
    const int answer = ask();
    setFrameHook(nullptr);
    return answer;
  }
  int ask(const std::function<void(int)>& script) {
    return run([this] { return askYesNo("Do you really want to leave the harbour?", caller); }, script);
  }
  int notice(const std::function<void(int)>& script) {
    return run([this] { return showNotice("The treasure was not here.", caller); }, script);
  }

  TEkran* caller = nullptr;
  TPopUp* dialog = nullptr;
  int frames = 0;
};

// Each answer comes at frame 12. More than 12 frames shows the dialog waited for it, and fewer
// than 40 shows the fade-out after it is short. An alpha of 0 means it faded out fully.
TEST_F(PopUpScenario, QuestionsAreAnsweredByTheirButtonsOrByEnterAndEscape) {
  struct Case {
    const char* how;
    std::function<void()> act;
    int expected;
  } cases[] = {
      {"click yes", [] { Input::injectClick(kYesX, kButtonY); }, 1},
      {"click no", [] { Input::injectClick(kNoX, kButtonY); }, 0},
      {"Enter", [] { Input::injectKeyPress(keys::kEnter); }, 1},
      {"Escape", [] { Input::injectKeyPress(keys::kEscape); }, 0},
  };
  for (const Case& c : cases) {
    const int answer = ask([&](int frame) {
      if (frame == 12) c.act();
    });
    EXPECT_EQ(answer, c.expected) << c.how;
    EXPECT_GT(frames, 12) << c.how << ": the dialog waits for its answer";
    EXPECT_LT(frames, 40) << c.how << ": and fades out after it";
    EXPECT_EQ(dialog->alpha, 0);
  }
}

TEST_F(PopUpScenario, NoticesHaveOnlyTheOkButtonInTheMiddleAndEscapeStillSaysNo) {
  // This same no button is checked hidden in the notice (_v 0) and shown again in the next
  // question (_v 1).
  TButton* no = dialog->gui->getItemAs<TButton>("no");
  ASSERT_NE(no, nullptr);
  // A click where "no" stands in a question does nothing in a notice.
  int answer = notice([&](int frame) {
    // Frame 5 clicks where no stands in a question, which must not answer. Frame 15 clicks the
    // centred button, which gives 1.
    if (frame == 5) Input::injectClick(kNoX, kButtonY);
    if (frame == 15) Input::injectClick(kNoticeX, kButtonY);
  });
  EXPECT_EQ(answer, 1);
  EXPECT_GT(frames, 15);
  EXPECT_EQ(no->_v, 0);
  EXPECT_EQ(dialog->gui->getItemAs<TButton>("yes")->_txt, dialog->txtOk);
  // Escape still answers 0 in a notice, though it shows only one button.
  EXPECT_EQ(notice([](int frame) {
              if (frame == 5) Input::injectKeyPress(keys::kEscape);
            }),
            0);
  EXPECT_EQ(notice([](int frame) {
              if (frame == 5) Input::injectKeyPress(keys::kEnter);
            }),
            1);
  // The next question has both buttons again, each in its place.
  EXPECT_EQ(ask([](int frame) {
              if (frame == 5) Input::injectClick(kNoX, kButtonY);
            }),
            0);
  EXPECT_EQ(no->_v, 1);
  EXPECT_EQ(dialog->gui->getItemAs<TButton>("yes")->_txt, dialog->txtYes);
}

// A press polled and taken by the mouse before the dialog opens must not answer it, so the dialog
// waits until Escape at frame 10 gives 0. A click queued but not yet polled is read on the
// dialog's frame 0 and answers 1 at once.
TEST_F(PopUpScenario, TheFirstFrameTakesAClickButNotThePressThatOpenedTheDialog) {
  // The press that opened the question was taken by the caller's frame: it is forgotten.
  Input::injectClick(kYesX, kButtonY);
  platform::pollSystem();
  mouse().update();
  EXPECT_EQ(ask([](int frame) {
              if (frame == 10) Input::injectKeyPress(keys::kEscape);
            }),
            0);
  EXPECT_GT(frames, 10);
  // A click arriving for the dialog's very first frame counts, though it is still fading in.
  Input::injectClick(kYesX, kButtonY);
  EXPECT_EQ(ask([](int) {}), 1);
  EXPECT_LT(frames, 25) << "answered in the first frame, then only the fade-out";
}

// On every frame all items share the dialog's alpha, and the first frame's alpha lies between 0
// and 0.1. Enter at frame 25 answers 1, and the Escape at 27, during the fade-out, leaves it at 1.
TEST_F(PopUpScenario, ButtonsFadeInWithTheScrollAndTheAnswerCannotChange) {
  float firstAlpha = -1;
  bool together = true;
  const int answer = ask([&](int frame) {
    if (frame == 0) firstAlpha = dialog->alpha;
    for (const auto& item : dialog->gui->_listaObiektow) together = together && item->_alpha == dialog->alpha;
    if (frame == 25) Input::injectKeyPress(keys::kEnter);
    if (frame == 27) Input::injectKeyPress(keys::kEscape);  // while fading out
  });
  EXPECT_EQ(answer, 1);
  EXPECT_GT(firstAlpha, 0);
  EXPECT_LT(firstAlpha, 0.1f) << "the dialog starts invisible";
  EXPECT_TRUE(together);
  EXPECT_FLOAT_EQ(dialog->fade2, 0);
}

// Topmost row with a dark pixel in the message column.
int firstTextRow(const Pixels& px) {
  for (int y = 300; y < 460; ++y)
    for (int x = 380; x < 640; ++x) {
      const uint8_t* p = px.at(x, y);
      if (p[0] < 60 && p[1] < 60 && p[2] < 60) return y;
    }
  return -1;
}

// Both runs use the same script (pointer on yes at frame 5, grab at 25, Enter at 26), so only the
// third argument differs, and with 1 the message's first dark row is 20 px lower. The screenshot
// is saved only when QUILLMERE_SCREENSHOT_DIR is set, and only for the first run.
TEST_F(PopUpScenario, TheMessageMovesDownForTheGoldPanelAndTheCallerShowsUnderTheVeil) {
  Pixels withGold, without;
  const char* shots = std::getenv("QUILLMERE_SCREENSHOT_DIR");
  auto grab = [shots](Pixels& into, bool keep = false) {
    const bool save = shots && keep;
    return [&into, shots, save](int frame) {
      if (frame == 5) Input::injectMouseMove(kYesX, kButtonY);
      if (frame == 25) into = graphics().readPixels();
      if (frame == 25 && save) graphics().saveScreenshot(std::string(shots) + "/popup.png");
      if (frame == 26) Input::injectKeyPress(keys::kEnter);
    };
  };
  run([this] { return askYesNo("Buy a cannon ball?", caller, 1); }, grab(withGold, true));
  run([this] { return askYesNo("Buy a cannon ball?", caller, 0); }, grab(without));
  ASSERT_FALSE(withGold.empty());
  ASSERT_FALSE(without.empty());
  EXPECT_EQ(firstTextRow(withGold) - firstTextRow(without), 20);
  // A corner away from the scroll: the title screen's sea at 60 % brightness.
  caller->draw();
  const Pixels callerAlone = graphics().readPixels();
  // The caller is drawn alone, then the frame is cleared. At (20, 700) the veiled blue channel is
  // 0.6 of the bare one within 3, and it is above 10, so a black pixel cannot meet the ratio.
  clearFrame();
  const uint8_t* under = callerAlone.at(20, 700);
  const uint8_t* veiled = without.at(20, 700);
  EXPECT_NEAR(veiled[2], under[2] * 0.6, 3);
  EXPECT_GT(veiled[2], 10);
}

// The first callback counts hovers and the second counts clicks. Pointing at no on frame 5 gives
// one hover, and the click on frame 15 gives at least one click sound. The callbacks are
// disconnected before the counts are checked.
TEST_F(PopUpScenario, ClickingAnswerPlaysTheClickSound) {
  int clicks = 0, overs = 0;
  guisound::connect([&] { ++overs; }, [&] { ++clicks; });
  ask([](int frame) {
    if (frame == 5) Input::injectMouseMove(kNoX, kButtonY);
    if (frame == 15) Input::injectClick(kNoX, kButtonY);
  });
  guisound::disconnect();
  EXPECT_EQ(overs, 1);
  EXPECT_GE(clicks, 1);
}

}  // namespace
