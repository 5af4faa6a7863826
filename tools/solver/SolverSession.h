#pragma once
// The few run objects the solver needs, without a window or a run: the
// settings (for the card set), the card catalogue, the chart's stops and the
// level manager with the shipped stages, read from the game folder that is
// the working directory.
#include "cards/CardCatalogue.h"
#include "core/RunSlot.h"
#include "quest/LevelManager.h"
#include "quest/MapStages.h"
#include "resources/Settings.h"
#include "screens/Options.h"

class TSolverSession {
 public:
  TSolverSession();
  TLevelManager& stages() { return *levels_; }

 private:
  ScopedRunObject<TSettings> settings_;
  ScopedRunObject<TCardCatalogue> catalogue_;
  ScopedRunObject<TOptions> options_;
  ScopedRunObject<TMapStages> stops_;
  ScopedRunObject<TLevelManager> levels_;
};
