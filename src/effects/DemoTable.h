#pragma once
// A stand-in card table for the effects demo: a long drive in progress, a
// multiplier that the drive trail raises, the 5x and 7x notices, and nothing
// else (no deck, no undo history). While the demo updates its effects it
// serves the table's run slot in place of the real table, which is not in
// play meanwhile.
#include "effects/EffectTable.h"

class TDemoTable : public TEffectTable {
 public:
  int driveN() const override { return drive; }
  float driveMN() const override { return multiplier; }
  void setDriveMN(float value) override { multiplier = value; }
  int longestDrive() const override { return longest; }
  void setLongestDrive(int value) override { longest = value; }
  bool ownsItem(const std::string& pwrId) const override { return false; }
  float bestMultiplier() const override { return best; }
  void setBestMultiplier(float value) override { best = value; }
  void addDeckCard() override {}
  void playSound(const std::string& name) override {}
  void create5MultiplierEffect() override;
  void create7MultiplierEffect() override;
  TDim getComboDim() const override;
  void clearUndoList() override {}

  int drive = 14;
  float multiplier = 1;
  float best = 1;
  int longest = 0;
};

// Serves `table` from the table's run slot while it lives; the slot is left
// as it was found.
class TTableStandIn {
 public:
  explicit TTableStandIn(TEffectTable& table);
  ~TTableStandIn();
  TTableStandIn(const TTableStandIn&) = delete;
  TTableStandIn& operator=(const TTableStandIn&) = delete;

 private:
  TEffectTable* previous_ = nullptr;
};
