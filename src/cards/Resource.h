#pragma once
// Treasure on the table: every column base card carries a resource (coins of
// some kind and amount) that is paid when the card is played.
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class TResourceData {
 public:
  int id = 0;  // resource kind; 1 is the coin
  ImagePtr img;
  int typ = 0;
};

using TResourceDataPtr = std::shared_ptr<TResourceData>;

class TResource {
 public:
  // Where coins fly to: the cash panel.
  static constexpr float kCashX = 126, kCashY = 665;

  // Sets off toward the cash panel from where it is, bent one way or the other.
  void flyToCash();
  // After `delay` ms falls from where it is off the bottom of the screen,
  // carrying `value` taken from the score.
  void flyDown(int delay, int value);
  // Moves it along its way, with its sparkles; true once it has arrived.
  bool update();
  void draw() const;
  // The sparkles of a coin landing in the chest.
  void generateParticles() const;
  TResourceDataPtr rd;  // its kind (none while the kinds are not loaded)
  int ammount = 0;      // cash value
  float x = 0, y = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  float per = 0;
  int time = 0, timex = 0, strTime = 0;
  float flySpeed = 0.02f;
  std::string state;
  int started = 0;
  int myV = 0;
};

using TResourcePtr = std::shared_ptr<TResource>;

// The resource kinds, in file order.
std::vector<TResourceDataPtr>& resourceDatas();
// The kind with that id, or nothing.
TResourceDataPtr getResourceDataById(int id);
// A new resource of that kind and amount at (x, y).
TResourcePtr createResource(const TResourceDataPtr& data, int amount, float x, float y);

class ContentCheck;
// Reads the resource kinds ("data/resources.dat") with their pictures.
void loadResourceDatas(const std::string& path = "data/resources.dat");
// Names the file and every picture it lists, for the content check.
void checkResourceDatas(ContentCheck& check, const std::string& path = "data/resources.dat");
