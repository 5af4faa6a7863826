/*
 * Keeps the sword kinds read from their data file and makes balls of a kind. Each frame it moves
 * every ball in the panel. Making a ball sets its target angle and its slot `myN`. update then
 * eases the glow, the angle and the charge, and places the ball at the point of its slot.
 */
#include "cards/Sword.h"

#include <algorithm>

#include "cards/CardCatalogue.h"
#include "core/RunSlot.h"
#include "core/Timing.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"

namespace {

// Caps the number of kinds read, whatever count the file states.
constexpr int kMostKinds = 1000;

TDim point(float x, float y) {
  TDim at;
  at.x = x;
  at.y = y;
  return at;
}

TSwordPtr newSword(const std::shared_ptr<TSwordData>& kind) {
  auto sword = std::make_shared<TSword>();
  sword->sd = kind;
  // Scale and its target both start at 1.
  sword->s = sword->ds = 1;
  return sword;
}

}  // namespace

TDim TSwordData::getCardPosition(int ballsHeld) {
  // Holding 0 balls lands the next one in the left slot and 1 in the right. Holding 2 or more puts
  // it on the pile above.
  if (ballsHeld <= 0) return point(765, 735);
  if (ballsHeld == 1) return point(815, 735);
  return point(790, 695);
}

TDim TSword::slotPoint(int slot) {
  if (slot <= 0) return point(765, 735);
  if (slot == 1) return point(815, 735);
  return point(790, 697);
}

void TSword::_updatePosition() {
  const TDim at = slotPoint(myN);
  dim.x = at.x;
  dim.y = at.y;
}

void TSword::_updateRot() {
  // The angles are wrapped only once per frame, so values between -360 and 720 end up between 0
  // and 360.
  approach(spot, dSpot, 0.1f);
  // Both angles stay in one turn, so the ball never spins the long way round.
  if (rot < 0) rot += 360;
  if (rot > 360) rot -= 360;
  if (dRot < 0) dRot += 360;
  if (dRot > 360) dRot -= 360;
  approach(rot, dRot, 0.1f);
}

void TSword::update(bool hovered, bool clicked) {
  over = hovered ? 1 : 0;
  approach(overP, hovered ? 1.0f : 0.0f, 0.05f);
  _updateRot();
  _updatePosition();
  if (clicked) {
    // Held down, the charge grows by 10 × delta, so at delta 1 it is full at 130 after 13 frames.
    // Released, it drains at the same rate to 0.
    dodOdl = std::min(kFullCharge, dodOdl + 10 * delta);
  } else {
    dodOdl = std::max(0.0f, dodOdl - 10 * delta);
    // Alpha eases toward its target only while the ball is not being spent.
    approach(a, da, 0.05f);
  }
}

std::vector<std::shared_ptr<TSwordData>>& swordDatas() {
  // A function-local static: one list for the whole program, built on the first call.
  static std::vector<std::shared_ptr<TSwordData>> kinds;
  return kinds;
}

void loadSwordDatas(const std::string& path) {
  auto file = loadDataFile(path);
  auto& kinds = swordDatas();
  kinds.clear();
  const int count = static_cast<int>(file->getFloat("swords::i"));
  // Faces are looked up only when a catalogue is in the run slot; otherwise every kind keeps an
  // empty face.
  const bool catalogue = RunSlot<TCardCatalogue>::get() != nullptr;
  for (int k = 1; k <= count && k <= kMostKinds; ++k) {
    auto kind = std::make_shared<TSwordData>();
    kind->id = static_cast<int>(file->getFloat("swords::sword" + std::to_string(k) + "::id"));
    if (catalogue) kind->cd = getCardDataById(kind->id);
    kinds.push_back(kind);
  }
}

void checkSwordDatas(ContentCheck& check, const std::string& path) {
  auto file = check.readData(path, "loading", "sword kinds");
  if (!file) return;
  const int count = static_cast<int>(file->getFloat("swords::i"));
  if (count < 1) check.problem(path, "lists no sword kind", path, "swords::i");
}

TSwordPtr createSwordFromFace(const TCardData& face, int ballsHeld) {
  std::shared_ptr<TSwordData> kind;
  for (const auto& k : swordDatas())
    if (k->cd && k->cd->id == face.id) {
      kind = k;
      break;
    }
  TSwordPtr sword = newSword(kind);
  // The target angle is ballsHeld − 1. With 2 balls held the ball turns from 180 toward 1, into
  // slot 2, the pile.
  sword->dRot = static_cast<float>(ballsHeld - 1);
  // Negative counts fall back to slot 0.
  sword->myN = std::max(0, ballsHeld);
  sword->_updatePosition();
  return sword;
}

TSwordPtr createSwordById(int id) {
  std::shared_ptr<TSwordData> kind;
  for (const auto& k : swordDatas())
    if (k->id == id) {
      kind = k;
      break;
    }
  TSwordPtr sword = newSword(kind);
  // Balls made by id aim for angle 0 and keep slot 0.
  sword->dRot = 0;
  sword->_updatePosition();
  return sword;
}

std::shared_ptr<TSwordData> getSwordDataBySeq(int seqN) {
  for (const auto& k : swordDatas())
    if (k->cd && k->cd->seqN == seqN) return k;
  return nullptr;
}
