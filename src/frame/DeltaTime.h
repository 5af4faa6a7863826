#pragma once
#include <cstdint>

// Frame timing: how long the last frame took, in units of one nominal frame.
class TDeltaTime {
 public:
  static TDeltaTime* Create(float fps);
  explicit TDeltaTime(float fps) { SetFPS(fps); }

  void SetFPS(float fps);
  // Reads the clock: the time since the previous Update, and the frame counter.
  void Update();
  float CurrDelta() const { return static_cast<float>(ElapsedTime) / dDelta; }
  int FPS() const { return static_cast<int>(CurrFps); }
  void Destroy() {}

  int64_t OldTime = 0;
  int64_t ElapsedTime = 0;
  float dFps = 60;
  float dDelta = 1000.0f / 60;
  int64_t CurrFps = 0;
  int64_t FPSCounter = 0;
  int64_t CurrTime = 0;
  int64_t CheckTime = 0;
};
