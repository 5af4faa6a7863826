#pragma once
// The card table as the cards on it see it. A card decides on its own when it
// turns face up, but some of what follows belongs to the table: a sword card
// set free becomes a cannon ball, the freed hammer flies off the table, a
// forced card waits for the table to be in play before it turns, and the
// glows depend on the pile's top and on the player's hints. The table serves
// this from its run slot; with no table in the run (tools, the editor, tests
// of a level alone) cards keep to themselves.
#include <memory>

#include "core/RunSlot.h"

class TCard;

class TCardTable {
 public:
  virtual ~TCardTable() = default;
  // A sword card has become free in play: it leaves the card list and becomes
  // a ball. `runCover` is false when a cover check is under way (it runs the
  // table's check again itself).
  virtual void pickSword(const std::shared_ptr<TCard>& card, bool runCover) = 0;
  // The hammer card has been uncovered in play and has left the card list:
  // its flight off the table, its caption and sound.
  virtual void hammerLeaves(const std::shared_ptr<TCard>& card) = 0;
  // The table is in play (state "NORMAL"): forced cards turn only then.
  virtual bool tablePlays() const = 0;
  // The card may go onto the pile now (its hover glow shows only then).
  virtual bool fitsPile(const TCard& card) const = 0;
  // The table waits for the player to aim the cannon.
  virtual bool waitsForShot() const = 0;
  // The hint glow is on: a hint level, or the player owns "HINT".
  virtual bool hintsShown() const = 0;
};

// The table of the run, or nothing.
inline TCardTable* cardTable() { return RunSlot<TCardTable>::get(); }
