/*
 * Stage levels are dealt from the file list by number. Availability is decided by checking that
 * every stage in a condition list has been passed by the player.
 */
#include "quest/Stage.h"

#include <algorithm>

#include "quest/Profile.h"

void TStage::reset() {
  per = 0;
  dPer = 0;
  unP = 0;
  dUnP = 1;
  alreadyUnlocked = 0;
}

TLevelPtr TStage::_load(int n, int magic, int swords) const {
  // Both public loaders go through here: n = 0, or n past the end of the list, gives nothing
  // before the list is indexed.
  if (n < 1 || n > levelCount()) return nullptr;
  return loadLevelFile(levelsUrls[static_cast<size_t>(n - 1)], 1, magic, swords);
}

TLevelPtr TStage::getLevel(int n) const { return _load(n, 1, 1); }

TLevelPtr TStage::getLevelForFreePlay(int n) const { return _load(n, 0, 0); }

namespace {
// Null entries (ids that name no stage) count as passed, and an empty list gives true.
bool allPassed(const std::vector<TStage*>& stages, const TProfile& player) {
  return std::all_of(stages.begin(), stages.end(),
                     [&](const TStage* stage) { return !stage || player.isStagePassed(stage->id); });
}
}  // namespace

bool TStage::isAvailableFor(const TProfile& player) const { return allPassed(unlockConditions, player); }

bool TStage::specConditionsPassedBy(const TProfile& player) const { return allPassed(specStageConditions, player); }
