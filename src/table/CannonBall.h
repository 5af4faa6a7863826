#pragma once
// A cannon ball in flight along a quadratic curve. Three kinds share it: the
// shot at a table card (it reports when it strikes, the table does the rest),
// a celebration salvo ball (it ends in coin fireworks, or bursts into arcs of
// fire), and a ball lost from the panel (it drops into the sea with a splash).
#include <memory>
#include <vector>

#include "cards/Card.h"
#include "gui/Dim.h"
#include "platform/Image.h"

class TCannonBall {
 public:
  // Where a shot leaves the muzzle, and the point its curve bends toward.
  static constexpr float kMuzzleX = 820, kMuzzleY = 620, kShotBendX = 540, kShotBendY = 502;
  // A bursting salvo ball's arcs: how far they reach, and their emitters' spacing.
  static constexpr float kBurstRadius = 180, kBurstStep = 0.015f;

  // A shot from the muzzle at a table card.
  static std::shared_ptr<TCannonBall> shot(const TCardPtr& target);
  // A salvo ball starting `delay` ms from now; `burst` makes it burst into flame.
  static std::shared_ptr<TCannonBall> salvo(float x1, float y1, float x2, float y2, int delay, bool burst);
  // A ball lost from the panel slot at (x, y), falling `delay` ms from now.
  static std::shared_ptr<TCannonBall> dropped(float x, float y, int delay);

  // One frame; true once the ball has done (struck, burst or sunk).
  bool update();
  void draw(const Image* ballImage) const;
  bool started() const;
  // "gfx/gui/mainGame/ball.png", mid-handled: every ball, in flight or in the panel.
  static ImagePtr& ballImage();

  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float mx = 0, my = 0;
  float per = 0;
  float x = 0, y = 0;
  TCardPtr c;  // the target of a shot
  int64_t partTime = 0;
  int iAmSpec = 0;       // a salvo ball
  int iAmGoingDown = 0;  // a ball lost from the panel
  int byloStart = 0;
  int bylEfekt = 0;      // its splash has been made
  int64_t startTime = 0;
  int blow = 0;

 private:
  void _place();
  void _trail();
  bool updateDying();
  void generateFlush() const;
  void generateBoom() const;
  void generateBoom1() const;
  // Five arcs of fire from the ball, each a chain of emitters.
  void blowMe() const;
  // The control point of an arc from the ball to (ex, ey): the middle of the
  // way turned by `rot` degrees about the ball (0: a straight arc).
  TDim bowByRot(float ex, float ey, float rot) const;
};

using TCannonBallPtr = std::shared_ptr<TCannonBall>;
