#pragma once
// One player: the quest position, what the player owns (shop items, swords,
// magic cards) and the records of play. Every part of the game reaches the
// current player through the profile manager.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/LevelPlayer.h"
#include "cards/Sword.h"
#include "quest/ShopItem.h"

class TProfile : public TLevelPlayer {
 public:
  // The owned item with that power id, or nothing.
  TShopItemPtr getMyItem(const std::string& pwrId) const;
  // The owned item with that item id, or nothing.
  TShopItemPtr getMyItem2(int id) const;
  // The quest level counted over the whole quest: stage x 10 + level - 10.
  int countLevelN() const { return stageID * 10 + levelID - 10; }
  // 1 on the first (tutorial) stage.
  int inTutorialIsland() const { return stageID == 0 ? 1 : 0; }
  // Whether a found magic card has that card id.
  int haveMagic(int id) const { return getMagicCard(id) ? 1 : 0; }
  // The found magic card with that card id, or nothing.
  TCardDataPtr getMagicCard(int id) const;
  // The catalogue's magic cards not found yet, in catalogue order.
  std::vector<TCardDataPtr> getAvailableMagicCards() const;

  // What a level being dealt reads of this player.
  int questStage() const override { return stageID; }
  int questLevel() const override { return levelID; }
  bool playsQuest() const override;
  bool ownsPower(const std::string& pwrId) const override { return getMyItem(pwrId) != nullptr; }
  int swordsOwned() const override { return static_cast<int>(swords.size()); }
  int magicCardsFound() const override { return static_cast<int>(magicCards.size()); }
  int magicCardsWanted() const override;
  TCardDataPtr foundMagicCard(int id) const override { return getMagicCard(id); }
  std::vector<TCardDataPtr> magicCardsToFind() const override { return getAvailableMagicCards(); }
  std::vector<TCardDataPtr> magicCardsWaiting() const override { return awaitingMagicCards; }

  std::string name;
  std::string url;
  int stageID = 1, levelID = 1;
  std::vector<std::shared_ptr<TSword>> swords;
  std::vector<TShopItemPtr> items;
  std::vector<TCardDataPtr> magicCards;
  std::vector<TCardDataPtr> awaitingMagicCards;  // placed on a table, not picked up yet
  std::string tryb = "QUEST";                    // "QUEST" or "FREE-PLAY"
  int foundMagicCardsN = 0;
};

using TProfilePtr = std::shared_ptr<TProfile>;
