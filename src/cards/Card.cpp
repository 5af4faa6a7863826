#include "cards/Card.h"

#include <algorithm>
#include <cmath>

#include "cards/CardCatalogue.h"
#include "cards/Level.h"
#include "core/Strings.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// The outline of a card as the overlap test sees it.
struct Outline {
  const Image* mask = nullptr;
  int w = 94, h = 134;
  float hx = 47, hy = 67;

  Outline() {
    const ImagePtr& image = cardCatalogue().cardMaskImage;
    if (!image) return;
    mask = image.get();
    w = image->width();
    h = image->height();
    hx = image->handleX();
    hy = image->handleY();
  }

  bool solid(int lx, int ly) const {
    if (lx < 0 || ly < 0 || lx >= w || ly >= h) return false;
    return !mask || mask->solidAt(0, lx, ly);
  }
};

// One outline placed on the screen: whole-unit centre and rotation.
struct Placed {
  float cx, cy, c, s;
  int minX, minY, maxX, maxY;  // the screen pixels it may touch

  Placed(const Outline& o, float x, float y, float degrees)
      : cx(std::trunc(x)), cy(std::trunc(y)), c(std::cos(degrees * kPi / 180)), s(std::sin(degrees * kPi / 180)) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (float lx : {-o.hx, o.w - o.hx})
      for (float ly : {-o.hy, o.h - o.hy}) {
        const float wx = cx + c * lx - s * ly, wy = cy + s * lx + c * ly;
        x0 = std::min(x0, wx);
        y0 = std::min(y0, wy);
        x1 = std::max(x1, wx);
        y1 = std::max(y1, wy);
      }
    minX = static_cast<int>(std::floor(x0));
    minY = static_cast<int>(std::floor(y0));
    maxX = static_cast<int>(std::ceil(x1));
    maxY = static_cast<int>(std::ceil(y1));
  }

  // Whether the screen pixel (px, py) lies on the outline: its centre is
  // turned back into the picture's own pixels.
  bool covers(const Outline& o, int px, int py) const {
    const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
    const float lx = c * dx + s * dy + o.hx, ly = -s * dx + c * dy + o.hy;
    return o.solid(static_cast<int>(std::floor(lx)), static_cast<int>(std::floor(ly)));
  }
};

// The collision layer: the one outline written by collide1.
struct Layer {
  bool written = false;
  float x = 0, y = 0, rot = 0;
} gLayer;

}  // namespace

bool cardOutlinesOverlap(float x1, float y1, float rot1, float x2, float y2, float rot2) {
  const Outline outline;
  const Placed a(outline, x1, y1, rot1), b(outline, x2, y2, rot2);
  const int left = std::max(a.minX, b.minX), right = std::min(a.maxX, b.maxX);
  const int top = std::max(a.minY, b.minY), bottom = std::min(a.maxY, b.maxY);
  for (int py = top; py < bottom; ++py)
    for (int px = left; px < right; ++px)
      if (a.covers(outline, px, py) && b.covers(outline, px, py)) return true;
  return false;
}

void TCard::setState(const std::string& name) { state = upperAscii(name); }

void TCard::changeToSword() {
  if (TCardDataPtr sword = getCardDataById(214)) cd = sword;
}

void TCard::changeToNormal() {
  if (!cd) return;
  if (TCardDataPtr normal = getCardDataById(cd->seqN - 200)) cd = normal;
}

void TCard::CheckUtrudnienia() {
  utrudnienie1 = 0;
  utrudnienie3 = 0;
}

void TCard::showUp() {
  setState("SHOW");
  CheckUtrudnienia();
  odkryta = 1;
  p = 0;
}

void TCard::collide1() const {
  gLayer.written = true;
  gLayer.x = x;
  gLayer.y = y;
  gLayer.rot = rot;
}

int TCard::collide2() const {
  return gLayer.written && cardOutlinesOverlap(gLayer.x, gLayer.y, gLayer.rot, x, y, rot) ? 1 : 0;
}

bool TCard::overlaps(const TCard& other) const {
  collide1();
  return other.collide2() != 0;
}

void TCard::CHECK_Cover(const std::vector<TCardPtr>& cards, int initial) {
  // Rocks hold a card face down until the hammer has been freed.
  if (utrudnienie1 && !(myLevel && myLevel->utrudnienie1Odblokowane) && !forceSide) return;

  bool covered = false, later = false;
  for (const TCardPtr& other : cards) {
    if (other.get() == this) {
      later = true;
      continue;
    }
    if (!later || std::hypot(other->x - x, other->y - y) >= kCoverDistance) continue;
    if (overlaps(*other)) {
      covered = true;
      break;
    }
  }

  const bool isSword = cd && cd->isSword();
  // Snow stays while any water is left on the table.
  const bool snowHolds = utrudnienie3 && myLevel && myLevel->waterPom;
  if (covered) {
    if (side == 1 && !forceSide) side = 0;
    odkryta = 0;
  } else if (!odkryta) {
    if (initial) {
      side = 1;
      odkryta = 1;
      if (cd && cd->isSpecCard()) {
        if (myLevel) myLevel->_hammerFreed(this);
        return;
      }
      if (snowHolds) {
        if (!forceSide) side = 0;
        odkryta = 0;
      }
    } else {
      if (snowHolds) {
        if (!forceSide) side = 0;
        odkryta = 0;
        return;
      }
      if (cd && cd->isSpecCard()) {
        if (myLevel) myLevel->_hammerFreed(this);
        return;
      }
      if (side == 0) {
        showUp();
        if (isSword) side = 1;
      } else {
        CheckUtrudnienia();
        odkryta = 1;
      }
    }
  }
  if (isSword) side = 1;
}
