#pragma once
// The captions the game shows by name, and the reward displays of a level's
// end. Every factory appends its caption to the list given (the default
// caption list when none), white, and returns it.
//
// Only one perfect caption at a time: asked for the perfect picture while a
// caption showing it is in the default list, a factory makes nothing and
// returns nothing.
#include <memory>

#include "effects/Caption.h"
#include "effects/ImgCaption.h"
#include "effects/SpecImgCaption.h"
#include "effects/SpecImgCaption2.h"
#include "effects/SpecImgCaption3.h"

// The caption picture slots (captionImages) the game uses.
namespace captionSlot {
constexpr int kMap = 4;          // two cards left: a map
constexpr int kBag = 5;          // one card left: a bag of coins
constexpr int kTreasure = 6;     // a cleared table: a treasure chest
constexpr int kStar = 7;         // the big middle star of the rewards
constexpr int kSmallStar = 8;    // the left and right stars
constexpr int kPerfect = 10;     // "Perfect!"
constexpr int kMagicCard = 13;   // a magic card collected for the first time
constexpr int kCombo = 14;       // a drive has become a combo
constexpr int kHammerFound = 16; // the hammer card uncovered
constexpr int kIceCleared = 17;  // the last water (ice) cleared
constexpr int kMultiplier = 18;  // "multiplier", under the 5x and 7x notices
constexpr int k5x = 19;
constexpr int k7x = 20;
}  // namespace captionSlot

// Fades in while settling from 1.4 times its size, then fades and shrinks
// away and leaves `time` ms after its entrance. The hammer-found and
// ice-cleared captions also empty the table's undo history: what they
// announce cannot be taken back.
std::shared_ptr<TImgCaption> createImgCaption(int slot, float x, float y, int time, TCaptionList* list = nullptr);
// Spins in, holds for `time` ms from now, then shrinks away.
std::shared_ptr<TSpecImgCaption> createPulseCaption(int slot, float x, float y, int time,
                                                    TCaptionList* list = nullptr);
// After `delay` ms grows in place at (x, y) and lives `duration` ms.
std::shared_ptr<TSpecImgCaption2> createPopCaption(int slot, float x, float y, int delay, int duration,
                                                   TCaptionList* list = nullptr);
// After `delay` ms climbs from 40 below (x, y) to it over `duration` ms.
std::shared_ptr<TSpecImgCaption2> createRiseCaption(int slot, float x, float y, int delay, int duration,
                                                    TCaptionList* list = nullptr);
// After `delay` ms flies from (512, 700) to (x, y), stays until `duration` ms
// have passed since it set off, then fades out.
std::shared_ptr<TSpecImgCaption3> createFlyCaption(int slot, float x, float y, int delay, int duration,
                                                   TCaptionList* list = nullptr);

// The level's end: a cleared table (the perfect title, the chest, three
// bright stars; once at a time), one card left (the bag, the big star dark),
// two cards left (the map, the big and the right star dark).
void showPerfectReward();
void showOneCardReward();
void showTwoCardReward();

// The drive multiplier reached its maximum (5 or 7): "5x" or "7x" spinning in
// at the middle and "multiplier" rising under it.
void showMultiplierCaptions(int maximum);

// Whether a caption showing that slot is in the list (the default list when none).
bool showsCaption(int slot, const TCaptionList* list = nullptr);
