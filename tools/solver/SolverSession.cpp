/*
 * Builds the settings, card catalogue, stage chart and levels, in dependency order.
 */
#include "solver/SolverSession.h"

#include "core/Globals.h"

TSolverSession::TSolverSession() {
  if (language.empty()) language = "en";
  options_->setupCardSet();
  loadCardCatalogue();
  stops_->_setupMapStages();
  levels_->setup(*stops_);
  stops_->_setupMapStages2(*levels_);
}
