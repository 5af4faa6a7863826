#include "quest/ShowObjectives.h"

#include "quest/Profile.h"
#include "quest/ProfileManager.h"

void TShowObjectives::mainloop(TEkran* screen) {
  // The stage begins here: the magic cards held now are what a lost stage
  // gives back.
  if (TProfile* p = currentProfile()) p->stageCards = p->magicCards;
  _prepare(screen);
  run(screen);
}
