/*
 * Sways leaves, and reads and checks leaf files. loadLiscie builds each leaf from its numbered
 * group and gives it its own picture with the handle at the stem. Each update walks the phase
 * toward the end in dP at the leaf's speed and reverses it at each end, and draw turns the picture
 * by that phase.
 */
#include "effects/Lisc.h"

#include <cmath>

#include "core/Timing.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;

std::string leafGroup(int k) { return "liscie::l" + std::to_string(k) + "::"; }
}  // namespace

void TLisc::update() {
  // The first update picks a side at random, so leaves loaded together start swinging either way.
  if (dP == 0) dP = gameRandom().rand(0, 1) ? 1.0f : -1.0f;
  // Once p has reached the end it swings toward, the target flips: p runs from 0 up to 1, then
  // down to -1, then back up.
  if (p == dP) dP = -dP;
  approach(p, dP, speed);
}

void TLisc::draw() const {
  if (!img) return;
  Graphics& g = graphics();
  g.setColor(255, 255, 255);
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(1);
  g.setScale(1, 1);
  // The sine eases the sway near the ends: phase 0.5 turns the leaf by about 0.71 of rot, phase 1
  // by the full rot.
  g.setRotation(std::sin(90 * kDegrees * p) * rot);
  g.drawImage(*img, x, y);
  g.setRotation(0);
}

std::vector<TLisc> loadLiscie(const std::string& path) {
  std::vector<TLisc> leaves;
  const auto file = loadDataFile(path);
  if (!file) return leaves;
  const int count = file->getInt("liscie::i");
  // Groups are numbered from 1, so a count of 0 or below yields an empty vector.
  for (int k = 1; k <= count; ++k) {
    const std::string group = leafGroup(k);
    TLisc leaf;
    leaf.x = file->getFloat(group + "x");
    leaf.y = file->getFloat(group + "y");
    leaf.hx = file->getInt(group + "hx");
    leaf.hy = file->getInt(group + "hy");
    leaf.rot = file->getFloat(group + "rot");
    leaf.speed = file->getFloat(group + "speed");
    // Each leaf has its own picture object: the handle is the leaf's stem.
    leaf.img = Image::load(file->getString(group + "img"));
    // The handle comes from the file's hx, hy as whole pixels, so the picture turns about that
    // point rather than its corner.
    if (leaf.img) leaf.img->setHandle(static_cast<float>(leaf.hx), static_cast<float>(leaf.hy));
    leaves.push_back(leaf);
  }
  return leaves;
}

void checkLiscie(ContentCheck& check, const std::string& path, const std::string& from) {
  const auto file = check.readData(path, from, "leaves");
  if (!file) return;
  const int count = file->getInt("liscie::i");
  // A negative count is reported; the loop below then checks no pictures.
  if (count < 0) check.problem(path, "liscie::i is negative", from, "leaves");
  for (int k = 1; k <= count; ++k) {
    const std::string key = leafGroup(k) + "img";
    const std::string picture = file->getString(key);
    // An empty picture name is reported against the key that holds it, not passed on as a picture
    // to find.
    if (picture.empty()) check.problem(path, "no picture", path, key);
    else check.needPicture(picture, path, key);
  }
}
