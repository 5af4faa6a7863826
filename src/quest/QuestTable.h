#pragma once
// The card table as the quest steps see it: it takes the level the player is
// to play and tells how the level in hand stands. The table screen serves this from its run slot; until a table is
// there, a quest step keeps its level in the profile only.
#include "cards/Level.h"
#include "core/RunSlot.h"

class TQuestTable {
 public:
  virtual ~TQuestTable() = default;
  // Never called with no level.
  virtual void setLevel(const TLevelPtr& level) = 0;
  // The table is in play (state "NORMAL"), not dealing, shooting or ending.
  virtual bool playing() const = 0;
  // Cards still lying on the table.
  virtual int cardsLeft() const = 0;
  // Ends the celebration salvos and the balls dropping into the sea.
  virtual void clearSalvos() = 0;
  // The level handed over next opens with the stage's objectives, as a
  // stage's first level does (a resumed voyage).
  virtual void showObjectivesFirst() = 0;
};

inline TQuestTable* questTable() { return RunSlot<TQuestTable>::get(); }
