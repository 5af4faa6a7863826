#pragma once
// The card table as the quest steps see it: it takes the level the player is
// to play. The table screen serves this from its run slot; until a table is
// there, a quest step keeps its level in the profile only.
#include "cards/Level.h"
#include "core/RunSlot.h"

class TQuestTable {
 public:
  virtual ~TQuestTable() = default;
  // Never called with no level.
  virtual void setLevel(const TLevelPtr& level) = 0;
};

inline TQuestTable* questTable() { return RunSlot<TQuestTable>::get(); }
