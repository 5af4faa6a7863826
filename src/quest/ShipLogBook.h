#pragma once
// The ship's log as the profile sees it: at a stage's end the log may have an
// entry to write, which also moves the calendar on. The ship's log screen
// serves this from its run slot; without it no entry is written and the
// profile moves the calendar itself.
#include "core/RunSlot.h"

class TProfile;

class TShipLogBook {
 public:
  virtual ~TShipLogBook() = default;
  // Shows and writes the end-of-stage entry of the player's stage, if the
  // log has one; whether it did.
  virtual bool writeEndOfStageEntry(TProfile& player) = 0;
  // Writes the entry a new voyage begins with into the player's log, without
  // showing the book; a log without such an entry writes nothing.
  virtual void writeFirstEntry(TProfile& /*player*/) {}
};

inline TShipLogBook* shipLogBook() { return RunSlot<TShipLogBook>::get(); }
