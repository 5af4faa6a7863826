#include "quest/Profile.h"

#include <algorithm>

#include "table/CardCatalogue.h"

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
