/*
 * Holds the drive sparks for the run; on resume each spark's fade time moves later by the pause's
 * length.
 */
#include "effects/RotParts.h"

#include "core/RunSlot.h"

TRotParts& rotParts() { return runObject<TRotParts>("drive sparks"); }

void pauseRotParts() { rotParts().pauseClock.pause(); }

void resumeRotParts() {
  const int64_t shift = rotParts().pauseClock.resume();
  if (shift != 0) rotParts().list.forEach([shift](TRotPart& spark) { spark.t += shift; });
}
