/*
 * Serves the run's single emitter state and its default list.
 */
#include "effects/Emitters.h"

#include "core/RunSlot.h"

TEmitters& emitters() { return runObject<TEmitters>("emitters"); }
TEmitterList& emitterList() { return emitters().emitterList; }
