#pragma once
// What dealing a level reads of the player it is dealt for: where the quest
// stands, what was bought in the base, the swords owned and the magic cards
// found. The current player's profile answers; with no player selected (free
// play without a profile, tools) there is none and a level deals without one.
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "core/RunSlot.h"

class TLevelPlayer {
 public:
  virtual ~TLevelPlayer() = default;
  // The quest's stage (0 is the tutorial island) and level within it.
  virtual int questStage() const = 0;
  virtual int questLevelNumber() const = 0;
  // Playing the quest, not free play.
  virtual bool playsQuest() const = 0;
  // An item with that power id was bought.
  virtual bool ownsPower(const std::string& pwrId) const = 0;
  virtual int swordsOwned() const = 0;
  virtual int magicCardsFound() const = 0;
  // How many magic cards a level at the player's quest position holds.
  virtual int magicCardsWanted() const = 0;
  // The found magic card with that card id, or nothing.
  virtual TCardDataPtr foundMagicCard(int id) const = 0;
  // The catalogue's magic cards not found yet, in catalogue order.
  virtual std::vector<TCardDataPtr> magicCardsToFind() const = 0;
  // Magic cards placed on a table and not picked up yet.
  virtual std::vector<TCardDataPtr> magicCardsWaiting() const = 0;
};

// Whoever knows the current player (the profile manager).
class TLevelPlayers {
 public:
  virtual ~TLevelPlayers() = default;
  virtual TLevelPlayer* currentLevelPlayer() = 0;
};

// The player levels are dealt for now, or nothing.
inline TLevelPlayer* levelPlayer() {
  TLevelPlayers* players = RunSlot<TLevelPlayers>::get();
  return players ? players->currentLevelPlayer() : nullptr;
}
