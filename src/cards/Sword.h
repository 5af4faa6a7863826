#pragma once
// The player's cannon balls. Each ball of the stock is a sword, and sword
// kinds name the catalogue face a sword card shows. The profile keeps the
// stock; the cannon and the ball panel that play with it belong to the table.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "gui/Dim.h"

class ContentCheck;

class TSwordData {
 public:
  // Where the next incoming ball lands in the panel, by the balls held now:
  // the first two slots side by side, every later ball on the pile above them.
  static TDim getCardPosition(int ballsHeld);

  TCardDataPtr cd;  // the catalogue face of this kind
  int id = 0;       // the catalogue id read from "data/swords.dat"
};

class TSword {
 public:
  // The panel's places: slot 0 and 1 side by side, every higher slot on one spot.
  static TDim slotPoint(int slot);

  // One frame of the ball in the panel: its glow while hovered, its angle,
  // its place by `myN`, its charge while it is the ball being spent (the
  // others discharge and move their alpha toward its target).
  void update(bool hovered, bool clicked);

  std::shared_ptr<TSwordData> sd;  // its kind (may be none)
  float s = 1, ds = 1;
  TDim dim;
  float ady = 0;
  float overP = 0, dOverP = 0;
  int over = 0;
  float a = 1, da = 1;
  float rot = 180, dRot = 180;
  float dodOdl = 0;  // the charge of a ball being spent, up to kFullCharge
  float spot = 0, dSpot = 0;
  int myN = 0;  // panel slot: the ball's index in the profile's list

  static constexpr float kFullCharge = 130;

  // Its place by its slot `myN`.
  void _updatePosition();

 private:
  void _updateRot();
};

using TSwordPtr = std::shared_ptr<TSword>;

// The sword kinds, in file order.
std::vector<std::shared_ptr<TSwordData>>& swordDatas();
// Reads "data/swords.dat": each kind's catalogue id and its face (a kind whose
// id the catalogue does not know has no face; its balls still work).
void loadSwordDatas(const std::string& path = "data/swords.dat");
void checkSwordDatas(ContentCheck& check, const std::string& path = "data/swords.dat");
// A new ball of the first kind showing that face (none when no kind does);
// it turns toward the slot after the `ballsHeld` balls already in the panel.
TSwordPtr createSwordFromFace(const TCardData& face, int ballsHeld);
// A new ball of the first kind with that id.
TSwordPtr createSwordById(int id);
// The first kind whose face has that rank order, or nothing.
std::shared_ptr<TSwordData> getSwordDataBySeq(int seqN);
