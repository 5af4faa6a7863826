#pragma once
// The card table as the effects see it. A few effects act on the level in
// play and its player: a drive trail reads the drive and, when its last
// emitter ends, raises the drive multiplier (or turns a bonus deck card); the
// hammer-found and ice-cleared captions empty the undo history. The table
// implements this and serves it from its run slot; with no table in the run
// (the menus, the tools) those effects leave any level alone.
#include <string>

#include "core/RunSlot.h"
#include "gui/Dim.h"

class TEffectTable {
 public:
  virtual ~TEffectTable() = default;

  // --- the level in play
  // The drive in progress: cards played in a row since the last deck turn.
  virtual int driveN() const = 0;
  // The drive multiplier (1.0 and up).
  virtual float driveMN() const = 0;
  virtual void setDriveMN(float value) = 0;
  virtual int longestDrive() const = 0;
  virtual void setLongestDrive(int value) = 0;

  // --- its player
  // The player owns the shop item with that power id ("COMBO-5-CARDS", "MAX-MULTI-7").
  virtual bool ownsItem(const std::string& pwrId) const = 0;
  // The best multiplier the player ever had.
  virtual float bestMultiplier() const = 0;
  virtual void setBestMultiplier(float value) = 0;

  // --- what the table does
  // Turns a bonus card from the deck.
  virtual void addDeckCard() = 0;
  virtual void playSound(const std::string& name) = 0;
  // The multiplier has reached 5 (or 7): its notices and bursting balls.
  virtual void create5MultiplierEffect() = 0;
  virtual void create7MultiplierEffect() = 0;
  // Where the combo display stands (its x and y are the streams' end).
  virtual TDim getComboDim() const = 0;
  // Forgets every undo record: what just happened cannot be taken back.
  virtual void clearUndoList() = 0;
};

// The table of the run, or nothing.
inline TEffectTable* effectTable() { return RunSlot<TEffectTable>::get(); }
