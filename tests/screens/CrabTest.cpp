// The title crab's answers to a click: it hides when caught resting, runs
// off when caught walking away from the chest and the sign, and walks on
// when clicked beside them.
#include <gtest/gtest.h>

#include "core/RunSlot.h"
#include "core/Timing.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "screens/Crab.h"

namespace {

TEST(TitleCrab, AClickOnItHidesItRunsItOffOrIsIgnoredByWhereItIs) {
  ScopedRunObject<TMouse> pointer;
  gameClock().useSteppedTime(1000);
  delta = 1;
  struct Case {
    const char* what;
    int state;
    float x;
    bool onIt;  // the click lands on the crab
    int then;
  };
  const Case cases[] = {
      {"resting: hides", TCrab::kWaiting, 340, true, TCrab::kHiding},
      {"resting, a click elsewhere: rests on", TCrab::kWaiting, 340, false, TCrab::kWaiting},
      {"walking in near the right edge: runs off", TCrab::kMovingIn, 900, true, TCrab::kRunningAway},
      {"walking in beside the chest: walks on", TCrab::kMovingIn, 600, true, TCrab::kMovingIn},
      {"walking out on the open sand: runs off", TCrab::kMovingOut, 400, true, TCrab::kRunningAway},
      {"hidden: a click finds nothing", TCrab::kHidden, 500, true, TCrab::kHidden},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCrab crab;
    // A blank 96-by-64 frame gives the crab a size for the click test without loading any picture.
    crab.frames = {Image::fromPixels(Pixels(96, 64))};
    crab.state = c.state;
    crab.x = crab.stx = c.x;
    crab.dx = c.state == TCrab::kMovingOut ? 1024 : 340;
    // Ten seconds ahead, so no timed change of state can fire during the single update.
    crab.time = gameClock().millisecs() + 10000;
    // The pointer lands 40 pixels right of the crab's x, inside its 96-pixel frame, or 300 pixels
    // right, beyond it.
    pointer->x = static_cast<int>(c.x) + (c.onIt ? 40 : 300);
    // 30 pixels down, within the frame's 64-pixel height.
    pointer->y = static_cast<int>(crab.y) + 30;
    crab.update(true);
    EXPECT_EQ(crab.state, c.then);
  }
  // The real clock is restored so later tests do not run on stepped time.
  gameClock().useRealTime();
}

TEST(TitleCrab, RunningOffItAlwaysGetsAwayAndComesBackLater) {
  ScopedRunObject<TMouse> pointer;
  gameClock().useSteppedTime(1000);
  delta = 1;
  for (const float from : {340.0f, 800.0f, 1000.0f}) {
    TCrab crab;
    crab.x = from;
    crab.spieprzaj();
    int frames = 0;
    // The cap of 3600 frames stops a crab that never leaves kRunningAway, so the failure shows in
    // the checks below instead of a hang.
    while (crab.state == TCrab::kRunningAway && frames < 60 * 60) {
      crab.update(false);
      ++frames;
    }
    EXPECT_EQ(crab.state, TCrab::kWaitingToMoveIn) << from;
    EXPECT_EQ(crab.x, 1024) << from;
    EXPECT_GT(crab.time, gameClock().millisecs() + 2000) << "it waits a while before walking in again";
  }
  gameClock().useRealTime();
}

}  // namespace
