#include "quest/Profile.h"

#include <algorithm>

#include "cards/CardCatalogue.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "quest/LevelManager.h"

TShopItemPtr TProfile::getMyItem(const std::string& pwrId) const {
  for (const TShopItemPtr& item : items)
    if (item && item->pwrID == pwrId) return item;
  return nullptr;
}

TShopItemPtr TProfile::getMyItem2(int id) const {
  for (const TShopItemPtr& item : items)
    if (item && item->id == id) return item;
  return nullptr;
}

TCardDataPtr TProfile::getMagicCard(int id) const {
  for (const TCardDataPtr& card : magicCards)
    if (card && card->id == id) return card;
  return nullptr;
}

std::vector<TCardDataPtr> TProfile::getAvailableMagicCards() const {
  std::vector<TCardDataPtr> list;
  for (const TCardDataPtr& card : cardCatalogue().magicCardDatas)
    if (!haveMagic(card->id)) list.push_back(card);
  return list;
}

bool TProfile::playsQuest() const { return upperAscii(tryb) == "QUEST"; }

int TProfile::magicCardsWanted() const {
  TLevelManager* manager = RunSlot<TLevelManager>::get();
  TLevelMagic* row = manager ? manager->getMagicData(countLevelN()) : nullptr;
  return row ? row->ile : 0;
}
