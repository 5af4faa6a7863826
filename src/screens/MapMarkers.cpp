/*
 * Animates and draws the sea chart's stage markers and the stops they fan out from. setup loads
 * the marker strip, the mist and the pennant with their handles, plus two fonts. The update
 * methods move per-frame fractions held on TStage and TMapStage: pulse, fan-out, unlock, hover,
 * reveal and pennant planting. The draw methods turn those fractions into alpha, position and
 * scale, skip any missing picture or font, and reset the graphics state after drawing.
 */
#include "screens/MapMarkers.h"

#include <cmath>
#include <string>

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "core/Timing.h"
#include "effects/ParticleEffects.h"
#include "effects/Particles.h"
#include "platform/Graphics.h"
#include "quest/MapStage.h"
#include "quest/Stage.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"

namespace {
constexpr float kRevealStep = 0.01f, kPassStep = 0.02f;
constexpr int kSparkMs = 3;
constexpr float kSparkAngleStep = 0.2f, kSparkRadiusMax = 80, kSparkRadiusStart = 10;
}  // namespace

void TMapMarkers::setup() {
  markers = Image::loadStrip(basePath + kMarkers, kMarkerSize, kMarkerSize, 0, kMarkerFrames);
  // Centred handles let the markers and the mist be drawn on their point. The pennant's handle
  // sits near its bottom-left corner so that it stands on the point.
  if (markers) markers->midHandle();
  mist = Image::load(basePath + kMist);
  if (mist) mist->midHandle();
  pennant = Image::load(basePath + kPennant);
  if (pennant) pennant->setHandle(4, static_cast<float>(pennant->height()));
  labelFont = getFont("", 13);
  nameFont = getFont("", 16);
}

void TMapMarkers::checkContent(ContentCheck& check) {
  check.needPicture(kMarkers, "sea map", "stage markers", {kMarkerSize, kMarkerSize, kMarkerFrames});
  check.needPicture(kMist, "sea map", "mist");
  check.needPicture(kPennant, "sea map", "passed stop");
}

// --- stage markers -------------------------------------------------------------------

void TMapMarkers::updateStage(TStage& s, bool hovered, bool mapShown) const {
  // A steady pulse.
  approach(s.a, s.da, 0.02f);
  // When the pulse reaches its target it turns round, so s.a swings between 0 and 1 in steps of
  // 0.02.
  if (s.a == s.da) s.da = s.da == 1 ? 0.0f : 1.0f;
  // Fanning out once the chart is in view and its stop has come out of the mist.
  const bool stopShown = !s.myMapStage || !s.myMapStage->unlockMe;
  // per grows toward dPer only while it is below it; reaching dPer sets alreadyUnlocked.
  if (mapShown && stopShown && s.per < s.dPer) {
    approach(s.per, s.dPer, 0.01f);
    if (s.per == s.dPer) s.alreadyUnlocked = 1;
  }
  // A special stage being unlocked raises unP. showMeUnlocked clears when unP arrives, which ends
  // the rising padlock in drawStage.
  if (s.specStage && s.showMeUnlocked) {
    approach(s.unP, s.dUnP, 0.007f);
    if (s.unP == s.dUnP) s.showMeUnlocked = 0;
  }
  approach(s.overA, hovered ? 1.0f : 0.0f, 0.05f);
}

void TMapMarkers::stagePosition(const TStage& s, float& x, float& y) {
  // The marker sits at angle kat and distance odl from its stop, scaled by per: with odl 40 and
  // per 0.5 it is 20 pixels out.
  x = s.myPointX + std::cos(s.kat) * s.odl * s.per;
  y = s.myPointY + std::sin(s.kat) * s.odl * s.per;
}

bool TMapMarkers::overStage(const TStage& s, float px, float py) const {
  // A stage not yet fanned out cannot be hovered. The hit box is the marker's square, open on its
  // right and bottom edges.
  if (s.per <= 0) return false;
  float x = 0, y = 0;
  stagePosition(s, x, y);
  const float half = kMarkerSize / 2.0f;
  return px >= x - half && px < x + half && py >= y - half && py < y + half;
}

void TMapMarkers::drawStage(const TStage& s, bool passed, bool specialOpen, float alpha) const {
  if (!markers || s.per <= 0) return;
  float x = 0, y = 0;
  stagePosition(s, x, y);
  Graphics& g = graphics();
  g.resetState();
  // Markers reach full alpha at two-thirds of the fan-out: per 0.4 gives 0.6.
  const float shown = alpha * std::min(1.0f, s.per * 1.5f);
  g.setAlpha(shown);
  // img[0] is the passed frame and img[1] the unpassed one. Special stages use strip frame 2 or 3
  // instead, and frame 3 whenever they are sealed.
  int frame = s.img[passed ? 0 : 1];
  if (s.specStage) frame = specialOpen ? (passed ? 2 : 3) : 3;
  g.drawImage(*markers, x, y, frame);
  // A stage still to sail pulses softly.
  if (!passed) {
    g.setBlend(BlendMode::Light);
    g.setAlpha(shown * s.a * 0.25f);
    g.drawImage(*markers, x, y, frame);
    g.setBlend(BlendMode::Alpha);
  }
  // The padlock of a sealed stage; an opening one rises and fades.
  if (s.specStage && (!specialOpen || s.showMeUnlocked)) {
    // With unP at 0.5 the padlock is drawn 15 pixels higher at half alpha.
    const float opening = s.showMeUnlocked ? s.unP : 0.0f;
    g.setAlpha(shown * (1 - opening));
    g.drawImage(*markers, x, y - 30 * opening, kPadlock);
  }
  if (s.overA > 0) {
    g.setBlend(BlendMode::Light);
    g.setAlpha(s.overA * 0.4f * shown);
    g.drawImage(*markers, x, y, frame);
    g.setBlend(BlendMode::Alpha);
  }
  // The label: the stage's number, above or below the marker.
  if (labelFont) {
    const std::string label = std::to_string(s.id + 1);
    // upOrDown puts the label above the marker, one font height up, and otherwise just below its
    // bottom edge.
    const float ly = s.upOrDown ? y - kMarkerSize / 2.0f - labelFont->height() : y + kMarkerSize / 2.0f - 2;
    g.setAlpha(shown);
    g.setColor(40, 26, 12);
    g.drawText(*labelFont, label, x - static_cast<float>(labelFont->textWidth(label) / 2), ly);
  }
  g.resetState();
}

// --- stops ---------------------------------------------------------------------------------

void TMapMarkers::updateStop(TMapStage& stop, int now) const {
  if (stop.unlockMe) {
    approach(stop.p, stop.dP, kRevealStep);
    if (stop.p == stop.dP) {
      stop.unlockMe = 0;
      stop.alreadyUnlocked = 1;
    } else if (now >= stop.timex && RunSlot<TParticles>::get()) {
      stop.timex = now + kSparkMs;
      // Four sparks on a widening circle round the stop.
      stop.xx = stop.dim.x;
      stop.yy = stop.dim.y;
      for (int k = 0; k < 4; ++k) {
        const float angle = stop.katex + k * 1.5707963f;
        createStageRevealSpark(stop.xx + std::cos(angle) * stop.od, stop.yy + std::sin(angle) * stop.od,
                               stop.xx + std::cos(angle) * (stop.od + 20), stop.yy + std::sin(angle) * (stop.od + 20));
      }
      stop.katex += kSparkAngleStep;
      // The spark ring widens 1.5 pixels per burst and turns 0.2 radians, and past 80 it starts
      // again at 10.
      stop.od += 1.5f;
      if (stop.od > kSparkRadiusMax) stop.od = kSparkRadiusStart;
    }
  }
  if (stop.justPass) {
    approach(stop.passA, 1, kPassStep);
    if (stop.passA == 1) stop.justPass = 0;
  }
}

void TMapMarkers::drawMist(float x, float y, float alpha) const {
  if (!mist || alpha <= 0) return;
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  g.drawImage(*mist, x, y);
  g.resetState();
}

void TMapMarkers::drawStop(const TMapStage& stop, float alpha) const {
  // The mist thins as the reveal p rises and is gone at p 1.
  drawMist(stop.dim.x, stop.dim.y, alpha * (1 - stop.p));
  Graphics& g = graphics();
  g.resetState();
  if (stop.state == 0 && pennant) {
    // The pennant of a stop left behind is planted as it is passed.
    const float planted = stop.justPass ? stop.passA : 1.0f;
    g.setAlpha(alpha * planted);
    // Scaling the height by `planted` makes the pennant grow up from its bottom handle.
    g.setScale(1, planted);
    g.drawImage(*pennant, stop.dim.x - 4, stop.dim.y - 14);
    g.resetState();
  }
  if (nameFont && stop.p > 0) {
    // The name on the island's middle, lifted off the land by a pale edge.
    const float x = stop.dim.x - static_cast<float>(nameFont->textWidth(stop.title) / 2), y = stop.dim.y - 8;
    g.setAlpha(alpha * stop.p * 0.8f);
    g.setColor(246, 234, 200);
    // Four one-pixel offsets in the pale colour make the edge before the dark text is drawn on
    // top.
    for (const float d : {-1.0f, 1.0f}) {
      g.drawText(*nameFont, stop.title, x + d, y);
      g.drawText(*nameFont, stop.title, x, y + d);
    }
    g.setAlpha(alpha * stop.p);
    g.setColor(62, 38, 18);
    g.drawText(*nameFont, stop.title, x, y);
  }
  g.resetState();
}
