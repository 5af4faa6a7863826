#pragma once
// The particle effects the game makes by name: one particle per call unless
// said otherwise, each drawing its randomness anew. A list that is none means
// the default particle list; like every particle, an effect asked for at
// exactly (0, 0) makes nothing.
//
// Picture numbers are slots of the particle table (data/particles.dat).
#include "effects/Particle.h"

// The sparkle bursts of the emitters: one particle flying straight from
// (x, y) a short way in a random direction, fading out while it grows.
enum class TSparkle {
  Cyan,        // drive trails: picture 4, 5 to 10 away, 300 ms
  SmallWhite,  // drive trails: picture 3, 3 to 6 away, 200 ms
  Orange,      // upper multiplier stream: picture 4, half alpha, 200 ms
  Red,         // lower multiplier stream: picture 4, half alpha, 200 ms
  White,       // both multiplier streams: picture 3, 200 ms
};
// `distance` is used by the kinds whose distance the caller gives (orange, red, white).
TParticlePtr createSparkleBurst(TSparkle kind, float x, float y, float distance = 0, int delay = 0);

// Cannon trail: a fire spark falling from (x1, y1) to (x2, y2).
TParticlePtr createFireSpark(float x1, float y1, float x2, float y2, int delay = 0);
// Sea map: a cool spark of a stage being revealed.
TParticlePtr createStageRevealSpark(float x1, float y1, float x2, float y2, int delay = 0);
// Story: a warm confetti spark.
TParticlePtr createConfettiSpark(float x1, float y1, float x2, float y2, int delay = 0);
// Base: dust of an item being built, drifting along a bent path.
TParticlePtr createBuildingDust(float x, float y, TParticleList* list = nullptr);
// Card water (picture 20) and rock pieces (the table passes its rock
// pictures): a piece falling from (x, y) while drifting `dx` sideways.
TParticlePtr createFallingPiece(float x, float y, float dx, int delay, float startR, float endR,
                                TParticleList* list = nullptr, int image = 20);
// Card snow: a chunk tumbling off to either side, or to the right.
TParticlePtr createSnowChunk(float x, float y, int delay = 0, TParticleList* list = nullptr);
TParticlePtr createSnowChunkRight(float x, float y, int delay = 0, TParticleList* list = nullptr);
// A card flying to the combo: two sparks to (512, 80), one as light, one plain.
void createComboSparks(float x, float y, int delay = 0, TParticleList* list = nullptr);
// A sword used or picked up.
TParticlePtr createSwordSparkle(float x, float y, int delay = 0);
// Coins: a gold sparkle falling away.
TParticlePtr createGoldSparkle(float x, float y, int delay = 0);
// Main menu: a large fading flash, and a gold glint.
TParticlePtr createMenuFlash(float x, float y, int delay = 0);
TParticlePtr createMenuGlint(float x, float y, int delay = 0);
// The table's cannon: a puff of muzzle smoke over the bottom panel.
TParticlePtr createCannonSmoke(float x, float y);
// A cannon ball bursting: two flashes of `size` in the colour given.
void createBoomFlash(TRGB rgb, float x, float y, float size, int delay = 0);
// A cannon ball's flight: black smoke, a cyan glow; the main-menu ball's small smoke.
TParticlePtr createSmokePuff(float x, float y, TParticleList* list = nullptr);
TParticlePtr createGlowPuff(float x, float y, TParticleList* list = nullptr);
TParticlePtr createSmallSmokePuff(float x, float y, TParticleList* list = nullptr);
// A cannon ball's flight and the ship battle's hits: a short flame.
TParticlePtr createFireFlicker(float x, float y, TParticleList* list = nullptr);
