/*
 * Emitters are timed points that spawn sparkles of their kind at a set interval, kept in an effect
 * list that updateEmitters walks once a frame. An emitter does nothing before its start time.
 * After that, the first update past waitTime emits and sets the next waitTime, and the first
 * update past its end removes it. When a drive trail's emitter that carries a drive ends, it
 * raises the drive multiplier on the table from effectTable() and starts two multiplier streams.
 * Without such a table, destroy1 changes nothing and no streams are started. pauseAll and
 * resumeAll shift the timing of the default list only.
 */
#include "effects/Emitter.h"

#include "effects/EffectTable.h"
#include "effects/Emitters.h"
#include "effects/ParticleEffects.h"
#include "effects/Trails.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

int64_t now() { return gameClock().millisecs(); }

// A null list means the run's default emitter list.
TEmitterList& orDefault(TEmitterList* list) { return list ? *list : emitterList(); }

// Within k of v on one axis, in whole pixels.
float near(float v, int k) { return static_cast<float>(static_cast<int>(v + static_cast<float>(gameRandom().rand(-k, k)))); }

// The integer part of a multiplier, as the bulbs count it.
int whole(float value) { return static_cast<int>(value); }

}  // namespace

void TEmitter::pauseAll() { emitters().pauseClock.pause(); }

void TEmitter::resumeAll() {
  // Only the start and end times move. waitTime stays in the past, so each emitter emits at its
  // first update after the pause.
  const int64_t shift = emitters().pauseClock.resume();
  if (shift == 0) return;
  emitterList().forEach([shift](TEmitter& e) {
    e.startTime += shift;
    e.endTime += shift;
  });
}

void TEmitter::update() {
  const int64_t time = now();
  if (time < startTime) return;
  // waitTime is counted from the current time, so a late frame gives one emission, never a
  // backlog.
  if (time > waitTime) {
    waitTime = time + inter;
    generate();
  }
  // An emitter can emit and end in the same update.
  if (time > endTime) destroy();
}

void TEmitter::generate() {
  switch (typ) {
    case kDriveTrail:
      for (int i = 0; i < 2; ++i) createSparkleBurst(TSparkle::Cyan, near(x, 5), near(y, 5));
      createSparkleBurst(TSparkle::SmallWhite, near(x, 5), near(y, 5));
      break;
    case kUpperMultiplierStream:
    case kLowerMultiplierStream: {
      const TSparkle colour = typ == kUpperMultiplierStream ? TSparkle::Orange : TSparkle::Red;
      // The sparkle size scales with pom, so a stream's sparkles shrink as pom falls toward 0.
      for (int i = 0; i < 2; ++i) createSparkleBurst(colour, near(x, 2), near(y, 2), 4 * pom);
      createSparkleBurst(TSparkle::White, near(x, 1), near(y, 1), 2 * pom);
      break;
    }
    case kCannonTrail:
      for (int i = 0; i < 2; ++i)
        createFireSpark(near(x, 2), near(y, 3), near(x, 3), near(y, 0) + static_cast<float>(gameRandom().rand(35, 65)));
      break;
    default:
      break;
  }
}

void TEmitter::destroy() {
  // Only an emitter still in its list ends: a drive is rewarded once.
  if (!list) return;
  // The reward comes before the streams. The streams need a table for the combo display's
  // position, so without one neither happens.
  if (typ == kDriveTrail && driveN != 0) {
    destroy1();
    if (const TEffectTable* table = effectTable()) {
      const TDim combo = table->getComboDim();
      createMultiplierStream(kUpperMultiplierStream, kMultiplierDisplayX, kMultiplierDisplayY, combo.x, combo.y);
      createMultiplierStream(kLowerMultiplierStream, kMultiplierDisplayX, kMultiplierDisplayY, combo.x, combo.y);
    }
  }
  // The reward may have emptied the list already (a level that ends with it).
  if (list) list->remove(this);
}

// Snaps up only values less than 0.05 below a tenth. For example, 1.27 becomes 1.3 (1.25 < 1.27 <
// 1.3), while 1.22, exact tenths and anything below 1.05 or at 3.0 and up come back unchanged.
float TEmitter::CheckValue(float driveMN) {
  for (int tenths = 11; tenths <= 30; ++tenths) {
    const float v = static_cast<float>(tenths) / 10.0f;
    if (v - 0.05f < driveMN && driveMN < v) return v;
  }
  return driveMN;
}

int getMaxDriveMultiplier(const TEffectTable& table) { return table.ownsItem("MAX-MULTI-7") ? 7 : 5; }

float raisedDriveMultiplier(float old, int earned, int maximum) {
  // Both the old value and the sum are snapped. For example, old 1.0 with earned 3 gives 1.3; old
  // 2.8 with earned 3 gives 3.1, which becomes the maximum.
  const float value = TEmitter::CheckValue(TEmitter::CheckValue(old) + static_cast<float>(earned) / 10.0f);
  return value >= 3.0f ? static_cast<float>(maximum) : value;
}

void TEmitter::destroy1() {
  TEffectTable* table = effectTable();
  if (!table) return;
  const float old = table->driveMN();
  // A drive of 8 cards earns 3 tenths, or 4 with "COMBO-5-CARDS".
  const int earned = driveN - (table->ownsItem("COMBO-5-CARDS") ? 4 : 5);
  const int maximum = getMaxDriveMultiplier(*table);
  const float value = raisedDriveMultiplier(old, earned, maximum);
  table->setDriveMN(value);
  if (value > table->bestMultiplier()) table->setBestMultiplier(value);
  // whole(value) can equal the maximum only on the jump from 3.0 or more, since every other value
  // stays below 3. So the sound and effect play only when the maximum is first reached; any other
  // growth, and any result not above old (including staying at the maximum), turns a deck card.
  if (value <= old) {
    table->addDeckCard();
  } else if (whole(value) == maximum && maximum == 5) {
    table->playSound("multi");
    table->create5MultiplierEffect();
  } else if (whole(value) == maximum && maximum == 7) {
    table->playSound("multi");
    table->create7MultiplierEffect();
  } else {
    table->addDeckCard();
  }
}

// All times are counted from the current time. waitTime stays 0, so the first update after the
// start emits at once. driveN stays 0 here.
TEmitterPtr createEmitter(int kind, float x, float y, int delay, int interval, int duration, TRGB rgb,
                          TEmitterList* list) {
  auto e = std::make_shared<TEmitter>();
  const int64_t time = now();
  e->typ = kind;
  e->x = x;
  e->y = y;
  e->startTime = time + delay;
  e->inter = interval;
  e->endTime = time + delay + duration;
  e->rgb = rgb;
  orDefault(list).add(e);
  return e;
}

void updateEmitters(TEmitterList* list) {
  TEmitters& state = emitters();
  // currentEmitter points at each emitter only during its own update and is null before and after
  // the walk.
  state.currentEmitter = nullptr;
  orDefault(list).forEach([&state](TEmitter& e) {
    state.currentEmitter = &e;
    e.update();
  });
  state.currentEmitter = nullptr;
}
