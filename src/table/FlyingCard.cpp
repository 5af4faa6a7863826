/*
 * Runs one flight frame by frame and commits it on arrival. update waits for startTime and calls
 * _start once: flight sound, releasing sendResource to the resource list, and with _checkCards
 * taking the card off the level. _updateKind then advances p for the current typ, eases it with a
 * sine, places the card on the quadratic through the start, control and end points, and sets its
 * flip width, side, spin and scale. Some kinds chain phases by changing typ. When p reaches 1,
 * koniec is set and the next update calls destroy, which runs _arrive's action and the level and
 * storm effects, then leaves the flight list.
 */
#include "table/FlyingCard.h"

#include <algorithm>
#include <cmath>

#include "cards/CardCatalogue.h"
#include "cards/Level.h"
#include "core/Timing.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "quest/ProfileManager.h"
#include "table/Flights.h"
#include "table/ResourceList.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr int kDiceFace = 1000;

int64_t now() { return gameClock().millisecs(); }

// A face joins the player's collection the first time it reaches the pile.
void collectMagic(const TCardDataPtr& face) {
  // Only a magic face still marked notFound counts. Clearing notFound first makes a second landing
  // of the same face do nothing.
  if (!face || !face->isMagic() || !face->notFound) return;
  face->notFound = 0;
  playCardSound("rocks-uncover");
  TProfile* profile = currentProfile();
  // Without a profile the face is still marked found and the sound still plays.
  if (!profile) return;
  // haveMagic prevents a duplicate in the collection. The face leaves the awaiting list either
  // way, and foundMagicCardsN rises even if the face was already held.
  if (!profile->haveMagic(face->id)) profile->magicCards.push_back(face);
  std::erase(profile->awaitingMagicCards, face);
  ++profile->foundMagicCardsN;
}

}  // namespace

TCardDataPtr TFlyingCard::face() const { return card ? card->cd : deckFace; }

bool TFlyingCard::started() const { return now() >= startTime; }

void TFlyingCard::_start() {
  begun_ = 1;
  // chceSound asks for a flight sound; bylSound keeps it to one per flight.
  if (chceSound && !bylSound) {
    bylSound = 1;
    playCardSound(gameRandom().rand(0, 1) ? "card-fly-1" : "card-fly-0");
  }
  // The resource starts at the flight's start point and the flight then drops its pointer, so it
  // is sent only once.
  if (sendResource) {
    sendResource->x = x1;
    sendResource->y = y1;
    resourceList().addResource(sendResource);
    sendResource.reset();
  }
  // With _checkCards, the card leaves the level only when the flight actually starts, and
  // CHECK_Cover(0) runs on the changed table. checked keeps this to one removal.
  if (_checkCards && !checked && card && level) {
    checked = 1;
    level->removeCard(*card);
    level->CHECK_Cover(0);
  }
}

float TFlyingCard::_advance(float step) {
  // Example: a step of 0.02 at delta 1 and allSpeed 1 needs 50 frames. The sine easing starts fast
  // and slows: p 0.5 gives s ≈ 0.707.
  p = std::min(1.0f, p + step * allSpeed * delta);
  const float s = std::sin(90 * p * kDegrees);
  _place(s);
  return s;
}

void TFlyingCard::_place(float s) {
  // This is the quadratic Bézier (1-s)²x1 + 2s(1-s)mx + s²x2, expanded. s 0 gives x1, s 1 gives
  // x2, and s 0.5 gives (x1 + 2mx + x2)/4.
  x = x1 + 2 * (mx - x1) * s + (x2 - 2 * mx + x1) * s * s;
  y = y1 + 2 * (my - y1) * s + (y2 - 2 * my + y1) * s * s;
}

void TFlyingCard::update() {
  // Before startTime, or after arrival, nothing happens; draw likewise shows nothing.
  if (arrived_ || !started()) return;
  if (!begun_) _start();
  // koniec was set by the previous frame's _updateKind, so the card is drawn once at its end point
  // before destroy commits the arrival.
  if (koniec) {
    destroy();
    return;
  }
  // Marks the first moving frame; stormCopyWaiting reads this flag.
  hasBeenUpdated = 1;
  approach(alpha, dalpha, aSpeed);
  _updateKind();
}

void TFlyingCard::_updateKind() {
  // The width of a card turned about its upright axis, and the side seen.
  TCard turn;
  // The scratch card is used only for countXSCaleBYRot; side is read back from it after each call.
  auto width = [&](float angle) {
    const float w = turn.countXSCaleBYRot(angle);
    side = turn.side;
    return w;
  };
  const float tilt = face() ? face()->addRot : 0;
  if (typ == "CARD-TO-SPOT") {
    const float s = _advance(0.02f);
    // A full turn over the flight. With docelowySide 0 the angle is offset by 180, so the card
    // ends on the other side.
    sx = width(360 * s + (docelowySide == 0 ? 180 : 0));
    // rot ends at tilt + docelowyRot + 360: one full spin that settles at the face's own tilt.
    rot = (tilt + docelowyRot + 360) * s;
    // A storm copy starts 1.2 times larger and shrinks to normal size; s 0.5 gives 1.1.
    if (stormCard) sss = 1 + 0.2f * (1 - s);
    // The holder sound plays once at p 0.85, shortly before the card lands.
    if (p >= 0.85f && !bylDzwiek) {
      bylDzwiek = 1;
      playCardSound("card-holder");
    }
  } else if (typ == "FROM-DECK-TO-SPOT" || typ == "FROM-DECK-TO-OUT") {
    const bool out = typ == "FROM-DECK-TO-OUT";
    // A card leaving the table steps at 0.01, a third of the speed of a deck turn to the pile.
    const float s = _advance(out ? 0.01f : 0.03f);
    // Half a turn: the angle runs from -180·docelowySide to 180 - 180·docelowySide, which is -180
    // to 0 when docelowySide is 1.
    sx = width(180 * s - 180 * static_cast<float>(docelowySide));
    rot = out ? (docelowyRot + 360) * s : tilt * s;
  } else if (typ == "FROM-SPOT-TO-DECK") {
    const float s = _advance(0.03f);
    sx = width(180 * s);
  } else if (typ == "STANDARD" || typ == "SWORD-TO-CARD") {
    const float s = _advance(typ == "STANDARD" ? standardSpeed : 0.03f);
    sx = width(360 * s + (docelowySide == 0 ? 180 : 0));
    rot = (docelowyRot + 360) * s;
  } else if (typ == "STANDARD1") {
    _advance(standardSpeed);
  } else if (typ == "STANDARD2") {
    // STANDARD2 accelerates: its step grows by 0.003·delta per frame from 0.01 up to a cap of 0.1.
    mySpeed = std::min(0.1f, mySpeed + 0.003f * delta);
    _advance(mySpeed);
  } else if (typ == "FLY-OUT-STEP-ONE" || typ == "FLY-OUT-STEP-TWO") {
    // The hammer swells where it lay, settles, then drops off the table.
    const bool growing = typ == "FLY-OUT-STEP-ONE";
    // p rises to 1 while the card swells from scale 1 to 2 in place (_place(0) keeps it at its
    // start), then falls back to 0.
    p = std::clamp(p + (growing ? 0.03f : -0.03f) * allSpeed * delta, 0.0f, 1.0f);
    const float s = std::sin(90 * p * kDegrees);
    sScale = 1 + s;
    _place(0);
    if (growing && p >= 1) {
      // At full size the kind turns into step two, and the level's utrudnienie1Odblokowane is set.
      typ = "FLY-OUT-STEP-TWO";
      if (level) level->utrudnienie1Odblokowane = 1;
    } else if (!growing && p <= 0) {
      // Back at normal size the kind becomes STANDARD with p at 0, so the card now follows its
      // curve to (x2, y2). This branch returns before the p ≥ 1 test, so neither step can end the
      // flight.
      typ = "STANDARD";
      sScale = 1;
    }
    return;
  } else if (typ == "FIND-MAGIC") {
    p = std::min(1.0f, p + 0.03f * allSpeed * delta);
    const float s = std::sin(90 * p * kDegrees);
    // Half a turn, from 180 to 360, while the card grows by a tenth, still at its start.
    sx = width(180 * s + 180);
    sScale = 1 + 0.1f * s;
    _place(0);
    // Each of the first two phases resets p so the next starts from 0. They return early, so
    // reaching p 1 does not set koniec.
    if (p >= 1) {
      typ = "FIND-MAGIC-2";
      p = 0;
    }
    return;
  } else if (typ == "FIND-MAGIC-2") {
    p = std::min(1.0f, p + 0.02f * allSpeed * delta);
    const float s = std::sin(90 * p * kDegrees);
    sScale = 1.1f - 0.1f * s;
    rot = 360 * s;
    _place(0);
    if (p >= 1) {
      typ = "FIND-MAGIC-3";
      p = 0;
    }
    return;
  } else if (typ == "SWORD-TO-DECK1") {
    // A spent ball rolls into the cannon and shrinks away in the second half.
    _advance(0.03f);
    // Scale stays 1 for the first half, then falls linearly to 0; p 0.75 gives 0.5.
    sScale = p > 0.5f ? std::max(0.0f, 1 - (p - 0.5f) / 0.5f) : 1.0f;
    // Two full turns, driven by raw p rather than the eased value.
    rot = 720 * p;
  } else if (typ == "FIND-MAGIC-3" || typ == "PICK-SWORD1" || typ == "CANNON-TO-SWORDS") {
    const float s = _advance(typ == "FIND-MAGIC-3" ? 0.02f : 0.015f);
    rot = (docelowyRot + 360) * s;
  }
  if (p >= 1) koniec = 1;
}

void TFlyingCard::destroy() {
  // arrived_ ensures a second call, or a call before the flight's own end, commits nothing twice.
  if (arrived_) return;
  arrived_ = 1;
  if (card) {
    // The landed table card's p is zeroed, and its stormA becomes 1 only if it still carries
    // utrudnienie4.
    card->p = 0;
    card->stormA = card->utrudnienie4 ? 1.0f : 0.0f;
  }
  _arrive();
  if (levelCheck && level) level->CHECK_Cover(1);
  // The face goes to the front of the deck, so it is the next one turned.
  if (moveToDeck && level && deckFace) level->deck.insert(level->deck.begin(), deckFace);
  // The storm passes to docelowaKarta at landing, not when the flight is made.
  if (docelowaKarta) {
    docelowaKarta->utrudnienie4 = 1;
    docelowaKarta->stormA = 1;
  }
  if (!landingSound.empty()) playCardSound(landingSound);
  // Last step: once the list drops its owner the flight may be freed, so nothing of it is touched
  // afterwards.
  flights().remove(this);
}

void TFlyingCard::_arrive() {
  TProfile* profile = currentProfile();
  if (typ == "CARD-TO-SPOT") {
    // Committed once by this flight: a face equal to the pile's top is
    // added all the same.
    if (level && face()) level->spot.push_back(face());
    collectMagic(face());
    // onSpotLanded runs after the pile already has its new top.
    if (flights().onSpotLanded) flights().onSpotLanded();
  } else if (typ == "FROM-DECK-TO-SPOT") {
    if (deckFace && deckFace->id == kDiceFace) {
      if (flights().onDiceLanded) flights().onDiceLanded();
    } else if (level && deckFace) {
      level->spot.push_back(deckFace);
      if (flights().onSpotLanded) flights().onSpotLanded();
    }
  } else if (typ == "FIND-MAGIC-3") {
    collectMagic(face());
  } else if ((typ == "PICK-SWORD1" || typ == "CANNON-TO-SWORDS") && profile) {
    // A flight without a sword still adds a default TSword, then the profile lays out the ball
    // positions again.
    profile->swords.push_back(sword ? sword : std::make_shared<TSword>());
    profile->countSwordsPosition();
  }
  // The link is cleared only if no later flight has taken the card over.
  if (card && card->flyingCard == this) card->flyingCard = nullptr;
}

void TFlyingCard::draw() const {
  if (arrived_ || !started()) return;
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  // The card's own scale times sScale and the storm copy's sss. sx squeezes only the width, which
  // is what shows the flip.
  const float scaleAll = (card ? card->scale : 1) * sScale * sss;
  g.setScale(sx * scaleAll, scaleAll);
  g.setRotation(rot + additionalRotation);
  // In order of preference: the picture, the table card's look on the flight's side, the deck face
  // when face up, and otherwise the current card back.
  if (picture) {
    g.drawImage(*picture, x, y);
  } else if (card) {
    card->drawLook(x, y, side);
  } else if (side && deckFace) {
    deckFace->draw(x, y);
  } else {
    g.drawImage(currentCardBack(), x, y);
  }
  g.resetState();
}
