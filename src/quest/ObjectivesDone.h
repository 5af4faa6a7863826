#pragma once
// The stage's objectives with the ones just reached crossed out, and a
// cheer as they show while the table is in play or all but cleared.
#include <string>
#include <vector>

#include "quest/ObjectivesPanel.h"

class TObjectivesDone : public TObjectivesPanel {
 public:
  TObjectivesDone() { id = "Objectives Done"; }
  // `indexes`: the objectives just reached, as the decimal index strings.
  void mainloop(TEkran* screen, const std::vector<std::string>& indexes);
  void prepareOver(TEkran* screen, const std::vector<std::string>& indexes);
  std::vector<std::string> cele;
  // Whether "goal-achieved" sounds as the panel waits: the table is in play
  // or has fewer than 3 cards left.
  static bool cheers();

 protected:
  void _onWait() override;
  float _crossed(size_t i) const override;
};
