#pragma once
// The stage's objectives with the ones just reached crossed out, and a
// cheer when every one is met.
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

 protected:
  void _onWait() override;
  float _crossed(size_t i) const override;
};
