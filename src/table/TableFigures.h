#pragma once
// Figures the player reads, computed as the player would on paper: the
// multiplier is kept in tenths (a float such as 1.3 is 1.2999999 inside), so
// it is rounded to its tenth before it is written or multiplied.
#include <string>

// "1.3" for 1.3 (and for 1.2999999): the whole part, a point, the tenth.
std::string formatMultiplier(float multiplier);
// Points times the multiplier, in whole points: 1000 x 1.3 = 1300.
int multipliedScore(int points, float multiplier);
