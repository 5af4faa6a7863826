#include <gtest/gtest.h>

#include "app/Control.h"
#include "core/Globals.h"
#include "platform/Input.h"
#include "support/GameSession.h"

namespace {

class ControlRouting : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
    Control::setAfterScreenHook([this] { ++saves_; });
    // The main menu answers "MAIN-MENU": leave it as soon as it shows, with
    // Escape and yes to its question (Escape alone leaves the features screen).
    onEachFrame([](int frame) {
      if (frame % 30 == 25) Input::injectKeyPress(keys::kEscape);
      if (frame % 30 == 10) Input::injectKeyPress(keys::kEnter);
    });
  }
  int saves_ = 0;
};

TEST_F(ControlRouting, IdsAreCaseInsensitiveAndUnknownOnesGoBackToTheMenu) {
  struct Route {
    const char* id;
    const char* next;
  } routes[] = {
      {"main-menu", "END"},        {"Main-Menu", "END"},       {"no-such-screen", "MAIN-MENU"},
      {"", "MAIN-MENU"},           {"MORE", "MAIN-MENU"},
      // Until the story scenes are told, both stories lead on to the base.
      {"story2", "BASE"},          {"STORY3", "BASE"},
      // The menu made the first profile: a new quest opens with its story,
      // and resuming it goes to the harbour's first table.
      {"NEW-QUEST", "STORY"},      {"resume-quest", "MAIN-GAME"},
  };
  for (const Route& r : routes) {
    currentScreen = r.id;
    EXPECT_EQ(Control::runScreen(r.id), r.next) << r.id;
  }
}

TEST_F(ControlRouting, MoreLeavesTheMainMenuAsCurrentScreen) {
  currentScreen = "MORE";
  Control::runScreen("MORE");
  EXPECT_EQ(currentScreen, "MAIN-MENU");
}

TEST_F(ControlRouting, ProfilesAreSavedAfterEveryScreenUntilEnd) {
  currentScreen = "unknown-id";
  EXPECT_EQ(runCatchingExit([] { Control::mainLoop(); }), -1) << "the loop returns on END";
  EXPECT_EQ(currentScreen, "END");
  EXPECT_EQ(saves_, 2) << "once after the unknown id, once after the main menu";
}

TEST_F(ControlRouting, ClosingTheWindowEndsTheRunCleanly) {
  onEachFrame([](int frame) {
    if (frame == 5) Input::injectCloseRequest();
  });
  EXPECT_EQ(runToEnd(), 0);
}

}  // namespace
