#pragma once
// The sparks that orbit the drive counter of the card table while a drive
// runs: each circles the counter on an ellipse of its own, spinning, fades in,
// and after its lifetime fades out and leaves the list.
#include <cstdint>
#include <memory>

#include "effects/EffectList.h"
#include "gui/Dim.h"

class TRotPart;
using TRotPartPtr = std::shared_ptr<TRotPart>;
using TRotPartList = TEffectList<TRotPart>;

class TRotPart {
 public:
  // The centre of the orbits: the drive counter's green light.
  static constexpr float kCentreX = 530, kCentreY = 54;
  // The particle picture of a spark.
  static constexpr int kSparkPicture = 48;

  void update();
  // At the table's opacity `alpha`.
  void draw(float alpha) const;

  static void updateAll();
  static void drawAll(float alpha);
  // The oldest spark that is not fading yet starts to fade.
  static void eraseOne();
  // A new spark on a random orbit, white or amber.
  static TRotPartPtr addNew();

  float x = 0, y = 0;
  float r = 0;  // orbit angle, degrees
  float rSpeed = 0, rotSpeed = 0;
  float w = 0, h = 0;  // orbit radii
  float a = 0, da = 1;
  float cr = 0;      // spin
  int64_t t = 0;     // it starts to fade after this clock time
  TRGB rgb;
  int n = kSparkPicture;
  int amber = 0;
  TRotPartList* list = nullptr;
};
