#pragma once
// One coin of the coin fireworks that burst from an exploding cannon ball on
// the card table: it flies, falls and spins, trailing gold sparkles, and
// after a second or two fades out and leaves the firework list.
#include <cstdint>
#include <memory>

#include "effects/EffectList.h"
#include "gui/Dim.h"

class TFireWork;
using TFireWorkPtr = std::shared_ptr<TFireWork>;
using TFireWorkList = TEffectList<TFireWork>;

class TFireWork {
 public:
  // Ends every coin (the table is left).
  static void clearMe();
  static void updateAll();
  static void drawAll();

  void draw() const;
  void update();
  void destroy();

  int64_t time = 0;  // the coin starts to fade after this clock time
  float x = 0, y = 0;
  float ax = 0, ay = 0;
  float ady = 0;  // gravity, added to ay each frame
  float adx = 0;
  float a = 1;
  int n = 0;  // coin picture
  float rot = 0;
  float sh = 0;  // shadow offset, drifting away as the coin rises toward the viewer
  int64_t partTime = 0;  // the next sparkle
  TFireWorkList* list = nullptr;
};

// A coin at (x, y) flying off at (ax, ay) per frame. The colour is the
// burst's and does not change the coin.
TFireWorkPtr createFireWork(float x, float y, float ax, float ay, TRGB rgb);
// Twelve coins flying out from around (x, y), 30 degrees apart.
void createFireWorkBurst(float x, float y);
