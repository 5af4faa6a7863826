/*
 * Builds captions by name. Each factory first refuses a second perfect caption. It then makes the
 * subclass through made, which sets slot, picture, position and colour and appends the caption to
 * the given or default list. Finally animate sets its animation targets. The timed captions also
 * get a start time on the game clock and a path set up by countPos. The reward and multiplier
 * displays only call the factories with fixed screen positions, delays and durations.
 */
#include "effects/CaptionEffects.h"

#include "effects/Captions.h"
#include "effects/EffectTable.h"
#include "platform/Clock.h"

using namespace captionSlot;

namespace {

int64_t now() { return gameClock().millisecs(); }

// The second perfect caption is refused.
bool refused(int slot) { return slot == kPerfect && showsCaption(kPerfect); }

template <class T>
std::shared_ptr<T> made(int slot, float x, float y, TCaptionList* list) {
  auto c = std::make_shared<T>();
  c->slot = slot;
  c->img = captionImage(slot);
  c->x = x;
  c->y = y;
  c->rgb = {};
  (list ? *list : captionList()).add(c);
  return c;
}

// Every factory's animation: alpha from `a` toward `da` at 0.04, scale from
// `s` toward `ds` at `sSpeed` on both axes, progress from 0 toward 1 at `pSpeed`.
void animate(TCaption& c, float a, float da, float s, float ds, float sSpeed, float pSpeed) {
  c.a = a;
  c.da = da;
  c.aSpeed = 0.04f;
  c.sx = c.sy = s;
  c.dsx = c.dsy = ds;
  c.sxSpeed = c.sySpeed = sSpeed;
  c.p = 0;
  c.dp = 1;
  c.pSpeed = pSpeed;
}

// The timed captions' common start: the path from (x, y) to (dx, dy).
std::shared_ptr<TSpecImgCaption2> timed(int slot, float x, float y, float dy, int delay, int duration,
                                        TCaptionList* list) {
  auto c = made<TSpecImgCaption2>(slot, x, y, list);
  // The start time is absolute on the game clock: a delay of 1000 at clock 5000 gives startTime
  // 6000.
  c->startTime = now() + delay;
  c->timex = duration;
  c->dx = x;
  c->dy = dy;
  c->countPos();
  // The caption starts with a equal to da, so its alpha step reports no arrival until da changes.
  // Scale grows from 0 to 1 at 0.02, about 50 frames at delta 1.
  animate(*c, 1, 1, 0, 1, 0.02f, 0.01f);
  return c;
}

}  // namespace

bool showsCaption(int slot, const TCaptionList* list) {
  return (list ? *list : captionList()).any([slot](const TCaption& c) { return c.slot == slot; });
}

std::shared_ptr<TImgCaption> createImgCaption(int slot, float x, float y, int time, TCaptionList* list) {
  // This runs before the refusal check. With no table in its slot, nothing is cleared.
  if (slot == kHammerFound || slot == kIceCleared)
    if (TEffectTable* table = effectTable()) table->clearUndoList();
  if (refused(slot)) return nullptr;
  auto c = made<TImgCaption>(slot, x, y, list);
  // Alpha goes from 0 to 1 at 0.04, which takes 25 frames at delta 1. Scale goes from 1.4 to 1 at
  // 0.02, which takes 20 frames.
  animate(*c, 0, 1, 1.4f, 1, 0.02f, 0.01f);
  c->rSpeed = 0;
  c->time = time;
  return c;
}

std::shared_ptr<TSpecImgCaption> createPulseCaption(int slot, float x, float y, int time, TCaptionList* list) {
  if (refused(slot)) return nullptr;
  auto c = made<TSpecImgCaption>(slot, x, y, list);
  // Here time becomes an absolute clock time (now plus time), unlike the delay and duration pair
  // of the timed captions.
  c->time = now() + time;
  animate(*c, 1, 1, 1, 1, 0.02f, 0.01f);
  return c;
}

std::shared_ptr<TSpecImgCaption2> createPopCaption(int slot, float x, float y, int delay, int duration,
                                                   TCaptionList* list) {
  if (refused(slot)) return nullptr;
  return timed(slot, x, y, y, delay, duration, list);
}

std::shared_ptr<TSpecImgCaption2> createRiseCaption(int slot, float x, float y, int delay, int duration,
                                                    TCaptionList* list) {
  if (refused(slot)) return nullptr;
  // This is a pop caption whose end point is 40 past y. Setting full scale at once means it does
  // not grow from 0.
  auto c = timed(slot, x, y, y + 40, delay, duration, list);
  c->sx = c->sy = 1;
  return c;
}

std::shared_ptr<TSpecImgCaption3> createFlyCaption(int slot, float x, float y, int delay, int duration,
                                                   TCaptionList* list) {
  if (refused(slot)) return nullptr;
  // The caption starts at (512, 700) whatever the target is. Scale 0 to 1 at 0.01 takes 100 frames
  // and progress at 0.02 takes 50, both at delta 1.
  auto c = made<TSpecImgCaption3>(slot, 512, 700, list);
  c->dx = x;
  c->dy = y;
  c->x1 = 512;
  c->y1 = 700;
  c->x2 = x;
  c->y2 = y;
  c->mx = 1000;
  c->my = 0;
  c->actx = c->x1;
  c->acty = c->y1;
  c->startTime = now() + delay;
  c->timex = duration;
  animate(*c, 1, 1, 0, 1, 0.01f, 0.02f);
  return c;
}

namespace {

// A reward star drawn dark: black, settling at half alpha.
void darken(const std::shared_ptr<TSpecImgCaption3>& star) {
  // A refused factory returns null, hence the check.
  if (!star) return;
  star->rgb = {0, 0, 0};
  star->da = 0.5f;
}

}  // namespace

void showPerfectReward() {
  // Checked up front as well: otherwise a refused title would still leave the chest and stars on
  // screen.
  if (showsCaption(kPerfect)) return;
  createImgCaption(kPerfect, 512, 200, 4000);
  createPopCaption(kTreasure, 532, 450, 1000, 5000);
  // The stars set off at 1000, 1500 and 2000 ms with durations 4000, 3500 and 3000. All three
  // therefore end 5000 ms from now.
  createFlyCaption(kSmallStar, 400, 300, 1000, 4000);
  createFlyCaption(kStar, 512, 260, 1500, 3500);
  createFlyCaption(kSmallStar, 624, 300, 2000, 3000);
}

void showOneCardReward() {
  createPopCaption(kBag, 552, 450, 0, 5000);
  createFlyCaption(kSmallStar, 400, 300, 0, 4000);
  darken(createFlyCaption(kStar, 512, 260, 500, 3500));
  createFlyCaption(kSmallStar, 624, 300, 1000, 3000);
}

void showTwoCardReward() {
  createPopCaption(kMap, 512, 450, 0, 5000);
  createFlyCaption(kSmallStar, 400, 300, 0, 4000);
  darken(createFlyCaption(kStar, 512, 260, 500, 3500));
  darken(createFlyCaption(kSmallStar, 624, 300, 1000, 3000));
}

void showMultiplierCaptions(int maximum) {
  // Any maximum below 7 shows 5x: a maximum of 6 gives 5x.
  createPulseCaption(maximum >= 7 ? k7x : k5x, 512, 334, 4000);
  createRiseCaption(kMultiplier, 512, 464, 500, 4000);
}
