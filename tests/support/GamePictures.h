#pragma once
// Pictures in a test: the generated ones read back from the game folder, and
// what a test measures of a drawn frame.
#include <string>

#include "platform/Pixels.h"

// The picture at a path relative to the game folder, decoded; a missing or
// unreadable picture fails the test and gives empty pixels.
Pixels loadGamePicture(const std::string& relative);

// How bright the rectangle is on average, 0 to 255 (the mean of red, green and blue).
double meanBrightness(const Pixels& p, int x0, int y0, int w, int h);
