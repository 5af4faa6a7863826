/*
 * Shows the stage objectives panel, after saving the current profile's magic cards as the stage's
 * cards.
 */
#include "quest/ShowObjectives.h"

#include "quest/Profile.h"
#include "quest/ProfileManager.h"

void TShowObjectives::mainloop(TEkran* screen) {
  prepareOver(screen);
  run();
}

void TShowObjectives::prepareOver(TEkran* screen) {
  if (TProfile* p = currentProfile()) p->stageCards = p->magicCards;
  prepare(screen);
}
