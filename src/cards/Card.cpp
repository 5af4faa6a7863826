/*
 * Runs one table card: its cover test, its flip, its per-frame fades and the drawing of its face,
 * back and obstacles. Cover tests go through cardOutlinesOverlap, which maps pixels of both cards
 * through the card mask image at whole-unit positions and caches each answer. CHECK_Cover decides
 * from the cards after this one in the list whether it lies face up, and hands swords and the
 * special card to the level instead of flipping them. update runs once per frame and leaves the
 * values draw reads. Sounds and particles are skipped when the run has no sound manager or
 * particle lists.
 */
#include "cards/Card.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "audio/GlobalSnd.h"
#include "cards/CardCatalogue.h"
#include "cards/CardTable.h"
#include "cards/Level.h"
#include "cards/LevelPlayer.h"
#include "core/Globals.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "core/Timing.h"
#include "effects/ParticleEffects.h"
#include "effects/Particles.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = kPi / 180;
constexpr int kRefusalR = 229, kRefusalG = 57, kRefusalB = 53;

int rand(int lo, int hi) { return gameRandom().rand(lo, hi); }
float rf(int lo, int hi) { return static_cast<float>(rand(lo, hi)); }

// Particles need the run's particle lists; tools and tests of a level alone have none.
bool particlesAvailable() { return RunSlot<TParticles>::get() != nullptr; }

// The outline of a card as the overlap test sees it.
struct Outline {
  // Without a mask image the outline is a full 94 by 134 rectangle with its handle at the centre,
  // and every pixel inside it counts as solid.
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

  // The bounding box comes from turning the four picture corners around the handle and rounding
  // outward; the centre is truncated first, so x of 10.9 and of 10.2 both place the card at 10.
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
    // The inverse turn: the transposed rotation maps the screen offset back into the picture, and
    // adding the handle gives picture pixels.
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

// The answer depends only on the mask, the two rotations and how far apart
// the whole-unit centres lie (the pixel grid moves with them). A level asks
// the same few pairs on every cover check, and the solver asks them many
// thousand times a deal: each answer is worked out once.
struct OverlapQuestion {
  const Image* mask;
  int dx, dy;
  float rot1, rot2;
  bool operator<(const OverlapQuestion& o) const {
    return std::tie(mask, dx, dy, rot1, rot2) < std::tie(o.mask, o.dx, o.dy, o.rot1, o.rot2);
  }
};

bool outlinesOverlapUncached(const Outline& outline, float x1, float y1, float rot1, float x2, float y2, float rot2) {
  const Placed a(outline, x1, y1, rot1), b(outline, x2, y2, rot2);
  // Only the intersection of the two bounding boxes is searched; when they do not meet, the loops
  // run zero times and the answer is false.
  const int left = std::max(a.minX, b.minX), right = std::min(a.maxX, b.maxX);
  const int top = std::max(a.minY, b.minY), bottom = std::min(a.maxY, b.maxY);
  for (int py = top; py < bottom; ++py)
    for (int px = left; px < right; ++px)
      if (a.covers(outline, px, py) && b.covers(outline, px, py)) return true;
  return false;
}

}  // namespace

bool cardOutlinesOverlap(float x1, float y1, float rot1, float x2, float y2, float rot2) {
  // Shared by every caller for the whole run; on reaching 65536 answers it is emptied at once
  // rather than trimmed.
  static std::map<OverlapQuestion, bool> answers;
  static constexpr size_t kMaxAnswers = 1 << 16;
  const Outline outline;
  // The key keeps the mask pointer, so answers for one mask image are never reused for another.
  // Example: cards at x 100.7 and 130.2 give dx = 130 − 100 = 30, the same key as cards at 200.1
  // and 230.9.
  const OverlapQuestion question{outline.mask, static_cast<int>(std::trunc(x2)) - static_cast<int>(std::trunc(x1)),
                                 static_cast<int>(std::trunc(y2)) - static_cast<int>(std::trunc(y1)), rot1, rot2};
  if (auto found = answers.find(question); found != answers.end()) return found->second;
  if (answers.size() >= kMaxAnswers) answers.clear();
  const bool overlap = outlinesOverlapUncached(outline, std::trunc(x1), std::trunc(y1), rot1, std::trunc(x2),
                                               std::trunc(y2), rot2);
  answers.emplace(question, overlap);
  return overlap;
}

void TCard::setState(const std::string& name) { state = upperAscii(name); }

void TCard::changeToSword() {
  // Id 214 is the sword face; if it is not found the card keeps its face.
  if (TCardDataPtr sword = getCardDataById(214)) cd = sword;
}

void TCard::changeToNormal() {
  // A sword stands for the rank of its id less 200: the normal face of that rank.
  if (!cd || !cd->isSword()) return;
  // For example a sword with id 214 returns to the normal face with sequence number 14.
  if (TCardDataPtr normal = getNormalCardDataBySeqN(cd->id - 200)) cd = normal;
}

// Each obstacle's particles and sound run once, since its flag is cleared right after.
void TCard::CheckUtrudnienia() {
  if (utrudnienie1) {
    generateRockParticles();
    utrudnienie1 = 0;
  }
  if (utrudnienie3) {
    generateSnowParticles();
    utrudnienie3 = 0;
  }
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

// Tests this card against the outline collide1 stored last, so collide1 on the other card must
// come first, as overlaps does; before any collide1 the answer is 0.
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

  // later turns true at this card itself, so only cards after it in the list can cover it, and
  // only those whose centres lie closer than kCoverDistance reach the pixel test.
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
  // A covered card goes face down unless its side is forced, and is marked not odkryta either way.
  // An uncovered card changes only when it was not yet odkryta. With initial set, the special card
  // goes to the level, snow still holding keeps a card down, and any other is laid face up without
  // a flip. Later on, a sword goes to the level, snow sends the card back down, the special card
  // goes to the level, and a face-down card starts its flip through showUp.
  if (covered) {
    if (side == 1 && !forceSide) side = 0;
    odkryta = 0;
  } else if (!odkryta) {
    if (initial) {
      side = 1;
      odkryta = 1;
      if (cd && cd->isSpecCard()) {
        if (myLevel) myLevel->_hammerFreed(this, initial);
        return;
      }
      if (snowHolds) {
        if (!forceSide) side = 0;
        odkryta = 0;
      }
    } else {
      if (isSword && myLevel && cardTable()) {
        // A sword set free becomes a cannon ball at once.
        side = 1;
        odkryta = 1;
        myLevel->_swordFreed(this);
        return;
      }
      if (snowHolds) {
        if (!forceSide) side = 0;
        odkryta = 0;
        return;
      }
      if (cd && cd->isSpecCard()) {
        if (myLevel) myLevel->_hammerFreed(this, initial);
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
  // Swords always end face up, whichever branch ran.
  if (isSword) side = 1;
}

// --- sound ---------------------------------------------------------------------------

void playCardSound(const std::string& id) {
  if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) sound->playMySound(id);
}

// --- flip, shakes and hints ------------------------------------------------------------

float TCard::hintGlow = 0;
float TCard::hintGlowTarget = 0;

// Maps an angle to the flip's horizontal scale and sets side: 45 gives side 1 and 0.5, 135 gives
// side 0 and 0.5, and 360 wraps to 0, giving side 1 and 1.
float TCard::countXSCaleBYRot(float angle) {
  float a = std::fmod(angle, 360.0f);
  if (a < 0) a += 360;
  if (a <= 90) {
    side = 1;
    return 1 - a / 90;
  }
  if (a <= 180) {
    side = 0;
    return (a - 90) / 90;
  }
  if (a <= 270) {
    side = 0;
    return 1 - (a - 180) / 90;
  }
  side = 1;
  return (a - 270) / 90;
}

void TCard::shakeMe() { shakeP = rand(0, 1) ? 1.0f : -1.0f; }
void TCard::shakeStorm() { stormShakeP = rand(0, 1) ? 1.0f : -1.0f; }
// As shakeP goes from ±1 to 0, 720 × shakeP degrees runs through two whole turns, so the card
// swings by up to 5 degrees each way; at shakeP 0.125 the sine of 90 gives the full 5.
float TCard::getShakeAdRot() const { return 5 * std::sin(720 * shakeP * kDegrees); }
float TCard::getStormShakeAdRot() const { return 5 * std::sin(720 * stormShakeP * kDegrees); }

// Hints show only in the quest's first stage, on levels numbered below 4.
int TCard::hinted() {
  const TLevelPlayer* player = levelPlayer();
  return player && player->playsQuest() && player->questStage() == 0 && player->questLevelNumber() < 4 ? 1 : 0;
}

// The glow is static and shared, so every hinted card pulses together, back and forth between 0
// and 1.
void TCard::_updatehint() {
  approach(hintGlow, hintGlowTarget, 0.05f);
  if (hintGlow == hintGlowTarget) hintGlowTarget = hintGlowTarget == 0 ? 1.0f : 0.0f;
}

// --- each frame ------------------------------------------------------------------------

bool TCard::_mouseOver() const { return odkryta && pointedAt(); }

bool TCard::pointedAt() const {
  if (flyingCard) return false;
  const float w = sx * scale, h = sy * scale;
  // Mid-flip the width nears 0 and dividing by it would throw the point far out, so the card then
  // counts as not pointed at.
  if (std::fabs(w) < 1e-3f || std::fabs(h) < 1e-3f) return false;
  // The pointer turned back into the outline's own pixels.
  const float c = std::cos(rot * kDegrees), s = std::sin(rot * kDegrees);
  const float dx = static_cast<float>(mouse().x) - x, dy = static_cast<float>(mouse().y) - y;
  const Outline outline;
  // Dividing by the drawn scale means a card drawn at half size is hit only inside its smaller
  // outline.
  const float lx = (c * dx + s * dy) / w + outline.hx, ly = (-s * dx + c * dy) / h + outline.hy;
  return outline.solid(static_cast<int>(std::floor(lx)), static_cast<int>(std::floor(ly)));
}

// Hover runs first, then fades, forced flips and the flip itself, so draw sees this frame's
// values; the result says whether the pointer is over the card.
int TCard::update() {
  const int isOver = _mouseOver() ? 1 : 0;
  _updateOver(isOver);
  approach(overA, dOverA, 0.05f);
  approach(negA, 0, 0.05f);
  _updateSideData();
  _updateState();
  approach(shakeP, 0, 0.05f);
  approach(stormShakeP, 0, 0.025f);
  _updateFrames();
  return isOver;
}

void TCard::_updateOver(int isOver) {
  // A fresh hover restarts ov from 0, and _moreOver stays set until ov catches up with dov even
  // after the pointer leaves.
  if (isOver && !lastover) {
    ov = 0;
    dov = 1;
  }
  lastover = isOver;
  approach(ov, dov, 0.05f);
  _moreOver = isOver || ov < dov ? 1 : 0;
}

void TCard::_updateSideData() {
  // A forced card lying face down turns over on its own.
  if (forceSide && side == 0 && state.empty() && !(cd && cd->isSpecCard())) {
    setState("SHOW-FORCE");
    p = 0;
  }
}

void TCard::_updateState() {
  if (state == "SHOW") _update_STATE_show(false);
  else if (state == "SHOW-FORCE") _update_STATE_show(true);
}

void TCard::_update_STATE_show(bool forced) {
  // A forced flip waits until the table is playing.
  if (forced && !(cardTable() && cardTable()->tablePlays())) return;
  approach(p, 1, 0.05f);
  // As p goes from 0 to 1 the angle goes from 180 to 360: at p 0 the back shows at full width, at
  // p 0.5 the angle is about 307 and the face shows at about 0.41 width, and at p 1 the face is
  // full width.
  sx = countXSCaleBYRot(180 + 180 * std::sin(90 * p * kDegrees));
  if (p >= 1) _finishFlip(forced);
}

void TCard::_finishFlip(bool forced) {
  state.clear();
  side = 1;
  sx = 1;
  // Forced flips and cards without a level end here, and so does a card no longer in its level's
  // list.
  if (forced || !myLevel) return;
  const bool onTable =
      std::any_of(myLevel->cards.begin(), myLevel->cards.end(), [this](const TCardPtr& c) { return c.get() == this; });
  if (!onTable) return;
  if (cd && cd->isSword()) {
    if (TCardTable* table = cardTable()) table->pickSword(shared_from_this(), true);
  } else if (cd && cd->isSpecCard()) {
    playCardSound("rocks-uncover");
    myLevel->_hammerFreed(this, 0);
    // Freeing the special card can uncover others, so the level's cover test runs again.
    myLevel->CHECK_Cover(0);
  }
}

void TCard::_updateFrames() {
  // With cheats on, holding F makes the water animation step ten times smaller.
  const bool slowWater = cheatsOn && input().keyDown(keys::letter('F'));
  if (utrudnienie2) approach(waterFrame, 8, slowWater ? 0.03f : 0.3f);
  if (utrudnienie3) approach(reefFrame, 8, 0.3f);
  approach(stormA, utrudnienie4 ? 1.0f : 0.0f, 0.025f);
  if (cd && cd->isMagic() && cd->notFound) {
    approach(startA, 1, 0.05f);
    approach(moa, dMoa, 0.02f);
    if (moa == dMoa) dMoa = dMoa == 0 ? 1.0f : 0.0f;
  }
  if (utrudnienie1) approach(rocksFrame, 9, 0.15f);
}

// --- drawing ---------------------------------------------------------------------------

void TCard::drawRewers(float atX, float atY) const {
  graphics().drawImage(currentCardBack(), atX, atY);
}

void TCard::drawSnowStuff(float atX, float atY) const {
  graphics().drawImage(cardCatalogue().snowImage, atX, atY, static_cast<int>(reefFrame));
}

void TCard::drawRockStuff(float atX, float atY) const {
  graphics().drawImage(cardCatalogue().rocksImage, atX, atY, static_cast<int>(rocksFrame));
}

void TCard::drawLook(float atX, float atY, int shownSide) const {
  if (shownSide == 0) {
    drawRewers(atX, atY);
    if (utrudnienie2)
      graphics().drawImage(cardCatalogue().shallowWaterImage, atX - 1, atY, static_cast<int>(waterFrame));
  } else if (cd) {
    cd->draw(atX, atY, utrudnienie2, static_cast<int>(waterFrame));
  }
}

void TCard::draw() {
  // A card at (0, 0) has not been placed and is not drawn, nor is one carried by a flying card.
  if ((x == 0 && y == 0) || flyingCard) return;
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  g.setScale(sx * scale, sy * scale);
  g.setRotation(rot + getShakeAdRot());
  if (cd && cd->isSpecCard()) {
    // The hammer lies face up at half size, with nothing over it.
    g.setScale(sx * scale * 0.5f, sy * scale * 0.5f);
    if (cd->img) g.drawImage(*cd->img, x, y, cd->frame);
    g.resetState();
    return;
  }
  drawLook(x, y, side);
  // Face down, rocks hide snow; face up, hint and hover light go under the rocks, and hover light
  // is left out while the refusal tint shows.
  if (side == 0) {
    if (utrudnienie1) drawRockStuff(x, y);
    else if (utrudnienie3) drawSnowStuff(x, y);
  } else {
    if (hint) _drawHint();
    if (negA <= 0) _drawOver();
    if (utrudnienie1) drawRockStuff(x, y);
  }
  drawStorm();
  _drawNeg();
  g.resetState();
}

void TCard::EDITOR_draw() {
  // The editor shows every card face up with all its obstacles.
  const int shown = side;
  side = 1;
  TFlyingCard* flying = flyingCard;
  flyingCard = nullptr;
  const float keepStorm = stormA;
  stormA = utrudnienie4 ? 1.0f : 0.0f;
  draw();
  if (utrudnienie3) {
    Graphics& g = graphics();
    // draw shows snow only face down, so here it is drawn again over the face, at the card's scale
    // without the flip.
    g.setScale(scale, scale);
    g.setRotation(rot);
    drawSnowStuff(x, y);
    g.resetState();
  }
  stormA = keepStorm;
  flyingCard = flying;
  side = shown;
}

int TCard::EDITOR_over() const {
  const Outline outline;
  const Placed placed(outline, x, y, rot);
  return placed.covers(outline, mouse().x, mouse().y) ? 1 : 0;
}

// The face again, then as light at `a` x `faceFactor` over a glow drawn by the caller.
void TCard::_drawLit(float a, float faceFactor) const {
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(alpha);
  if (cd) cd->draw(x, y, utrudnienie2, static_cast<int>(waterFrame));
  g.setBlend(BlendMode::Light);
  g.setAlpha(a * faceFactor);
  if (cd) cd->draw(x, y);
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(alpha);
}

void TCard::_drawOver() {
  // No hover light on a magic card not yet found; otherwise the table must be waiting for a shot
  // or the card must fit the pile.
  if (overA <= 0 || !cd || (cd->isMagic() && cd->notFound)) return;
  const TCardTable* table = cardTable();
  const bool target = table && table->waitsForShot();
  if (!target && !(table && table->fitsPile(*this))) return;
  Graphics& g = graphics();
  g.setAlpha(overA * alpha);
  g.drawImage(cardCatalogue().cardHighlightImage, x, y);
  // The face light is weaker on magic cards (0.1) and under water (0.05) than on plain cards
  // (0.2).
  _drawLit(overA * alpha, cd->isMagic() ? 0.1f : utrudnienie2 ? 0.05f : 0.2f);
}

void TCard::_drawHint() {
  const TCardTable* table = cardTable();
  if (!table || !table->hintsShown() || table->waitsForShot()) return;
  const float a = alpha * hintGlow * (utrudnienie2 ? 0.1f : 0.3f);
  Graphics& g = graphics();
  g.setBlend(BlendMode::Light);
  g.setAlpha(a);
  g.drawImage(cardCatalogue().cardHighlightImage, x, y);
  _drawLit(a, 1);
}

void TCard::_drawNeg() {
  if (negA <= 0) return;
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  // The colour goes back to white and alpha is restored before the rocks, so they are drawn
  // untinted.
  g.setColor(kRefusalR, kRefusalG, kRefusalB);
  g.setAlpha(negA * alpha);
  g.drawImage(cardCatalogue().cardHighlightImage, x, y);
  g.setAlpha(negA * 0.3f * alpha);
  drawLook(x, y, side);
  g.setColor(255, 255, 255);
  g.setAlpha(alpha);
  if (utrudnienie1) drawRockStuff(x, y);
}

void TCard::drawStorm() const {
  if (stormA <= 0) return;
  Graphics& g = graphics();
  // The storm picture shrinks in as it appears: at stormA 0 it would be 1.5 times the card, at 0.5
  // it is 1.25, at 1 its own size.
  const float grow = 1 + 0.5f * (1 - stormA);
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(stormA * alpha);
  g.setScale(grow * sx * scale, grow * scale);
  g.setRotation(rot + getShakeAdRot() + getStormShakeAdRot());
  g.drawImage(cardCatalogue().stormImage, x, y);
}

// --- particles --------------------------------------------------------------------------

void TCard::_emitPieceRing(int image) const {
  // Sixty pieces 6 degrees apart make a full ring, each at a random distance of 0 to 46 from the
  // centre; an image below 0 picks piece image 24 or 25 for each piece.
  for (int i = 0; i < 60; ++i) {
    const float angle = static_cast<float>(i * 6);
    const float radius = rf(0, 46);
    const float startR = angle - 90;
    createFallingPiece(x + radius * std::cos(angle * kDegrees), y + radius * std::sin(angle * kDegrees),
                       100 * std::cos(angle * kDegrees), 3 * i, startR, startR >= 180 ? 360.0f : 0.0f, nullptr,
                       image < 0 ? rand(24, 25) : image);
  }
}

void TCard::generateWaterParticles() const {
  playCardSound(rand(1, 2) == 1 ? "water-1" : "water-2");
  if (particlesAvailable()) _emitPieceRing(20);
}

void TCard::generateRockParticles() const {
  playCardSound("stone");
  if (particlesAvailable()) _emitPieceRing(-1);
}

void TCard::generateSnowParticles() const {
  playCardSound("snow");
  if (!particlesAvailable()) return;
  for (int i = 0; i < 11; ++i) createSnowChunk(x + rf(25, 45), y + rf(-70, 70), -100);
  for (int i = 0; i < 11; ++i) createSnowChunkRight(x + rf(-45, 45), y + rf(25, 70), -100);
}

void TCard::generateFlyToComboParticles() const {
  if (!particlesAvailable()) return;
  // One more than a draw between 5 and 10.
  const int n = rand(5, 10) + 1;
  for (int i = 0; i < n; ++i) createComboSparks(x + rf(-40, 40), y + rf(-70, 70));
}
