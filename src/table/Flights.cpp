/*
 * Keeps the run's list of card flights and the factories that build them. Each factory makes a
 * TFlyingCard through make, which sets the start, end, bend point, a start time of now plus the
 * delay, and the level taken from flights(). The factory then sets the fields its kind needs and
 * appends the flight with add. Factories for table cards go through carrying, which links the card
 * to its flight so the table knows it is airborne. Flights toward the pile are also kept as raw
 * pointers in spotFlights, which remove and clear keep in step with the owning list, so
 * lastSpotFace can name the pile's coming top before the card lands.
 */
#include "table/Flights.h"

#include <algorithm>

#include "core/RunSlot.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "quest/ProfileManager.h"
#include "table/CannonBall.h"

// Returns the TFlights that runObject holds under the label "card flights"; every factory below
// adds to this one object.
TFlights& flights() { return runObject<TFlights>("card flights"); }

namespace {

constexpr int kDiceFace = 1000;

int64_t now() { return gameClock().millisecs(); }

// A flight from (x1, y1) to (x2, y2) bent toward `mx`, `my`, starting `delay` ms from now.
TFlyingCardPtr make(const std::string& typ, float x1, float y1, float x2, float y2, float mx, float my, int delay) {
  auto f = std::make_shared<TFlyingCard>();
  f->typ = typ;
  // The current position starts at the start point, so the card is not drawn at the origin before
  // its first placed frame.
  f->x1 = f->x = x1;
  f->y1 = f->y = y1;
  f->x2 = x2;
  f->y2 = y2;
  f->mx = mx;
  f->my = my;
  // startTime is absolute: with a delay of 40, started() turns true 40 ms after this call.
  f->startTime = now() + delay;
  f->level = flights().level;
  return f;
}

// The standard bend: toward (x1, y2) or (x2, y1), with equal chance.
TFlyingCardPtr bent(const std::string& typ, float x1, float y1, float x2, float y2, int delay) {
  // rand(0, 1) gives 0 or 1. For example, from (0, 0) to (100, 200) the control point is (0, 200)
  // on 0 and (100, 0) on 1.
  const bool first = gameRandom().rand(0, 1) == 0;
  return make(typ, x1, y1, x2, y2, first ? x1 : x2, first ? y2 : y1, delay);
}

// A deck face's flight, arching 50 above its start.
TFlyingCardPtr arched(const std::string& typ, const TCardDataPtr& face, float x1, float y1, float x2, float y2,
                      int delay, int endSide) {
  // The control point sits midway in x and 50 above the start. From (100, 600) to (300, 600) the
  // control is (200, 550), and the curve peaks at y 575.
  TFlyingCardPtr f = make(typ, x1, y1, x2, y2, (x1 + x2) / 2, y1 - 50, delay);
  f->deckFace = face;
  f->docelowySide = endSide;
  // A deck face starts on side 0, which draw shows as the card back, and turns toward endSide as
  // it flies.
  f->side = 0;
  return f;
}

// Start side and target side both copy the card's side, so a standard flight lands showing what it
// showed. The raw link in card->flyingCard makes checkOver skip the card; _arrive or clear null it
// again.
TFlyingCardPtr carrying(const TFlyingCardPtr& f, const TCardPtr& card) {
  f->card = card;
  f->side = f->docelowySide = card->side;
  card->flyingCard = f.get();
  return f;
}

}  // namespace

// With first set, the flight goes to the front, so it updates and draws before all others and
// never counts as the last flight for stormCopyWaiting.
void TFlights::add(const TFlyingCardPtr& flight, bool first) {
  if (first) flyingCards.insert(flyingCards.begin(), flight);
  else flyingCards.push_back(flight);
}

// After this call no list refers to the flight. If the list held its last owner it is freed here,
// but during update the frame's copy keeps it alive until the pass ends.
void TFlights::remove(TFlyingCard* flight) {
  std::erase(spotFlights, flight);
  std::erase_if(flyingCards, [flight](const TFlyingCardPtr& f) { return f.get() == flight; });
}

void TFlights::update() {
  // Iterates a copy. A flight that arrives removes itself, and a factory called from an arrival
  // appends; neither disturbs this pass, so new flights first update next frame.
  const std::vector<TFlyingCardPtr> pass = flyingCards;
  for (const TFlyingCardPtr& f : pass) f->update();
}

void TFlights::draw() const {
  for (const TFlyingCardPtr& f : flyingCards) f->draw();
}

// Only cards still linked to one of these flights are unlinked. No flight arrives here, so nothing
// they would commit (pile, deck, balls, collection) happens.
void TFlights::clear() {
  for (const TFlyingCardPtr& f : flyingCards)
    if (f->card && f->card->flyingCard == f.get()) f->card->flyingCard = nullptr;
  flyingCards.clear();
  spotFlights.clear();
}

bool TFlights::any(const std::string& typ) const {
  return std::any_of(flyingCards.begin(), flyingCards.end(), [&typ](const TFlyingCardPtr& f) { return f->typ == typ; });
}

// Walks newest first and skips the dice face. An arrived flight has left spotFlights, so
// getFirstCard then falls back to the pile itself.
TCardDataPtr TFlights::lastSpotFace() const {
  for (auto it = spotFlights.rbegin(); it != spotFlights.rend(); ++it) {
    TCardDataPtr face = (*it)->face();
    if (face && face->id != kDiceFace) return face;
  }
  return nullptr;
}

// True from the moment a storm copy is appended until its first update after its start time;
// useCard and _checkDeck refuse input meanwhile.
bool TFlights::stormCopyWaiting() const {
  return !flyingCards.empty() && flyingCards.back()->stormCard && !flyingCards.back()->hasBeenUpdated;
}

TFlyingCardPtr flyStandard(const TCardPtr& card, float x1, float y1, float x2, float y2, int delay,
                           const std::string& typ) {
  TFlyingCardPtr f = carrying(bent(typ, x1, y1, x2, y2, delay), card);
  flights().add(f);
  return f;
}

TFlyingCardPtr flyCardToSpot(const TCardPtr& card, float x2, float y2, int delay) {
  // From the right half (x > 512), the control point equals the start, so the path is a straight
  // line. From the left half it bends through (x2, start y), moving sideways first.
  const bool right = card->x > 512;
  TFlyingCardPtr f = carrying(make("CARD-TO-SPOT", card->x, card->y, x2, y2, right ? card->x : x2, card->y, delay), card);
  // A random tilt between -5 and 5 is added to rot only when the flight is drawn.
  f->additionalRotation = static_cast<float>(gameRandom().rnd(-5.0, 5.0));
  flights().add(f);
  flights().spotFlights.push_back(f.get());
  return f;
}

TFlyingCardPtr flyDeckToSpot(const TCardDataPtr& face, float x1, float y1, float x2, float y2, int delay) {
  TFlyingCardPtr f = arched("FROM-DECK-TO-SPOT", face, x1, y1, x2, y2, delay, 1);
  flights().add(f);
  flights().spotFlights.push_back(f.get());
  return f;
}

TFlyingCardPtr flyDeckToOut(const TCardDataPtr& face, float x1, float y1, float x2, float y2, int delay) {
  TFlyingCardPtr f = arched("FROM-DECK-TO-OUT", face, x1, y1, x2, y2, delay, 1);
  // The bend goes toward (0, 300) instead of the arch. The position is parked at (-100, -100)
  // until the first update places the card.
  f->mx = 0;
  f->my = 300;
  f->x = f->y = -100;
  flights().add(f);
  return f;
}

TFlyingCardPtr flySpotToDeck(const TCardDataPtr& face, float x1, float y1, float x2, float y2, int delay) {
  TFlyingCardPtr f = arched("FROM-SPOT-TO-DECK", face, x1, y1, x2, y2, delay, 1);
  // The face starts face up. Because moveToDeck is set, destroy puts it back at the front of the
  // deck on arrival.
  f->side = 1;
  f->moveToDeck = 1;
  flights().add(f);
  return f;
}

TFlyingCardPtr flyOutStepOne(const TCardPtr& card, float x1, float y1, float x2, float y2, int delay) {
  TFlyingCardPtr f = carrying(bent("FLY-OUT-STEP-ONE", x1, y1, x2, y2, delay), card);
  f->side = f->docelowySide = 1;
  f->_drawMeAnyway = 1;
  f->landingSound = "stone";
  flights().add(f);
  return f;
}

TFlyingCardPtr flyFindMagic(const TCardPtr& card) {
  // Off the top of the screen, bent away from the card's side.
  const float x2 = card->x < 512 ? -150.0f : 1174.0f, y2 = -150;
  // The control point keeps the card's x and a y of at least 384. The curve is only followed in
  // the third phase; the first two phases hold the card at its start.
  const float mx = card->x, my = card->y < 384 ? 384.0f : card->y;
  TFlyingCardPtr f = carrying(make("FIND-MAGIC", card->x, card->y, x2, y2, mx, my, 0), card);
  f->_drawMeAnyway = 1;
  flights().add(f);
  return f;
}

TFlyingCardPtr pickSwordFromTable(const TCardPtr& card, float x2, float y2) {
  TFlyingCardPtr f = carrying(bent("PICK-SWORD1", card->x, card->y, x2, y2, 0), card);
  const TProfile* profile = currentProfile();
  // The ball built from the card's face is told how many balls are held now. A card without a face
  // gets a default TSword.
  const int held = profile ? static_cast<int>(profile->swords.size()) : 0;
  f->sword = card->cd ? createSwordFromFace(*card->cd, held) : std::make_shared<TSword>();
  playCardSound("spec-card-find");
  flights().add(f, true);
  return f;
}

TFlyingCardPtr flySwordToCard(const TCardPtr& card, float x1, float y1) {
  TFlyingCardPtr f = carrying(bent("SWORD-TO-CARD", x1, y1, card->x, card->y, 0), card);
  // The ball starts transparent, and each update approaches alpha toward dalpha at aSpeed, so it
  // fades in as it flies.
  f->alpha = 0;
  flights().add(f);
  return f;
}

TFlyingCardPtr flyCannonToSwords(const std::shared_ptr<TSword>& sword, float x1, float y1, float x2, float y2) {
  TFlyingCardPtr f = bent("CANNON-TO-SWORDS", x1, y1, x2, y2, 0);
  f->sword = sword;
  f->picture = TCannonBall::ballImage();
  flights().add(f);
  return f;
}

TFlyingCardPtr flySwordToCannon(const std::shared_ptr<TSword>& sword, const ImagePtr& ball, float x1, float y1,
                                float x2, float y2) {
  // The control point is midway in x and 40 above the higher end (the smaller y), so the ball arcs
  // over both ends.
  TFlyingCardPtr f = make("SWORD-TO-DECK1", x1, y1, x2, y2, (x1 + x2) / 2, std::min(y1, y2) - 40, 0);
  f->sword = sword;
  f->picture = ball;
  flights().add(f);
  return f;
}
