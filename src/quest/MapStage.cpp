/*
 * Resets only the reveal flags; the stop's place, routes and stages, read from file, stay.
 */
#include "quest/MapStage.h"

void TMapStage::reset() {
  alreadyUnlocked = 0;
  unlockMe = 0;
  justPass = 0;
}
