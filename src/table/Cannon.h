#pragma once
// The cannon and its ball panel at the bottom right of the table. A ball the
// player clicks charges, rolls into the cannon and the table waits for a
// target ("WAIT-FOR-SHOT"); a click on any table card fires ("WAIT-FOR-CANNON-
// BALL") and the card is knocked onto the pile whatever its value. The cannon
// button buys a ball; the cancel button takes an unfired ball back. Balls lost
// to the sea drop from the panel, and celebration salvos fly over the table.
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/Sword.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "table/CannonBall.h"
#include "table/FlyingCard.h"

class ContentCheck;
class TMainGame;
class TProfile;

class TCannon {
 public:
  static constexpr float kCannonX = 801, kCannonY = 594, cannonCX = 50, cannonCY = 30;
  // Where a spent ball rolls into the cannon.
  static constexpr float kBreechX = 970, kBreechY = 685;
  static constexpr int kBallPrice = 7000, kCheapBallPrice = 5000;
  // The face a bought ball is made of.
  static constexpr int kBoughtBallFace = 1;

  explicit TCannon(TMainGame& table) : table_(table) {}

  void setup();
  static void checkContent(ContentCheck& check);
  // As a level starts: nothing aimed, flying or smoking; the free ball unused.
  void reset();

  // The ball panel in play: hover, charge, a click spends the top ball.
  void _update_swords();
  void useSword(const TSwordPtr& sword);
  // While aiming: the card under the pointer glows; a click fires at it.
  void updateAim();
  void fire(const TCardPtr& card);
  // While the shot flies; back to "NORMAL" once it has struck.
  void updateShot();
  // Every frame: the muzzle smoke, the salvo balls and the balls lost.
  void updateEffects();

  // The cannon button: buys a ball (the first on the tutorial stage is free).
  void goCannon();
  // The cancel button while aiming: the ball goes back to the panel.
  void goCancelShot();
  // A ball lost to the sea, dropping `delay` ms from now; all of them, 100 ms apart.
  void RemoveSword(int delay);
  void RemoveAllSwords();
  // A gift ball (a dice event): a sword card in mid-table flies into the panel.
  TFlyingCardPtr createNewSword();
  // Celebration salvos: a perfect clear, the 5x and 7x multipliers.
  void createPerfectEffect();
  void createMultiplierSalvo(int ballsPerSide);

  void drawCannon() const;
  void drawPanel() const;
  void drawShot() const;
  void drawSalvos() const;
  // The banner that asks for a target while aiming.
  void drawAimBanner() const;

  TSwordPtr overSword, clickedSword;
  TCannonBallPtr cannonBall;
  TCardPtr aimed;  // the card the pointer is on while aiming
  std::vector<TCannonBallPtr> salvoBalls, droppedBalls;
  float shotPer = 0, dShotPer = 0;
  int64_t canTime = 0;
  int freeBallTaken = 0;  // the tutorial stage's gift ball of this table is used

 private:
  void _update_clickedSword();
  void _updateCannonEffect();
  void _strike(const TCardPtr& card);
  void _giveBall(TProfile& profile) const;
  bool _ballHit(const TSword& sword) const;

  TMainGame& table_;
  ImagePtr shadow_, pileOfBalls_, cannon_;
  ImageFontPtr pickFont_, countFont_;
};
