#include "quest/ProfileManager.h"

#include "app/RunObjects.h"

TProfile* currentProfile() {
  TProfileManager* manager = objects().profileManager.get();
  return manager ? manager->profile.get() : nullptr;
}
