#pragma once
// One movement of a card on the table screen: a table card going to the pile,
// a deck card being turned, a card flying off the table or back to its place,
// a sword flying into or out of the ball panel, a magic card being collected.
// A flight advances its progress each frame, eases it, places the card on a
// quadratic curve from its start to its end bent toward a control point,
// flips and spins it, and on arrival commits the move: the pile, the deck,
// the ball panel or the profile change only then, and only once.
#include <memory>
#include <string>

#include "cards/Card.h"
#include "cards/Resource.h"
#include "cards/Sword.h"
#include "platform/Image.h"

class TLevel;

class TFlyingCard {
 public:
  // Advances the flight; on arrival commits it (destroy) and leaves the flight list.
  void update();
  void draw() const;
  // The arrival: the kind's action, the level check, the deck, the storm.
  // Runs once; later calls do nothing.
  void destroy();

  // The face that flies: the table card's, or the deck face.
  TCardDataPtr face() const;
  bool started() const;
  // The flight has arrived and been committed.
  bool arrived() const { return arrived_ != 0; }
  // A deck face flying to the pile.
  bool fromDeck() const { return typ == "FROM-DECK-TO-SPOT"; }

  TCardPtr card;          // a table card (also the copy of a storm card)
  TCardDataPtr deckFace;  // a face from the deck or the pile
  std::shared_ptr<TSword> sword;  // a ball going back to the panel
  ImagePtr picture;       // drawn instead of a card: a cannon ball rolling
  TCardPtr stormCard;     // a storm copy's card, which stays on the table
  TCardPtr docelowaKarta; // receives the storm on arrival
  TLevel* level = nullptr;
  float additionalRotation = 0;
  float p = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  float x = 0, y = 0;
  TResourcePtr sendResource;  // released toward the cash panel as the flight starts
  int side = 1;
  float sss = 1;  // extra scale of a storm copy
  int docelowySide = 1;
  float sx = 1;
  float rot = 0, docelowyRot = 0;
  std::string typ;
  int64_t startTime = 0;
  float alpha = 1, dalpha = 1, aSpeed = 0.05f;
  int levelCheck = 0;
  int moveToDeck = 0;
  int koniec = 0;
  float sScale = 1;
  float standardSpeed = 0.02f;
  float allSpeed = 1;
  int _drawMeAnyway = 0;
  float mySpeed = 0.01f;
  int bylDzwiek = 0;
  int hasBeenUpdated = 0;
  int _checkCards = 0;
  int checked = 0;
  int chceSound = 0;
  int bylSound = 0;
  std::string landingSound;  // played on arrival when set

 private:
  void _start();
  // Moves the progress by `step` (times the frame and the speed factor) and
  // places the card on the curve; the eased progress.
  float _advance(float step);
  void _place(float s);
  void _updateKind();
  void _arrive();
  int arrived_ = 0;
  int begun_ = 0;
};

using TFlyingCardPtr = std::shared_ptr<TFlyingCard>;
