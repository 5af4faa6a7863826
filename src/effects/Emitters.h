#pragma once
// The emitters' state for the whole run: the default emitter list, where
// every emitter in use lives, the emitter being updated and the pause.
#include "effects/Emitter.h"
#include "effects/PauseClock.h"

class TEmitters {
 public:
  TEmitterList emitterList;
  // The emitter whose update is running (nothing between walks).
  TEmitter* currentEmitter = nullptr;
  TPauseClock pauseClock;
};

// The emitter state of the run.
TEmitters& emitters();
// The default emitter list.
TEmitterList& emitterList();
