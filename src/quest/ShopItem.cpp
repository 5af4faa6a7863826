/*
 * Draws, points at and animates the base's shop items and their build-panel buttons. update fades
 * an item in or out through aa and reports when it has appeared or gone. draw and drawOver paint
 * it at that alpha. isOver picks a hit test by overType: exact pixels, a picture's rectangle or a
 * fixed rectangle.
 */
#include "quest/ShopItem.h"

#include <algorithm>

#include "core/Timing.h"
#include "effects/Particle.h"
#include "effects/ParticleEffects.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "quest/Profile.h"
#include "quest/ProfileManager.h"

namespace {
// Where the harbour's two large items are pointed at when their pictures are
// too ragged to point at: the quay, and the shore below the town.
constexpr float kQuayRect[4] = {475, 380, 433, 133};
constexpr float kShoreRect[4] = {100, 556, 750, 300};
// Items 9 and 10 are raised without masonry: no dust.
bool raisesDust(int id) { return id != 9 && id != 10; }

bool mouseInRect(const float (&r)[4]) {
  return mouse().inRect(static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]),
                        static_cast<int>(r[3])) != 0;
}

// The mouse over a solid pixel of `image` drawn with its handle at (x, y).
bool mouseOnPicture(const ImagePtr& image, float x, float y) {
  if (!image) return false;
  // Mouse to picture pixel: a picture 100 wide with handleX 50, drawn at x 200, starts at 150, so
  // mouse x 160 is pixel 10.
  const int px = static_cast<int>(static_cast<float>(mouse().x) - (x - image->handleX()));
  const int py = static_cast<int>(static_cast<float>(mouse().y) - (y - image->handleY()));
  if (px < 0 || py < 0 || px >= image->width() || py >= image->height()) return false;
  // Only the solid pixels of frame 0 count, so the transparent corners of a ragged picture do not
  // point at the item.
  return image->solidAt(0, px, py);
}

bool mouseInPicture(const ImagePtr& image, float x, float y) {
  if (!image) return false;
  return mouse().inRect(static_cast<int>(x - image->handleX()), static_cast<int>(y - image->handleY()),
                        image->width(), image->height()) != 0;
}
}  // namespace

void TItemButton::draw(float x, float y, float alpha) const {
  if (!img) return;
  Graphics& g = graphics();
  g.setAlpha(alpha);
  g.drawImage(*img, x, y);
}

int TItemButton::update(float x, float y) const { return mouseInPicture(img, x, y) ? 1 : 0; }

std::string TShopItem::getCashTxt(long long n) {
  const bool negative = n < 0;
  std::string digits = std::to_string(negative ? -n : n);
  // Commas go in from the right so that earlier positions stay valid: "1234567" gets one at 4,
  // then one at 1, giving "1,234,567". The minus is added after grouping.
  if (digits.size() >= 4)
    for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3)
      digits.insert(static_cast<size_t>(at), ",");
  return negative ? "-" + digits : digits;
}

void TShopItem::drawOver(float alpha) const {
  Graphics& g = graphics();
  g.setBlend(BlendMode::Light);
  g.setAlpha(0.3f * alpha);
  if (img) g.drawImage(*img, x, y);
  if (img2) g.drawImage(*img2, x2, y2);
  // Blending and alpha go back to the defaults the other drawing expects.
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(1);
}

void TShopItem::drawOpis(float bx, float by, const std::string& text) const {
  Graphics& g = graphics();
  const std::string& label = text.empty() ? title : text;
  const ImageFontPtr font = g.font();
  const int width = font ? font->textWidth(label) : g.textWidth(label);
  g.setColor(0, 0, 0);
  g.setAlpha(0.6f);
  // The box is 10 pixels wider than the text on each side and 34 high; with a font 20 high, the
  // text sits 7 pixels down.
  g.drawRect(bx, by, static_cast<float>(width + 20), 34);
  g.setColor(255, 255, 255);
  g.setAlpha(1);
  const int height = font ? font->height() : g.textHeight(label);
  g.drawText(label, bx + 10, by + (34 - static_cast<float>(height)) / 2);
}

bool TShopItem::canBeBought() const {
  const TProfile* p = currentProfile();
  return p && p->score >= cena;
}

void TShopItem::draw(float alpha) const {
  if (aa <= 0 || alpha <= 0) return;
  Graphics& g = graphics();
  g.setAlpha(aa * alpha);
  if (img) g.drawImage(*img, x, y);
  if (img2) g.drawImage(*img2, x2, y2);
  g.setAlpha(1);
}

bool TShopItem::isOver() const {
  // The first ship is never pointed at, whatever its overType.
  if (id == kFirstShip) return false;
  switch (overType) {
    case 0: return mouseOnPicture(img, x, y);
    case 1: return mouseInPicture(img2, x2, y2);
    case 2: return mouseInRect(kQuayRect);
    case 3: return mouseInRect(kShoreRect);
    default: return false;
  }
}

int TShopItem::update(int64_t now, TEffectList<TParticle>* dust) {
  approach(oa, doa, 0.05f);
  int event = 0;
  if (hide) {
    // Gone on the frame after the last trace has faded.
    if (aa <= 0) {
      hide = 0;
      event = -1;
    } else {
      // With delta at 1, an item fades out over about 50 updates and is reported gone on the
      // update after that.
      aa = std::max(0.0f, aa - 0.02f * delta);
    }
  }
  if (show) {
    // With delta at 1, an item fades in over about 67 updates (1 / 0.015).
    aa += 0.015f * delta;
    if (!isPowerUp() && now >= partTime) {
      // Dust comes at most once every 20 units of now, and power-ups raise none.
      partTime = now + 20;
      generateBuildingParticles(dust);
    }
    if (aa >= 1) {
      aa = 1;
      show = 0;
      event = 1;
    }
  }
  // isBuilded stays set while the item is not fully shown, whether it is fading in or out.
  isBuilded = aa < 1 ? 1 : 0;
  return event;
}

void TShopItem::generateBuildingParticles(TEffectList<TParticle>* particleList) const {
  if (!raisesDust(id) || !img) return;
  const float left = x - img->handleX(), top = y - img->handleY();
  Random& r = gameRandom();
  // Fifteen specks go at random points of the picture's rectangle, measured from its top-left
  // corner.
  for (int i = 0; i < 15; ++i)
    createBuildingDust(left + static_cast<float>(r.rnd(0, img->width())),
                       top + static_cast<float>(r.rnd(0, img->height())), particleList);
}
