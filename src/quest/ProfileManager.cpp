#include "quest/ProfileManager.h"

#include "core/RunSlot.h"

TProfileManager& profileManager() { return runObject<TProfileManager>("profile manager"); }

TProfile* currentProfile() {
  TProfileManager* manager = RunSlot<TProfileManager>::get();
  return manager ? manager->profile.get() : nullptr;
}
