#pragma once
// The picture behind the main menu, alive: the sea's swell, the ship rocking
// at anchor and firing salvoes when clicked, clouds, the crab on the beach,
// the signpost with its skull whose eyes glow when a voyage button is
// pointed at, the treasure chest that glints and slams its lid, the vines
// with their swaying leaves, and the logo that glows under the pointer.
//
// The menu updates it once a frame (and so do the dialogs drawn over the
// menu) and draws it under its buttons.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "effects/Lisc.h"
#include "effects/Particle.h"
#include "effects/PauseClock.h"
#include "gui/Dim.h"
#include "platform/Image.h"
#include "screens/Chmura.h"
#include "screens/Crab.h"
#include "screens/MMCBall.h"

class ContentCheck;

class TTitleScene {
 public:
  static constexpr const char* kFolder = "gfx/gui/screen-title/";
  static constexpr const char* kLeaves = "data/liscieMenu.dat";
  static constexpr const char* kBall = "gfx/gui/miniGame_cannonFire/ball.png";
  static constexpr const char* kLogo = "gfx/gui/screen-title/#LANG#/logo.png";
  // Where the ship's guns are and how far apart the balls of a salvo leave.
  static constexpr int kSalvo = 4;
  static constexpr int kSalvoSpacingMs = 300;
  // The ship answers clicks in this rectangle.
  static constexpr int kCannonX = 310, kCannonY = 172, kCannonW = 230, kCannonH = 387;

  TTitleScene();
  ~TTitleScene();

  void setup();
  static void checkContent(ContentCheck& check);

  // A new visit: the crab off to the right, the swell's first frame, the
  // skull still and due to swing in a minute, five clouds, the lid open.
  void prepare();
  // One frame of life. `eyesWanted`: a voyage button is pointed at;
  // `clickable`: the crab and the chest answer clicks (not under a dialog).
  void update(bool eyesWanted, bool clickable);
  void draw();

  // Four balls from the ship's ports, 300 ms apart.
  void cannonFire();
  // The chest's lid slams shut, bounces twice and opens again.
  void zatrzas();
  bool pointerOverLogo() const { return logoOver != 0; }
  bool pointerOverShip() const;
  bool pointerOverChest() const;
  // The pause screen: timers stop and go on where they stood.
  void pause();
  void resume();

  // The skull's present angle in degrees, swinging on its nail.
  float getAdyForScull() const;

  TParticleList myParticles;
  std::vector<TMMCBallPtr> myCannonBalls;
  ImagePtr back, ship, lianyL, lianyR, grassDown, tresure, wieko, logoBack, deski, czaszka1, czaszka2, szczeka,
      oczy, logo, ball;
  std::array<ImagePtr, 3> flowImg;
  std::vector<TLisc> liscie;
  // Now and then a leaf lets go of its vine and flutters down to the sand.
  struct TFallingLeaf {
    ImagePtr img;
    float x = 0, y = 0, vy = 0, phase = 0, a = 1;
  };
  std::vector<TFallingLeaf> falling;
  int64_t leafTime = 0;
  TCrab crab;
  TChmury chmury;

  // The swell: the frame fading in over the one fading out.
  int actImg = 0;
  float newFlowA = 0;
  // The eyes' glow and its target.
  float oP = 0, dOP = 0;
  // Glints on the gold and the flash on the cutlass's hilt.
  int64_t goldTime = 0, swordFlashTime = 0;
  std::vector<TDim> gd;
  // The logo: glow, scale and its fade-in.
  float logoOA = 0, dLogoOA = 0;
  int logoOver = 0;
  float logoS = 1, logoA = 0, dLogoA = 1;
  // The lid: 0 open, 1 shut; bounces left; the chest's jolt.
  float trzas = 0, dTrzas = 0;
  int eCount = 0;
  float posA = 0, dPosA = 0;
  bool lidShut = false;     // resting shut after a slam
  int64_t zatrzasTime = 0;  // the next slam of its own accord, or the lid reopening
  // The skull: next swing, amplitude and its target, direction, angle, phase.
  int64_t skullTime = 0;
  float rp = 0, drp = 0;
  int rotk = 1;
  float rot = 0, w = 0;
  float shipPhase = 0;

 private:
  void _updateEnviroment(bool clickable);
  void _updateFlow();
  void _updateSkull();
  void _updateOczy(bool wanted);
  void _updateZatrzas(bool clickable);
  void _updateLogo();
  void _updateGlints();
  void _updateFallingLeaves();

  void _drawBack();
  void _drawFlow();
  void _drawShip();
  void _drawChmury();
  void _drawCrab();
  void _drawTresureMenu();
  void _drawSkull();
  void _drawLiscie();
  void _drawLogo();
  void _drawParticles();

  // The ship's drawing offset as it rocks.
  float _shipRise() const;

  TPauseClock pauseClock_;
};
