/*
 * random picks a picture, a spot on the 1024×768 chart and a speed of 0.5–1.5; update moves the
 * cloud by its speed times delta.
 */
#include "screens/Chmura2.h"

#include "core/Timing.h"
#include "platform/Random.h"

TChmura2 TChmura2::random() {
  Random& r = gameRandom();
  TChmura2 cloud;
  cloud.n = r.rand(0, 2);
  cloud.x = static_cast<float>(r.rnd(0, 1024));
  cloud.y = static_cast<float>(r.rnd(0, 768));
  cloud.ax = static_cast<float>(r.rnd(0.5, 1.5));
  return cloud;
}

void TChmura2::update(float width) {
  x += ax * delta;
  y += ay * delta;
  if (x > 1024) x = -width;
}
