#include "cards/Resource.h"

#include "cards/CardCatalogue.h"

std::vector<TResourceDataPtr>& resourceDatas() { return cardCatalogue().resourceDatas; }

TResourceDataPtr getResourceDataById(int id) {
  for (const TResourceDataPtr& data : resourceDatas())
    if (data && data->id == id) return data;
  return nullptr;
}

TResourcePtr createResource(const TResourceDataPtr& data, int amount, float x, float y) {
  auto res = std::make_shared<TResource>();
  res->rd = data;
  res->ammount = amount;
  res->x = x;
  res->y = y;
  return res;
}
