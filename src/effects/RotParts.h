#pragma once
// The drive counter's sparks for the whole run, and their pause.
#include "effects/PauseClock.h"
#include "effects/RotPart.h"

class TRotParts {
 public:
  TRotPartList list;
  TPauseClock pauseClock;
};

// The drive sparks of the run.
TRotParts& rotParts();

// The pause screen: sparks keep their timing across it.
void pauseRotParts();
void resumeRotParts();
