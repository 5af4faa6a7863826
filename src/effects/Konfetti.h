#pragma once
// One piece of confetti of a story shot's celebration: it waits for its
// time, then flies, falls, grows and fades, and leaves its shot's list when
// it has faded. Picture 1 of the confetti pictures is white and takes the
// piece's tint; the others keep their own colours.
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/EffectList.h"
#include "platform/Image.h"

class TKonfetti;
using TKonfettiPtr = std::shared_ptr<TKonfetti>;
using TKonfettiList = TEffectList<TKonfetti>;

class TKonfetti {
 public:
  // Draws with `confettiImages`, the story's three confetti pictures.
  void draw(const std::vector<ImagePtr>& confettiImages) const;
  void update();
  // Leaves its shot's list.
  void destroy();

  float x = 0, y = 0;
  float ax = 0, ay = 0;
  float rot = 0, rSpeed = 0;
  float sx = 0, scRot = 0, dscRotSpeed = 0;
  int r = 255, g = 255, b = 255;
  float a = 1, aSpeed = 0.01f;
  float s = 1, sSpeed = 0;
  // listaKonfetti of the shot that holds it.
  TKonfettiList* list = nullptr;
  int64_t time = 0;  // before this clock time it neither moves nor draws
  int n = 0;
};

// The story's confetti pictures, "gfx/particles/storypart-1.png", "-3" and
// "-4", with their handles at their centres.
std::vector<ImagePtr> loadConfettiImages();
// Their paths, for the content check.
std::vector<const char*> confettiImagePaths();
