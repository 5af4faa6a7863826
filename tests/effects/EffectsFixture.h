#pragma once
// The effect lists of a run without booting one, a stepped clock that moves
// only when a test says so, frames of exactly 1/60 s, and a card table that
// records what the effects ask of it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/RunSlot.h"
#include "core/Timing.h"
#include "effects/Captions.h"
#include "effects/EffectTable.h"
#include "effects/Emitters.h"
#include "effects/FireWorks.h"
#include "effects/Particles.h"
#include "effects/RotParts.h"
#include "platform/Clock.h"

class FakeTable : public TEffectTable {
 public:
  int driveN() const override { return drive; }
  float driveMN() const override { return multiplier; }
  void setDriveMN(float value) override { multiplier = value; }
  int longestDrive() const override { return longest; }
  void setLongestDrive(int value) override { longest = value; }
  bool ownsItem(const std::string& pwrId) const override { return items.count(pwrId) > 0; }
  float bestMultiplier() const override { return best; }
  void setBestMultiplier(float value) override { best = value; }
  void addDeckCard() override { ++deckCards; }
  void playSound(const std::string& name) override { sounds.push_back(name); }
  void create5MultiplierEffect() override { ++fiveEffects; }
  void create7MultiplierEffect() override { ++sevenEffects; }
  TDim getComboDim() const override { return newDimXY(512, 110); }
  void clearUndoList() override { ++undoClears; }

  int drive = 0;
  float multiplier = 1;
  int longest = 0;
  std::set<std::string> items;
  float best = 1;
  int deckCards = 0;
  std::vector<std::string> sounds;
  int fiveEffects = 0, sevenEffects = 0, undoClears = 0;
};

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gameClock().useSteppedTime(10000);
    delta = 1;
    // A full table of empty picture slots: nothing is drawn, nothing is missing.
    particles->images.assign(49, nullptr);
  }
  void TearDown() override {
    gameClock().useRealTime();
    delta = 1;
  }

  static int64_t now() { return gameClock().millisecs(); }
  static void wait(double ms) { gameClock().advance(ms); }
  // Whole frames of 1/60 s, running `each` after the clock moved in every one.
  template <class Each>
  static void frames(int count, Each each) {
    for (int i = 0; i < count; ++i) {
      wait(1000.0 / 60.0);
      each();
    }
  }

  ScopedRunObject<TParticles> particles;
  ScopedRunObject<TEmitters> emitters;
  ScopedRunObject<TCaptions> captions;
  ScopedRunObject<TFireWorks> fireworks;
  ScopedRunObject<TRotParts> rotParts;
  ScopedRunObject<FakeTable, TEffectTable> table;
};
