#pragma once
// The stage's objectives, shown over the table as its first level begins.
#include "quest/ObjectivesPanel.h"

class TShowObjectives : public TObjectivesPanel {
 public:
  TShowObjectives() { id = "Show Objectives"; }
  // Shows the current stage's objectives over `screen`.
  void mainloop(TEkran* screen);
  // The stage begins: the panel is prepared, and the magic cards held now
  // are what a lost stage gives back.
  void prepareOver(TEkran* screen);
};
