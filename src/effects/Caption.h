#pragma once
// A caption: a short-lived picture announcing an event over the card table
// (the combo, a hammer found, the ice cleared, the 5x and 7x multipliers, the
// rewards at a level's end). It animates its alpha, scale and a progress
// value toward targets and leaves its list when its animation is over; the
// table waits for the list to run empty before it moves on, so a caption's
// life also paces the game.
//
// Steps are per frame and scaled by `delta`; times are milliseconds of the
// game's clock.
#include <cstdint>
#include <memory>

#include "effects/EffectList.h"
#include "gui/Dim.h"

class TCaption;
using TCaptionPtr = std::shared_ptr<TCaption>;
using TCaptionList = TEffectList<TCaption>;

class TCaption {
 public:
  virtual ~TCaption() = default;

  virtual void draw() {}
  // Steps alpha toward its target; true when this step arrived there (not
  // when it stood there already).
  virtual bool _updateAlpha();
  virtual void _updateScale();
  virtual void _updatePercent();
  virtual void _updateRotation();
  virtual void _updatePosition();
  // Every step; leaves the list when alpha arrives at its target.
  virtual void update();
  // Leaves its list.
  virtual void destroy();
  // The pause screen lasted `ms`: the caption's clock times move on by it.
  virtual void shiftClock(int64_t ms) {}

  TCaptionList* list = nullptr;
  float x = 0, y = 0;
  float a = 1, da = 0, aSpeed = 0.05f;
  float sx = 1, dsx = 0, sxSpeed = 0.05f;
  float sy = 1, dsy = 0, sySpeed = 0.05f;
  float r = 0, rSpeed = 0.05f;
  float p = 0, dp = 0, pSpeed = 0.01f;
  float ax = 0, ay = 0;
  TRGB rgb;
  // The caption picture slot it shows (captionImages), or -1.
  int slot = -1;
};

// Moves `value` toward `target` by `speed` x delta, stopping on the target;
// true when this step arrived there.
bool stepToward(float& value, float target, float speed);
