#pragma once
// The players' profiles and the current one. Every part of the game reaches
// the current player through `profile`; none is selected at start.
#include <memory>
#include <vector>

#include "app/Ekran.h"
#include "quest/Profile.h"

class TProfileManager : public TEkran {
 public:
  TProfileManager() { id = "ProfileManager"; }

  TProfilePtr profile;                // the current profile, or none
  std::vector<TProfilePtr> profiles;  // in the list file's order
};

// The current player's profile, or nothing when no profile is selected (or
// the game is not booted, as in tools and fuzzers).
TProfile* currentProfile();
