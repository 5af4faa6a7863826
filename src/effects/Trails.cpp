#include "effects/Trails.h"

#include <algorithm>
#include <cmath>

#include "effects/EffectTable.h"
#include "effects/Particle.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Emitters of `kind` along the curve, eased (fast at first, slowing toward
// the end), each alive longer the longer the table's drive.
void trail(int kind, float x1, float y1, float x2, float y2, float mx, float my, float step, int delayPerUnit,
           int durationPerUnit) {
  TEffectTable* table = effectTable();
  const int drive = table ? table->driveN() : 0;
  const float k = static_cast<float>(drive) / 30.0f;
  // A step that would never reach the end makes one emitter at the start.
  if (!(step > 0)) step = 1;
  TEmitterPtr last;
  // Counted steps: a sum of steps would drift and add an emitter at the end.
  for (int i = 0; static_cast<float>(i) * step < 1; ++i) {
    const float t = static_cast<float>(i) * step;
    const float s = std::sin(90.0f * t * kDegrees);
    last = createEmitter(kind, bezierPoint(x1, mx, x2, s), bezierPoint(y1, my, y2, s),
                         static_cast<int>(t * static_cast<float>(delayPerUnit)), 1,
                         static_cast<int>(static_cast<float>(durationPerUnit) * k));
  }
  if (!table) return;
  if (last) last->driveN = drive;
  table->setLongestDrive(std::max(table->longestDrive(), drive));
}

}  // namespace

void createDriveTrail(float x1, float y1, float x2, float y2, float mx, float my, float step) {
  trail(TEmitter::kDriveTrail, x1, y1, x2, y2, mx, my, step, 1000, 300);
}

void createCannonTrail(float x1, float y1, float x2, float y2, float mx, float my, float step) {
  trail(TEmitter::kCannonTrail, x1, y1, x2, y2, mx, my, step, 800, 200);
}

void createMultiplierStream(int kind, float x1, float y1, float x2, float y2) {
  const float amplitude = kind == TEmitter::kLowerMultiplierStream ? -30.0f : 30.0f;
  createEmitter(kind, x1, y1, 0, 50, 0)->pom = 1;
  float t = 0;
  for (int i = 1; t < 1; ++i) {
    t = std::min(static_cast<float>(i) * 0.025f, 1.0f);
    const float x = x1 + (x2 - x1) * t;
    const float y = y2 + amplitude * std::sin(360.0f * t * kDegrees) + std::fabs(y2 - y1) * (1 - t);
    createEmitter(kind, x, y, static_cast<int>(400 * t), 50, static_cast<int>(400 * std::sin(90.0f * t * kDegrees)))
        ->pom = 1 - t;
  }
}
