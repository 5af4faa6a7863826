#pragma once
// The player's cannon balls. Each ball of the stock is a sword, and sword
// kinds name the catalogue face a sword card shows. The profile keeps the
// stock; the cannon and the ball panel that play with it belong to the table.
#include <memory>

#include "cards/CardData.h"
#include "gui/Dim.h"

class TSwordData {
 public:
  TCardDataPtr cd;  // the catalogue face of this kind
  int id = 0;       // the catalogue id read from "data/swords.dat"
};

class TSword {
 public:
  std::shared_ptr<TSwordData> sd;  // its kind (may be none)
  float s = 1, ds = 1;
  TDim dim;
  float ady = 0;
  float overP = 0, dOverP = 0;
  int over = 0;
  float a = 1, da = 1;
  float rot = 180, dRot = 180;
  float dodOdl = 0;
  float spot = 0, dSpot = 0;
  int myN = 0;  // panel slot: the ball's index in the profile's list
};
