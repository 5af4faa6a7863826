#pragma once
// One cannon ball of the title ship's salvo: it waits for its start time,
// leaves the port with a bang and a muzzle flash, flies an arc trailing
// smoke, splashes where it meets the sea and fades out there.
#include <cstdint>
#include <memory>

#include "effects/Particle.h"
#include "platform/Image.h"

class TMMCBall {
 public:
  // Leaves from (x, y), 30 to 40 degrees upward, toward a water line near y 545.
  void boomFrom(float x, float y);
  // Nothing happens before the clock reaches startTime. Flashes, smoke and
  // spray go into `particles`.
  void update(TParticleList& particles);
  void draw(const ImagePtr& ball) const;
  // Faded out after its splash: the salvo lets it go.
  bool finished() const { return alpha == 0 && dAlpha == 0; }
  // The pause screen lasted `ms`: the ball's clock times move on by as much.
  void shiftTimes(int64_t ms);

  int64_t startTime = 0;
  float x = 0, y = 0, ax = 0, ay = 0;
  float alpha = 1, dAlpha = 1;
  float startY = 0;  // the water line
  int byloBoom = 0;
  int64_t partTime = 0;  // when the last smoke puff was made
  int byloFlush = 0;

 private:
  void _muzzleFlash(TParticleList& particles) const;
  // Two sprays of water, one to each side; the splash sound the first time only.
  void _flush(TParticleList& particles);
};

using TMMCBallPtr = std::shared_ptr<TMMCBall>;
