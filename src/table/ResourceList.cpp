/*
 * Tracks the run's flying coins. addResource and addCoin send a resource toward the cash panel.
 * removeResourceEffect drops coins that take their value from the score at once. update retires
 * each resource whose own update reports it done, crediting only those landing from "FLY".
 */
#include "table/ResourceList.h"

#include <algorithm>
#include <cmath>

#include "core/RunSlot.h"
#include "platform/Random.h"

TResourceList& resourceList() { return runObject<TResourceList>("flying resources"); }

void TResourceList::addResource(const TResourcePtr& res) {
  if (!res) return;
  if (level) std::erase(level->waitingRes, res);
  list.push_back(res);
  res->flyToCash();
}

void TResourceList::addCoin(int amount, float x, float y) {
  addResource(createResource(getResourceDataById(1), amount, x, y));
}

void TResourceList::removeResourceEffect(int amount) {
  if (!level) return;
  playCardSound("kasa-dol");
  const int coin = amount > 300 ? 100 : 10;
  int delay = 0;
  // With an amount of 250 and a score of 40, the coin size is 10, so four coins fall with delays
  // 0, 50, 100 and 150. The loop then stops at a score of 0, and the other 210 is not taken.
  while (amount > 0 && level->score >= 1) {
    const int value = std::min({coin, amount, static_cast<int>(level->score)});
    level->score = std::max(0.0f, level->score - static_cast<float>(value));
    amount -= value;
    TResourcePtr res = createResource(getResourceDataById(1), value, 130, 700);
    res->flyDown(delay, value);
    list.push_back(res);
    delay += 50;
  }
}

void TResourceList::update() {
  // Loops over a copy, because finished resources are erased from list inside the loop.
  const std::vector<TResourcePtr> pass = list;
  for (const TResourcePtr& res : pass) {
    if (!res->update()) continue;
    if (res->state == "FLY") {
      // The coin's value counts only now, as it drops into the chest.
      if (level) level->score += static_cast<float>(res->ammount);
      res->generateParticles();
      playCardSound(gameRandom().rand(1, 2) == 1 ? "coin-1" : "coin-2");
      if (onCoinLanded) onCoinLanded();
    }
    std::erase(list, res);
  }
}

void TResourceList::draw() const {
  for (const TResourcePtr& res : list) res->draw();
}
