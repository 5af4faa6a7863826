#pragma once
// Trails: chains of emitters along a curve, each waking a little later than
// the one before, so the sparkles run along the curve.
#include "effects/Emitter.h"

// Where the drive trail ends and the multiplier streams start: the table's
// multiplier display.
inline constexpr float kMultiplierDisplayX = 530, kMultiplierDisplayY = 54;

// The end of a long drive: cyan sparkles running from (x1, y1) to (x2, y2)
// along the curve bent toward (mx, my), one emitter every `step` of the way,
// for longer the longer the table's drive. The last emitter carries the drive
// and rewards it when it ends. Raises the level's longest drive.
void createDriveTrail(float x1, float y1, float x2, float y2, float mx, float my, float step);
// The cannon ball's flight: falling fire sparks along the same kind of curve.
void createCannonTrail(float x1, float y1, float x2, float y2, float mx, float my, float step);
// A multiplier stream from (x1, y1) to (x2, y2), swinging above the straight
// way (kind 2, orange) or below it (kind 3, red) and thinning out toward its end.
void createMultiplierStream(int kind, float x1, float y1, float x2, float y2);
