#pragma once
// The crab of the title beach. It walks in from the right, waits, fidgets,
// and walks out again; clicked while it waits it hides behind the rocks and
// comes back later, clicked while it walks it runs off to the right.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Image.h"

class ContentCheck;

class TCrab {
 public:
  // The states of its little life.
  enum State {
    kMovingIn = 0,
    kWaiting = 1,
    kMovingOut = 2,
    kWaitingToMoveIn = 4,
    kFidgeting = 5,
    kHiding = 6,
    kHidden = 7,
    kComingBack = 8,
    kRunningAway = 9,
  };
  static constexpr int kFrames = 9;

  // The frame pictures "crab/crab0.png" to "crab/crab8.png" under `folder`. A
  // missing one is said in a message box ("NO IMG: " and its path); the
  // crab then lacks that frame.
  static std::vector<ImagePtr> loadFrames(const std::string& folder);
  static void checkFrames(ContentCheck& check, const std::string& folder, const std::string& from);

  // Off to the right, walking in after a second.
  void waitForMoveIn();
  // `clicked`: the left button was pressed this frame.
  void update(bool clicked);
  void draw() const;
  // The pause screen lasted `ms`: its timers move on by as much.
  void shiftTimes(int64_t ms) { time += ms; }

  void moveOut();
  void justMove();
  void hide();
  // Runs off to the right, quicker the nearer the edge it starts.
  void spieprzaj();

  std::vector<ImagePtr> frames;
  float x = 0, y = 600;
  float frame = 0;
  float p = 0, dp = 0;
  float dx = 0, stx = 0;
  int64_t time = 0;
  int state = kWaitingToMoveIn;
  float spSp = 0.02f;

 private:
  bool _under(bool clicked) const;
  void _advanceFrame(float step);
  void _setOff(float target, int next);
  // p moves by `step` (at most to 1); true when it arrived at 1.
  bool _progress(float step);
};
