/*
 * Runs particles on the game clock. createParticle fills a particle and appends it to a list.
 * updateParticles and drawParticles walk a list with one clock reading per pass. Each update turns
 * the age since birth into a life fraction that drives alpha, scale, rotation and the position on
 * the Bezier path. Pausing and resuming shift the start and birth times of the default list by the
 * paused length.
 */
#include "effects/Particle.h"

#include <algorithm>
#include <string>

#include "effects/Particles.h"
#include "platform/Clock.h"

namespace {

int64_t now() { return gameClock().millisecs(); }

// A null list means the run's default particle list.
TParticleList& orDefault(TParticleList* list) { return list ? *list : particleList(); }

float ramp(float from, float to, float per) { return from + (to - from) * per; }

// Pictures drawn twice, plain and then as light, for a glowing core.
bool glowsTwice(int image) { return image == 32 || image == 33; }

}  // namespace

void TParticle::pauseAll() { particles().pauseClock.pause(); }

void TParticle::resumeAll() {
  const int64_t shift = particles().pauseClock.resume();
  if (shift == 0) return;
  particleList().forEach([shift](TParticle& p) {
    p.startTime += shift;
    // A bornTime of 0 marks an unborn particle and must stay 0, or that particle would count as
    // born.
    if (p.bornTime != 0) p.bornTime += shift;
  });
}

void TParticle::setup() { loadParticleImages(); }

void TParticle::_updateTime(int64_t now) {
  if (bornTime == 0) bornTime = now;
  const int64_t age = now - bornTime;
  // A life of 0 (refused at creation with a warning) is over at once.
  lifePer = lifeTime > 0 ? std::min(1.0f, static_cast<float>(age) / static_cast<float>(lifeTime)) : 1.0f;
  // The fraction is set before removal, and removal needs an age above lifeTime: at an age equal
  // to lifeTime the particle stays for one more update.
  if (age > lifeTime) destroy();
}

void TParticle::_updateAlpha() { a = ramp(startA, da, lifePer); }
void TParticle::_updateScale() { s = ramp(startS, ds, lifePer); }
void TParticle::_updatePosition() { r = ramp(startR, dr, lifePer); }

void TParticle::_updateMove() {
  per = lifePer;
  x = bezierPoint(x1, mx, x2, per);
  y = bezierPoint(y1, my, y2, per);
}

void TParticle::update() { update(now()); }

void TParticle::update(int64_t now) {
  // Before its start time a particle is neither born nor changed.
  if (now < startTime) return;
  _updateTime(now);
  _updateAlpha();
  _updateScale();
  _updateMove();
  _updatePosition();
}

// Shifting only x and y would be undone by the next update, which recomputes them from the path,
// so both ends and the control point move too.
void TParticle::Move(float dx, float dy) {
  x += dx;
  y += dy;
  x1 += dx;
  y1 += dy;
  x2 += dx;
  y2 += dy;
  mx += dx;
  my += dy;
}

void TParticle::draw() const { draw(now(), particles().images); }

void TParticle::draw(int64_t now, const std::vector<ImagePtr>& images) const {
  if (now < startTime || n < 0 || n >= static_cast<int>(images.size())) return;
  const Image* image = images[static_cast<size_t>(n)].get();
  if (!image) return;
  // On the path at the life reached (a particle not updated yet: its start).
  const float px = bezierPoint(x1, mx, x2, per), py = bezierPoint(y1, my, y2, per);
  Graphics& g = graphics();
  g.setRotation(r);
  g.setColor(rgb.r, rgb.g, rgb.b);
  g.setScale(s, s);
  // The two pictures glowsTwice names are drawn first with alpha blending at full alpha, then
  // again as light at half alpha; every other picture is drawn once with its own blend.
  if (glowsTwice(n)) {
    g.setBlend(BlendMode::Alpha);
    g.setAlpha(a);
    g.drawImage(*image, px, py);
    g.setBlend(BlendMode::Light);
    g.setAlpha(a * 0.5f);
  } else {
    g.setBlend(blend);
    g.setAlpha(a);
  }
  g.drawImage(*image, px, py);
}

void TParticle::destroy() {
  if (list) list->remove(this);
}

TParticlePtr createParticle(int image, float x1, float y1, float x2, float y2, float mx, float my, TRGB rgb,
                            float startA, float endA, float startS, float endS, float startR, float endR,
                            BlendMode blend, int delay, int lifeTime, TParticleList* list) {
  if (x1 == 0 && y1 == 0) return nullptr;
  TParticles& state = particles();
  // A bad picture index or a life of 0 or less only warns; the particle is still made and added.
  if (image < 0 || image >= static_cast<int>(state.images.size()))
    state.warnOnce("Particle picture " + std::to_string(image) + " is not in the particle table (" +
                   std::to_string(state.images.size()) + " pictures): such particles are not drawn");
  if (lifeTime <= 0)
    state.warnOnce("A particle of picture " + std::to_string(image) + " was asked to live " +
                   std::to_string(lifeTime) + " ms: it ends at once");
  auto p = std::make_shared<TParticle>();
  p->n = image;
  p->x1 = x1;
  p->y1 = y1;
  p->x2 = x2;
  p->y2 = y2;
  p->mx = mx;
  p->my = my;
  p->x = x1;
  p->y = y1;
  p->rgb = rgb;
  p->startA = p->a = startA;
  p->da = endA;
  p->startS = p->s = startS;
  p->ds = endS;
  p->startR = p->r = startR;
  p->dr = endR;
  p->blend = blend;
  // The delay counts in game clock milliseconds; until then the particle is dormant.
  p->startTime = now() + delay;
  p->lifeTime = lifeTime;
  orDefault(list).add(p);
  return p;
}

void updateParticles(TParticleList* list) {
  const int64_t time = now();
  orDefault(list).forEach([time](TParticle& p) { p.update(time); });
}

void drawParticles(TParticleList* list) {
  const int64_t time = now();
  const std::vector<ImagePtr>& images = particles().images;
  orDefault(list).forEach([&](const TParticle& p) { p.draw(time, images); });
  // Each particle leaves its blend, colour, scale and rotation set, so drawing after the walk
  // would inherit them without this reset.
  graphics().resetState();
}

void clearParticles(TParticleList* list) { orDefault(list).clear(); }
