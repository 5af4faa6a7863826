/*
 * Moves, draws, fades and creates the drive counter's sparks, all kept in the run's rotParts()
 * list. Each update advances the orbit angle and the spin by delta and places the spark on its
 * ellipse around the centre. Until clock time t it raises alpha toward da; after that it lowers
 * alpha and removes the spark once alpha reaches 0. eraseOne brings one spark's t forward to now,
 * and addNew picks a random orbit, colour and lifetime.
 */
#include "effects/RotPart.h"

#include <algorithm>
#include <cmath>

#include "core/Timing.h"
#include "effects/Particles.h"
#include "effects/RotParts.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
int64_t now() { return gameClock().millisecs(); }
}  // namespace

void TRotPart::update() {
  r += rSpeed * delta;
  cr += rotSpeed * delta;
  x = kCentreX + w * std::cos(r * kDegrees);
  y = kCentreY + h * std::sin(r * kDegrees);
  // Fading in: alpha climbs 0.02 per frame unit, capped at da.
  if (now() <= t) {
    a = std::min(da, a + 0.02f * delta);
    return;
  }
  a -= 0.01f * delta;
  if (a <= 0) {
    a = 0;
    // Removal goes through `list`; while it is null the spark stays in place with alpha 0.
    if (list) list->remove(this);
  }
}

void TRotPart::draw(float alpha) const {
  const auto& images = particles().images;
  // A picture number outside the table, or an empty slot, draws nothing.
  if (n < 0 || n >= static_cast<int>(images.size()) || !images[static_cast<size_t>(n)]) return;
  const Image& spark = *images[static_cast<size_t>(n)];
  Graphics& g = graphics();
  g.setScale(0.7f, 0.7f);
  g.setRotation(cr);
  g.setColor(rgb.r, rgb.g, rgb.b);
  g.setBlend(BlendMode::Alpha);
  // Two passes of the same picture: a normal alpha pass at half strength, then a light-blended
  // pass at 0.3 that brightens it.
  g.setAlpha(a * 0.5f * alpha);
  g.drawImage(spark, x, y);
  g.setBlend(BlendMode::Light);
  g.setAlpha(a * 0.3f * alpha);
  g.drawImage(spark, x, y);
}

void TRotPart::updateAll() {
  rotParts().list.forEach([](TRotPart& spark) { spark.update(); });
}

void TRotPart::drawAll(float alpha) {
  rotParts().list.forEach([alpha](const TRotPart& spark) { spark.draw(alpha); });
  graphics().resetState();
}

void TRotPart::eraseOne() {
  const int64_t time = now();
  bool done = false;
  rotParts().list.forEach([&](TRotPart& spark) {
    // Sparks whose t has already passed are fading; the first one in list order that is not yet
    // fading gets t set to now and fades from its next update.
    if (done || spark.t < time) return;
    spark.t = time;
    done = true;
  });
}

TRotPartPtr TRotPart::addNew() {
  Random& random = gameRandom();
  auto spark = std::make_shared<TRotPart>();
  spark->r = static_cast<float>(random.rand(0, 360));
  // The two radii keep the ratio 25:37; a v of 2 gives radii of 50 and 74, and a v of 0 puts the
  // spark on the centre.
  const float v = static_cast<float>(random.rnd(-2, 2));
  spark->w = 25 * v;
  spark->h = 37 * v;
  // One sign is used for both the orbit and the spin, so a spark turns the same way it travels.
  const float direction = random.rand(0, 1) ? 1.0f : -1.0f;
  spark->rSpeed = direction * static_cast<float>(random.rnd(1, 3));
  spark->rotSpeed = direction * static_cast<float>(random.rnd(2, 6));
  spark->amber = random.rand(0, 1);
  spark->rgb = spark->amber ? TRGB{200, 100, 0} : TRGB{255, 255, 255};
  spark->a = 0;
  spark->da = 1;
  // The spark fades in for 500 to 1500 ms before it starts to fade out.
  spark->t = now() + random.rand(500, 1500);
  spark->x = kCentreX + spark->w * std::cos(spark->r * kDegrees);
  spark->y = kCentreY + spark->h * std::sin(spark->r * kDegrees);
  rotParts().list.add(spark);
  return spark;
}
