/*
 * Measures frame time. Update takes the clock difference since its previous call, and CurrDelta
 * divides it by the nominal frame length, so at 60 fps a 33 ms frame gives a delta of about 2.
 */
#include "frame/DeltaTime.h"

#include "platform/Clock.h"

TDeltaTime* TDeltaTime::Create(float fps) { return new TDeltaTime(fps); }

void TDeltaTime::SetFPS(float fps) {
  dFps = fps;
  dDelta = 1000.0f / fps;
}

void TDeltaTime::Update() {
  CurrTime = gameClock().millisecs();
  ElapsedTime = CurrTime - OldTime;
  OldTime = CurrTime;
  // Once the clock passes the check time, the frames counted in the last second become the FPS and
  // the count restarts.
  if (CurrTime > CheckTime) {
    CheckTime = CurrTime + 1000;
    CurrFps = FPSCounter;
    FPSCounter = 0;
  } else {
    ++FPSCounter;
  }
}
