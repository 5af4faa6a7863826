#pragma once
// Frame time: every per-frame change of the game is multiplied by `delta`,
// so the game keeps its real-time speed whatever the real frame rate.

// Duration of the last frame in units of 1/60 s (1 at exactly 60 frames a
// second). Written only by the frame's timing (updateDelta).
extern float delta;

// Moves `value` toward `target` by `speed` x delta, stopping exactly on the
// target: no overshoot, no easing.
void approach(float& value, float target, float speed);
