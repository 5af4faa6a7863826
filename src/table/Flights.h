#pragma once
// Every card flight of the table screen, in the order started, and the ones
// heading for the pile, which tell the table the pile's top before the card
// lands. The factories make a flight, set its start `delay` ms from now and
// append it to the list; a table card in flight points to its flight and is
// neither drawn nor hoverable on the table meanwhile.
#include <functional>
#include <vector>

#include "cards/Level.h"
#include "table/FlyingCard.h"

class TFlights {
 public:
  std::vector<TFlyingCardPtr> flyingCards;
  std::vector<TFlyingCard*> spotFlights;
  TLevel* level = nullptr;  // the level the flights commit to
  // A dice card turned from the deck has arrived (it never joins the pile).
  std::function<void()> onDiceLanded;
  // A card has landed on the pile (the award checks of magic cards run then).
  std::function<void()> onSpotLanded;

  void add(const TFlyingCardPtr& flight, bool first = false);
  void remove(TFlyingCard* flight);
  // Updates every flight in list order (flights made meanwhile wait for the next frame).
  void update();
  void draw() const;
  void clear();
  bool empty() const { return flyingCards.empty(); }
  // A flight of that kind is under way.
  bool any(const std::string& typ) const;
  // The face of the last flight started toward the pile that is not the dice
  // card, or nothing.
  TCardDataPtr lastSpotFace() const;
  // The last flight is a storm copy that has not started moving yet.
  bool stormCopyWaiting() const;
};

// The flights of the run.
TFlights& flights();

// The standard flight of a table card: "STANDARD", "STANDARD1" (position
// only) or "STANDARD2" (accelerating), bent toward (x1, y2) or (x2, y1).
TFlyingCardPtr flyStandard(const TCardPtr& card, float x1, float y1, float x2, float y2, int delay,
                           const std::string& typ = "STANDARD");
// A table card to the pile (x2, y2), tilted at random.
TFlyingCardPtr flyCardToSpot(const TCardPtr& card, float x2, float y2, int delay);
// Deck faces: to the pile (turning face up), off the table, back to the deck.
TFlyingCardPtr flyDeckToSpot(const TCardDataPtr& face, float x1, float y1, float x2, float y2, int delay);
TFlyingCardPtr flyDeckToOut(const TCardDataPtr& face, float x1, float y1, float x2, float y2, int delay);
TFlyingCardPtr flySpotToDeck(const TCardDataPtr& face, float x1, float y1, float x2, float y2, int delay);
// The hammer card's exit: it swells, settles and drops to (x2, y2).
TFlyingCardPtr flyOutStepOne(const TCardPtr& card, float x1, float y1, float x2, float y2, int delay);
// A magic card collected from the table.
TFlyingCardPtr flyFindMagic(const TCardPtr& card);
// A sword card into the ball panel at (x2, y2); the ball joins the profile on arrival.
TFlyingCardPtr pickSwordFromTable(const TCardPtr& card, float x2, float y2);
// A ball back from the panel onto its card, which lies on the table again on arrival.
TFlyingCardPtr flySwordToCard(const TCardPtr& card, float x1, float y1);
// A spent ball rolls from the panel into the cannon at (x2, y2).
TFlyingCardPtr flySwordToCannon(const std::shared_ptr<TSword>& sword, const ImagePtr& ball, float x1, float y1,
                                float x2, float y2);
// A spent ball back into the panel.
TFlyingCardPtr flyCannonToSwords(const std::shared_ptr<TSword>& sword, float x1, float y1, float x2, float y2);
