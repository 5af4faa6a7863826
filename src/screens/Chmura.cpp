/*
 * Keeps the title sky's clouds. Each TChmura moves by its speed times delta and approaches opacity
 * da, which drops to 0 once its time passes. updateAll removes faded-out clouds and adds clouds
 * entering from their side until there are kClouds; prepare spreads five over the sky.
 */
#include "screens/Chmura.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Timing.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

void TChmura::update() {
  if (gameClock().millisecs() > time) da = 0;
  approach(a, da, 0.008f);
  x += ax * delta;
  y += ay * delta;
}

void TChmury::createChmura(float f, int n, bool spread) {
  Random& random = gameRandom();
  TChmura cloud;
  cloud.n = std::clamp(n, 0, 2);
  // f scales a 0.2–0.3 speed: f 0 gives a still cloud, and a negative f one moving left.
  cloud.ax = static_cast<float>(random.rnd(0.2, 0.3)) * f;
  const ImagePtr& picture = images[cloud.n];
  const float halfWidth = picture ? static_cast<float>(picture->width()) / 2 : 0;
  if (spread) cloud.x = static_cast<float>(random.rand(0, kScreenWidth));
  else if (f < 0) cloud.x = kScreenWidth + halfWidth;
  else cloud.x = -halfWidth;
  cloud.y = static_cast<float>(random.rand(50, 300));
  cloud.a = 0;
  cloud.da = 1;
  cloud.time = gameClock().millisecs() + random.rand(40, 60) * 1000;
  list.push_back(cloud);
}

void TChmury::updateAll(float f) {
  for (TChmura& cloud : list) cloud.update();
  // Removed only after fading out: a new cloud also has a at 0, but da at 1.
  std::erase_if(list, [](const TChmura& cloud) { return cloud.a == 0 && cloud.da == 0; });
  while (list.size() < kClouds) createChmura(f, gameRandom().rand(0, 2), false);
}

void TChmury::drawAll() const {
  Graphics& g = graphics();
  g.resetState();
  for (const TChmura& cloud : list) {
    if (!images[cloud.n]) continue;
    g.setAlpha(cloud.a * 0.6f);
    g.drawImage(*images[cloud.n], cloud.x, cloud.y);
  }
  g.resetState();
}

void TChmury::prepare() {
  list.clear();
  for (const float f : {0.0f, 1.0f, 2.0f, 0.0f, 1.0f}) createChmura(f, 1, true);
}

void TChmury::shiftTimes(int64_t ms) {
  for (TChmura& cloud : list) cloud.time += ms;
}
