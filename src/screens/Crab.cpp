/*
 * Drives the title crab as a state machine, one update(clicked) a frame. Each walk starts through
 * _setOff, which records the start x, zeroes progress p and sets the target dx and the next state.
 * Moving states then advance p by a per-state step times delta and place x between stx and dx,
 * eased on a sine for walking and running and straight for hiding and coming back. Timed states
 * wait on time.
 */
#include "screens/Crab.h"

#include <algorithm>
#include <cmath>

#include "core/Timing.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "resources/ContentCheck.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr float kHome = 340;        // where it stops on the beach
constexpr float kOffRight = 1024;   // out of the picture
constexpr float kHidingPlace = 500;
// While it walks in or out, it runs away from a click only away from the chest and the sign.
constexpr float kCalmFrom = 470, kCalmTo = 837;

int64_t now() { return gameClock().millisecs(); }

std::string framePath(const std::string& folder, int n) { return folder + "crab/crab" + std::to_string(n) + ".png"; }

}  // namespace

std::vector<ImagePtr> TCrab::loadFrames(const std::string& folder) {
  std::vector<ImagePtr> result;
  for (int n = 0; n < kFrames; ++n) {
    const std::string path = framePath(folder, n);
    ImagePtr image = Image::load(path);
    // A missing frame keeps its slot as null, so indices stay aligned; draw skips it.
    if (!image) dialogs::messageBox("Quillmere", "NO IMG: " + path, false);
    result.push_back(image);
  }
  return result;
}

void TCrab::checkFrames(ContentCheck& check, const std::string& folder, const std::string& from) {
  for (int n = 0; n < kFrames; ++n) check.needPicture(framePath(folder, n), from, "crab frame " + std::to_string(n));
}

// Every walk starts from where the crab stands, at the beginning of its path.
void TCrab::_setOff(float target, int next) {
  stx = x;
  p = 0;
  dx = target;
  state = next;
}

void TCrab::waitForMoveIn() {
  time = now() + 1000;
  _setOff(kHome, kWaitingToMoveIn);
}

void TCrab::moveOut() { _setOff(kOffRight, kMovingOut); }

// Fidgets on the spot: its goal stays where it was.
void TCrab::justMove() { _setOff(dx, kFidgeting); }

void TCrab::hide() { _setOff(kHidingPlace, kHiding); }

void TCrab::spieprzaj() {
  _setOff(kOffRight, kRunningAway);
  // Never so slow that it does not get away, however far it has to go.
  spSp = std::max((1 - std::fabs(kOffRight - x) / 700) * 0.04f, 0.001f);
}

bool TCrab::_under(bool clicked) const {
  if (!clicked || frames.empty() || !frames[0]) return false;
  // The first frame's size stands for every frame in the hit test.
  return mouse().inRect(static_cast<int>(x), static_cast<int>(y), frames[0]->width(), frames[0]->height()) != 0;
}

void TCrab::_advanceFrame(float step) {
  frame += step * delta;
  if (frame >= kFrames) frame = 0;
}

bool TCrab::_progress(float step) {
  p = std::min(p + step * delta, 1.0f);
  return p == 1;
}

void TCrab::update(bool clicked) {
  const bool hit = _under(clicked);
  switch (state) {
    case kWaitingToMoveIn:
      if (now() > time) state = kMovingIn;
      break;
    case kMovingIn:
    case kMovingOut:
      if (hit && (x < kCalmFrom || x > kCalmTo)) {
        spieprzaj();
        break;
      }
      _advanceFrame(0.2f);
      if (state == kMovingIn) {
        const bool there = _progress(0.0015f);
        // Eases out: walking from 1024 to 340, at p 0.5 sin 45° ≈ 0.707 puts it at about 540.
        x = stx - std::sin(90 * kDegrees * p) * (stx - dx);
        if (there) {
          state = kWaiting;
          // Three seconds on the beach before the next choice.
          time = now() + 3000;
        }
      } else {
        const bool there = _progress(0.0015f);
        x = stx + std::sin(90 * kDegrees * p) * (dx - stx);
        if (there) waitForMoveIn();
      }
      break;
    case kWaiting:
      if (hit) {
        hide();
      } else if (now() > time) {
        const int roll = gameRandom().rand(1, 10);
        // A roll of 1 or 2 in 10 walks it out; otherwise it fidgets.
        if (roll <= 2) moveOut();
        else justMove();
      }
      break;
    case kFidgeting:
      _advanceFrame(0.1f);
      if (_progress(0.01f)) {
        time = now() + 3000;
        state = kWaiting;
      }
      // One sine period of one pixel either way, ending back at stx.
      x = stx + std::sin(360 * kDegrees * p);
      break;
    case kHiding:
      _advanceFrame(0.5f);
      if (_progress(0.05f)) {
        state = kHidden;
        time = now() + 5000;
      }
      x = stx + (dx - stx) * p;
      break;
    case kHidden:
      if (now() > time) {
        state = kComingBack;
        dx = kHome;
        stx = x;
        p = 0;
      }
      break;
    case kComingBack:
      _advanceFrame(0.1f);
      if (_progress(0.01f)) {
        state = kWaiting;
        time = now() + 3000;
      }
      x = stx - (stx - dx) * p;
      break;
    case kRunningAway:
      _advanceFrame(0.1f);
      if (_progress(spSp)) {
        x = dx;
        waitForMoveIn();
        // Three seconds before walking in again, replacing the one second that waitForMoveIn set.
        time = now() + 3000;
      } else {
        x = stx + std::sin(90 * kDegrees * p) * (dx - stx);
      }
      break;
  }
}

void TCrab::draw() const {
  const int n = std::clamp(static_cast<int>(frame), 0, kFrames - 1);
  if (n >= static_cast<int>(frames.size()) || !frames[n]) return;
  const Image& picture = *frames[n];
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  g.setRotation(0);
  // Its shadow on the sand first.
  g.setColor(0, 0, 0);
  g.setAlpha(0.3f);
  g.setScale(1, 0.3f);
  g.drawImage(picture, x, y + 0.7f * static_cast<float>(picture.height()));
  // Clears the shadow's tint, alpha and scale before the crab itself is drawn.
  g.resetState();
  g.drawImage(picture, x, y);
}
