#pragma once
// The players' profiles and the current one. Every part of the game reaches
// the current player through `profile`; none is selected at start.
#include <memory>
#include <vector>

#include "cards/LevelPlayer.h"
#include "quest/Profile.h"

class TProfileManager : public TLevelPlayers {
 public:
  TLevelPlayer* currentLevelPlayer() override { return profile.get(); }

  TProfilePtr profile;                // the current profile, or none
  std::vector<TProfilePtr> profiles;  // in the list file's order
};

// The profile manager of the run.
TProfileManager& profileManager();
// The current player's profile, or nothing when no profile is selected (or
// the game is not booted, as in tools and fuzzers).
TProfile* currentProfile();
