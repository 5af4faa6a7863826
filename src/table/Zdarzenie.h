#pragma once
// One player action the undo button can take back: what happened, to which
// card, from where to where, and the level's running figures before it.
// Executing a record plays the action backwards with a flight and puts the
// figures back.
#include <memory>
#include <string>

#include "cards/Level.h"
#include "cards/Sword.h"

class TDriveScoring;

class TZdarzenie {
 public:
  // Keeps the level's score (whole points), drive, multiplier and unlock flags.
  void copyGameData(const TLevel& level);
  // Puts them back, and the combo display with the drive.
  void sendGameData(TLevel& level, TDriveScoring& scoring) const;
  // Plays the action backwards by its kind, then puts the figures back.
  void wykonaj(TLevel& level, TDriveScoring& scoring);

  std::string typ;
  TCardPtr c;
  TCardDataPtr cd;
  std::shared_ptr<TSwordData> sd;
  std::shared_ptr<TSword> sw;
  float xStart = 0, yStart = 0, xEnd = 0, yEnd = 0;
  int przywrocStorm = 0;
  int score = 0;
  int driveN = 0;
  float driveMN = 1;
  int utrudnienie1 = 0, utrudnienie2 = 0;
  int cardIndex = 0;  // the card's place in the drawing order when it left
  int fromDeck = 0;   // the sword came off the deck, not the table

 private:
  void wykonaj_kartaZdjeta(TLevel& level);
  void wykonaj_kartaStormZdjeta(TLevel& level);
  void wykonaj_kartaDodana(TLevel& level);
  void wykonaj_uzytoSword();
  void wykonaj_pickUpSword(TLevel& level);
  // A shot's own ball flies back from the cannon to the panel's next place.
  void _returnShotBall() const;
  // The card lies on the table again at its old place in the drawing order.
  void _returnCard(TLevel& level) const;
};

using TZdarzeniePtr = std::unique_ptr<TZdarzenie>;
