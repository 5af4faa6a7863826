#pragma once
// The order in which the loading screen sets up every screen and catalogue.
#include <vector>

#include "screens/LoadingScreen.h"

// Every set-up step of the five loading parts, for the run's objects.
std::vector<TLoadingStep> loadingOrder();
