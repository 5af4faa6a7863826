/*
 * Keeps the resource kinds in the card catalogue, reads them from their data file and checks that
 * file for the content check. It also animates single resources. flyToCash or flyDown sets a
 * start, control and end point and a state. update then advances `per` each frame, and draw shows
 * the resource at its eased point, until `per` reaches 1.
 */
#include "cards/Resource.h"

#include <cmath>

#include "cards/CardCatalogue.h"
#include "core/RunSlot.h"
#include "core/Timing.h"
#include "effects/Particle.h"
#include "effects/ParticleEffects.h"
#include "effects/Particles.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"

std::vector<TResourceDataPtr>& resourceDatas() { return cardCatalogue().resourceDatas; }

// A linear search that skips null entries; the first kind with that id wins.
TResourceDataPtr getResourceDataById(int id) {
  for (const TResourceDataPtr& data : resourceDatas())
    if (data && data->id == id) return data;
  return nullptr;
}

TResourcePtr createResource(const TResourceDataPtr& data, int amount, float x, float y) {
  auto res = std::make_shared<TResource>();
  res->rd = data;
  res->ammount = amount;
  res->x = x;
  res->y = y;
  return res;
}

namespace {
// Turns degrees into radians for std::sin.
constexpr float kDegrees = 3.14159265358979f / 180.0f;
int64_t now() { return gameClock().millisecs(); }
float rf(int lo, int hi) { return static_cast<float>(gameRandom().rand(lo, hi)); }
bool particlesAvailable() { return RunSlot<TParticles>::get() != nullptr; }
}  // namespace

void loadResourceDatas(const std::string& path) {
  auto file = loadDataFile(path);
  auto& kinds = resourceDatas();
  kinds.clear();
  const int count = static_cast<int>(file->getFloat("resources::i"));
  // At most 1000 kinds are read, whatever count the file states.
  for (int n = 1; n <= count && n <= 1000; ++n) {
    const std::string key = "resources::res" + std::to_string(n) + "::";
    auto data = std::make_shared<TResourceData>();
    data->id = static_cast<int>(file->getFloat(key + "id"));
    // The reader's own spelling of the group.
    data->typ = static_cast<int>(file->getFloat("resoutces::res" + std::to_string(n) + "::type"));
    data->img = Image::load(file->getString(key + "img"));
    if (data->img) data->img->midHandle();
    kinds.push_back(data);
  }
}

void checkResourceDatas(ContentCheck& check, const std::string& path) {
  auto file = check.readData(path, "loading", "resource catalogue");
  if (!file) return;
  const int count = static_cast<int>(file->getFloat("resources::i"));
  if (count < 1) check.problem(path, "lists no resource kind", path, "resources::i");
  bool coin = false;
  for (int n = 1; n <= count && n <= 1000; ++n) {
    const std::string key = "resources::res" + std::to_string(n) + "::";
    // Set once any listed entry has id 1.
    coin = coin || static_cast<int>(file->getFloat(key + "id")) == 1;
    check.needPicture(file->getString(key + "img"), path, key + "img");
  }
  // Only reported when the file lists kinds at all, so an empty list gives one problem, not two.
  if (count >= 1 && !coin) check.problem(path, "has no kind 1, the coin of drives and bonuses", path, "resources::i");
}

void TResource::flyToCash() {
  state = "FLY";
  x1 = x;
  y1 = y;
  x2 = kCashX;
  y2 = kCashY;
  // The control point is one of the two other corners of the box spanned by start and cash panel:
  // (x1, y2) or (x2, y1). The curve therefore bows one way or the other.
  const bool first = gameRandom().rand(0, 1) == 0;
  mx = first ? x1 : x2;
  my = first ? y2 : y1;
  per = 0;
  time = 0;
}

void TResource::flyDown(int delay, int value) {
  state = "FLY2";
  timex = static_cast<int>(now());
  strTime = delay;
  x1 = x;
  y1 = y;
  x2 = x + rf(-80, 80);
  y2 = 800;
  mx = x2;
  // The control point lies 60 above the start at the landing x, so the coin rises before it drops
  // to y 800.
  my = y1 - 60;
  per = 0;
  myV = value;
}

bool TResource::update() {
  // A falling coin waits out its delay first. Until then `started` stays 0, so draw hides it.
  if (state == "FLY2" && now() < timex + strTime) return false;
  if (state != "FLY" && state != "FLY2") return false;
  started = 1;
  // With flySpeed 0.02 and delta 1, the flight takes 50 frames. sin(per × 90°) runs from 0 to 1,
  // fast at first and slowing near the end.
  per = std::min(1.0f, per + flySpeed * delta);
  const float s = std::sin(90 * per * kDegrees);
  x = bezierPoint(x1, mx, x2, s);
  y = bezierPoint(y1, my, y2, s);
  // Sparkles come only on the way to the cash, at most every 25 ms, and only while a particle
  // system is in the run.
  if (state == "FLY" && now() >= time && particlesAvailable()) {
    time = static_cast<int>(now()) + 25;
    for (int i = 0; i < 10; ++i) createGoldSparkle(x + rf(-5, 5), y + rf(-5, 5));
  }
  return per >= 1;
}

void TResource::draw() const {
  // Nothing is drawn without a kind and its picture.
  if (!rd || !rd->img || (state == "FLY2" && !started)) return;
  Graphics& g = graphics();
  g.resetState();
  g.drawImage(*rd->img, x, y);
}

void TResource::generateParticles() const {
  if (!particlesAvailable()) return;
  for (int i = 0; i < 50; ++i) createGoldSparkle(x + rf(-25, 25), y + rf(-25, 25));
}
