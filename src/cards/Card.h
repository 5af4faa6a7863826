#pragma once
// A card lying on the table: its face, position, obstacles and whether it is
// face up and free. It animates its own flip, shakes, hover and hint glows,
// refusal flash and obstacle overlays, and decides on every cover check
// whether it turns face up. The drawing is shared with the level editor. The
// rules that use these facts (what may be played) and the flights that carry
// a card away belong to the table (cards/CardTable.h).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/Resource.h"

class TLevel;
class TFlyingCard;

class TCardTask {
 public:
  std::string command;
};

class TCard;
using TCardPtr = std::shared_ptr<TCard>;

class TCard : public std::enable_shared_from_this<TCard> {
 public:
  // Cards whose centres are this far apart or more never cover each other.
  static constexpr float kCoverDistance = 150;

  // Stores the state name upper-cased ("SHOW", "SHOW-FORCE" or empty).
  void setState(const std::string& name);
  // The face becomes the sword standing for an Ace (catalogue id 214).
  void changeToSword();
  // A sword face goes back to the normal face of the same rank, when there is one.
  void changeToNormal();
  // Clears the rocks and snow this card carries, with their particles.
  void CheckUtrudnienia();
  // Starts turning face up: state "SHOW", flip progress 0, free, obstacles cleared.
  void showUp();

  // --- each frame ----------------------------------------------------------------
  // Animates the card; 1 when the mouse is over it (only a free card that is
  // not in flight can be hovered). On the frame the mouse enters, the hover
  // pulse restarts.
  int update();
  // The pointer is over the card's outline, free or covered (the cannon's aim).
  bool pointedAt() const;
  // Draws the card where it lies, unless it is in flight or at (0, 0).
  void draw();
  // The level editor's view: the card as it lies, its obstacles shown
  // whatever its side, and whether the mouse is over it, covered or not.
  void EDITOR_draw();
  int EDITOR_over() const;
  // The face drawn at (x, y) with the drawing state in force, `shownSide`
  // choosing face or back, with the water overlay: what flights draw.
  void drawLook(float atX, float atY, int shownSide) const;

  // The visible width of a card turned by `angle` degrees about its upright
  // axis; sets `side` to the side then seen (0 and 360: the face).
  float countXSCaleBYRot(float angle);
  // A shake of the card, or of its storm, to either side at random.
  void shakeMe();
  void shakeStorm();
  float getShakeAdRot() const;
  float getStormShakeAdRot() const;
  // 1 in a hint level of the quest (the tutorial's first three levels).
  static int hinted();
  // The class-wide hint pulse: a play restarts it, a deck turn puts it out.
  static float hintGlow, hintGlowTarget;
  static void restartHintPulse() { hintGlow = 0, hintGlowTarget = 1; }
  static void stopHintPulse() { hintGlow = 0, hintGlowTarget = 0; }
  static void _updatehint();

  // --- particles ----------------------------------------------------------------
  void generateWaterParticles() const;
  void generateRockParticles() const;
  void generateSnowParticles() const;
  void generateFlyToComboParticles() const;

  // The overlap test, in the two steps of a collision layer: collide1 writes
  // this card's outline (at its centre truncated to whole units, with its
  // rotation, scale 1) into the layer; collide2 tells whether this card's
  // outline shares a pixel with what the layer holds.
  void collide1() const;
  int collide2() const;
  // Both steps at once.
  bool overlaps(const TCard& other) const;

  // Decides whether this card is free and face up; `cards` is the table in
  // drawing order, `initial` is 1 while the level is being dealt.
  void CHECK_Cover(const std::vector<TCardPtr>& cards, int initial);

  int bedzieLeciec = 0;   // flies off at the start (water and rock cards of the items)
  int bedzieLeciec1 = 0;  // flies off at the start ("2-CARDS-OUT", "4-CARDS-OUT")
  float x = 0, y = 0;
  float sx = 1, sy = 1;
  float alpha = 1;
  float scale = 1;
  float rot = 0;
  int side = 0;       // 0 face down, 1 face up
  int forceSide = 0;  // 1 = face up whether covered or not
  float overA = 0, dOverA = 0;
  float negA = 0, dNegA = 0;
  float p = 0;
  float ov = 0, dov = 0;
  float startA = 0, moa = 0, dMoa = 0;
  int partTime = 0;
  int hint = 0;
  float waterFrame = 0, reefFrame = 0, rocksFrame = 0;
  float stormA = 0;
  float shakeP = 0, stormShakeP = 0;
  std::vector<TCardTask> listaZadan;
  std::string state;
  int odkryta = 0;  // 1 = free: no later card overlaps it
  int foundAllready = 0;
  int utrudnienie1 = 0;  // rocks
  int utrudnienie2 = 0;  // water
  int utrudnienie3 = 0;  // snow
  int utrudnienie4 = 0;  // storm
  TFlyingCard* flyingCard = nullptr;
  TLevel* myLevel = nullptr;
  TResourcePtr res;
  TCardDataPtr cd;
  std::array<float, 9> specFrameAlpha{};
  float specFrame = 0;
  float z = 0;
  int lastover = 0;
  int _moreOver = 0;

 private:
  bool _mouseOver() const;
  void _updateOver(int isOver);
  void _updateSideData();
  void _updateState();
  void _update_STATE_show(bool forced);
  void _finishFlip(bool forced);
  void _updateFrames();
  void _drawOver();
  void _drawHint();
  void _drawNeg();
  void drawRewers(float atX, float atY) const;
  void drawStorm() const;
  void drawSnowStuff(float atX, float atY) const;
  void drawRockStuff(float atX, float atY) const;
  void _drawLit(float a, float faceFactor) const;
  void _emitPieceRing(int image) const;
};

// Plays a sound effect by its id, when the run has a sound manager.
void playCardSound(const std::string& id);

// Whether two card outlines, centred at the given points (truncated to whole
// units) and rotated by the given degrees, share a pixel. Uses the catalogue's
// card mask, or a plain 94 x 134 card when the mask picture is missing.
bool cardOutlinesOverlap(float x1, float y1, float rot1, float x2, float y2, float rot2);
