#pragma once
// A point that, for a given time, spawns particles of a fixed kind at a fixed
// interval: the trails of long drives, of the cannon ball and of the
// multiplier streams. Dormant until its start time, it emits at most once a
// frame while alive and leaves its list at the first update after its end.
//
// The last emitter of a drive trail carries the drive's length; when it ends,
// the drive is rewarded on the table (destroy1) and two multiplier streams
// run from the multiplier display to the combo display.
#include <cstdint>
#include <memory>

#include "effects/EffectList.h"
#include "gui/Dim.h"

class TEmitter;
class TEffectTable;
using TEmitterPtr = std::shared_ptr<TEmitter>;
using TEmitterList = TEffectList<TEmitter>;

class TEmitter {
 public:
  // Emitter kinds (typ): what one emission makes.
  static constexpr int kDriveTrail = 1;             // cyan and white sparkles
  static constexpr int kUpperMultiplierStream = 2;  // orange and white
  static constexpr int kLowerMultiplierStream = 3;  // red and white
  static constexpr int kCannonTrail = 500;          // falling fire sparks

  // The pause screen: emitters of the default list keep their start and end
  // relative to the game's time (the next emission is not moved).
  static void pauseAll();
  static void resumeAll();

  void update();
  // One emission of the emitter's kind at its point.
  void generate();
  // Leaves its list; the last emitter of a drive trail first rewards the drive.
  void destroy();
  // The drive multiplier snapped to the tenths from 1.1 to 3.0 when it lies
  // just below one of them (less than 0.05 away).
  static float CheckValue(float driveMN);
  // Raises the table's drive multiplier by this emitter's drive, or turns a
  // bonus deck card when it did not grow or has not reached the maximum.
  void destroy1();

  float x = 0, y = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t waitTime = 0;  // the next emission comes at the first update after it
  int inter = 0;         // emission interval, milliseconds
  TEmitterList* list = nullptr;
  int typ = 0;
  int driveN = 0;  // the drive the emitter rewards when it ends; 0 for all but a trail's last
  TRGB rgb;        // given at creation; no kind reads it
  float pom = 1;   // size of a multiplier stream's sparkles: 1 at its start, 0 at its end
};

// The multiplier the player can reach: 7 with "MAX-MULTI-7", else 5.
int getMaxDriveMultiplier(const TEffectTable& table);

// The multiplier after a drive that earned `earned` tenths (its length less
// the trail's threshold) lands on `old`: snapped to its tenth, and the
// maximum at once from 3.0 on.
float raisedDriveMultiplier(float old, int earned, int maximum);

// An emitter of kind `kind` at (x, y), alive from `delay` ms from now for
// `duration` ms, emitting every `interval` ms, appended to `list` (the
// default emitter list when none).
TEmitterPtr createEmitter(int kind, float x, float y, int delay, int interval, int duration, TRGB rgb = {},
                          TEmitterList* list = nullptr);
// Updates every emitter of the list (the default list when none), in order,
// each as the current emitter.
void updateEmitters(TEmitterList* list = nullptr);
