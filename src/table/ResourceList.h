#pragma once
// The coins and treasure flying over the table. A resource sent to the cash
// panel is added to the level's score only when it lands; a falling coin
// leaves the screen with what it took from the score. The level ends only
// once every coin has landed.
#include <functional>
#include <vector>

#include "cards/Level.h"
#include "cards/Resource.h"

class TResourceList {
 public:
  std::vector<TResourcePtr> list;
  TLevel* level = nullptr;              // the level the coins pay into
  std::function<void()> onCoinLanded;   // the cash chest slams

  // Sends the resource to the cash panel (out of the level's waiting list).
  void addResource(const TResourcePtr& res);
  // A new coin of kind 1 worth `amount` at (x, y), sent to the cash panel.
  void addCoin(int amount, float x, float y);
  // Coins worth `amount` in all fall from the cash panel, each taking its
  // value from the score at once, never taking the score below 0.
  void removeResourceEffect(int amount);
  void update();
  void draw() const;
  void clear() { list.clear(); }
  bool empty() const { return list.empty(); }
};

// The flying resources of the run.
TResourceList& resourceList();
