#pragma once
// Figures a player reads, cut the way a player counts. Game figures are kept in
// binary floats, where 1.3 is stored as 1.2999999523...: truncating that gives
// "1.2", and 1000 x 1.3 gives 1299. These helpers truncate toward zero as the
// rules say, but first absorb the float's own rounding noise (a few millionths
// of the value), so the obvious decimal result comes out.
#include <string>

// The whole part of `value`, truncated toward zero; 1000 x 1.3f gives 1300.
// Not-a-number gives 0 and values beyond +-1e9 are bounded there.
int wholePart(double value);
// `value` truncated toward zero to `places` decimals (0 to 6): 1.57 gives 1.5,
// 1.3f gives 1.3.
double truncatedTo(double value, int places);
// The same as text with exactly `places` decimals: 1.3f gives "1.3", 2 gives "2.0".
std::string truncatedText(double value, int places);
