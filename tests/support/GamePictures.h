#pragma once
// Reading the generated pictures back from the game folder in a test.
#include <string>

#include "platform/Pixels.h"

// The picture at a path relative to the game folder, decoded; a missing or
// unreadable picture fails the test and gives empty pixels.
Pixels loadGamePicture(const std::string& relative);
