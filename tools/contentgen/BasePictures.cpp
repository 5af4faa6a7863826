// The base: the harbour seen from the hill above it at noon, with a staked
// plot for each building still to come; every building, the ship in its five
// stages, the build panel's buttons (each a wooden plate with its building in
// small), the power-up icons (round plates with a sign), the purchase
// panel's parchment, the gold panels, the chain and the leaves (the tick is the
// options' own, shared).
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "Generator.h"
#include "Scenery.h"

using namespace palette;

namespace {

// Every output path is built by appending to this folder, with "items/", "buttons/" and
// "powerups/" subfolders for the per-piece pictures.
const std::string kFolder = "gfx/gui/base/";

// Where each building stands in the harbour (its picture's top-left) and its
// size: the item file places the pictures at the same points.
struct Plot {
  const char* key;
  double x, y, w, h;
};
// The generator walks this list in order, so the order fixes each building's button seed. Every
// key must also be a key of buildings(), or drawings.at throws std::out_of_range. harbour() stakes
// a plot here for each entry but palms.
const Plot kPlots[] = {
    {"lighthouse", 770, 120, 90, 250}, {"warehouse", 300, 400, 160, 110}, {"market", 90, 440, 180, 110},
    {"tavern", 200, 300, 150, 120},    {"smithy", 40, 330, 140, 110},     {"cistern", 400, 300, 80, 100},
    {"fort", 470, 150, 200, 110},      {"shipyard", 600, 270, 180, 120},  {"bank", 90, 190, 140, 120},
    {"flag", 560, 70, 60, 90},         {"palms", 120, 590, 320, 170},     {"charthouse", 260, 170, 130, 120},
    {"clocktower", 380, 110, 70, 180},
};

// Fills the current path but keeps it, so a following outline() strokes the same shape. Callers
// that don't stroke next call cairo_new_path; without it the leftover path would join the next
// shape.
void fillPath(Canvas& c, const Rgb& colour, double alpha = 1) {
  c.setColor(colour, alpha);
  cairo_fill_preserve(c.cr());
}

// Strokes and so consumes the current path. The colour passed is never used as given: it is
// darkened by 0.3 and drawn at 0.9 alpha.
void outline(Canvas& c, double width = 1.5, const Rgb& colour = kWoodDark) {
  c.setColor(colour.darker(0.3), 0.9);
  cairo_set_line_width(c.cr(), width);
  cairo_stroke(c.cr());
}

// A gabled building standing on baseY: lit wall, roof, door and windows.
void building(Canvas& c, double x, double baseY, double w, double h, const Rgb& wall, const Rgb& roof, uint32_t seed,
              bool stone = false) {
  cairo_t* cr = c.cr();
  ellipseShadow(c, x + w / 2 + 6, baseY, w * 0.6, 7, 0.35);
  // The roof takes 38% of the total height, and the walls run from top down to baseY. For example
  // h = 96 gives roofH = 36.48, so the walls start 59.52 above baseY.
  const double roofH = h * 0.38, top = baseY - h + roofH;
  if (stone) fillStoneBlocks(c, x, top, w, h - roofH, 22, 10, wall, seed);
  else {
    cairo_rectangle(cr, x, top, w, h - roofH);
    c.verticalGradient(x, top, w, h - roofH, wall.lighter(0.15), wall.darker(0.12));
  }
  // outline strokes only the current path, so the wall rectangle is laid again here whichever
  // branch filled the wall.
  cairo_rectangle(cr, x, top, w, h - roofH);
  outline(c, 1.5);
  // The roof, its sunlit left slope lighter.
  cairo_move_to(cr, x - 6, top);
  // The roof overhangs the walls by 6 on each side, with its apex at baseY - h, the top of the
  // whole building.
  cairo_line_to(cr, x + w / 2, baseY - h);
  cairo_line_to(cr, x + w + 6, top);
  cairo_close_path(cr);
  fillPath(c, roof);
  outline(c, 1.5);
  // A second triangle over the left half only. It is filled lighter at 0.6 alpha to give the lit
  // slope, and cairo_fill consumes it.
  cairo_move_to(cr, x - 6, top);
  cairo_line_to(cr, x + w / 2, baseY - h);
  cairo_line_to(cr, x + w / 2, top);
  cairo_close_path(cr);
  c.setColor(roof.lighter(0.25), 0.6);
  cairo_fill(cr);
  // Door and windows.
  const double dw = std::max(10.0, w * 0.16), dh = (h - roofH) * 0.5;
  c.roundedRect(x + w / 2 - dw / 2, baseY - dh, dw, dh, 3);
  fillPath(c, kWoodDark);
  outline(c, 1);
  const double ww = std::max(8.0, w * 0.12), wy = top + (h - roofH) * 0.2;
  // Two mirrored windows: the left one starts at 16% of the width and the right one ends at 84%.
  for (const double wx : {x + w * 0.16, x + w * 0.84 - ww}) {
    cairo_rectangle(cr, wx, wy, ww, ww * 1.1);
    fillPath(c, kDeepSea2.lighter(0.2));
    outline(c, 1);
  }
}

// A stone body on the ground with its shadow: a tower, a wall.
void stoneBody(Canvas& c, double x, double y, double w, double h, double blockW, double blockH, const Rgb& stone,
               uint32_t seed) {
  // The shadow sits centred on the body's bottom edge, y + h, so the body appears to stand on it.
  ellipseShadow(c, x + w / 2, y + h, w * 0.55, 6, 0.35);
  fillStoneBlocks(c, x, y, w, h, blockW, blockH, stone, seed);
  // The rectangle is laid again so outline has a path to stroke after the blocks are filled.
  cairo_rectangle(c.cr(), x, y, w, h);
  outline(c, 1.5);
}

// A round sign hung by the door, with a small emblem drawn by `emblem` inside.
void hangingSign(Canvas& c, double x, double y, double r, const std::function<void(double, double, double)>& emblem) {
  cairo_t* cr = c.cr();
  // The cord runs from 10 left of and 8 above the plate's top down to the top of the circle.
  cairo_move_to(cr, x - 10, y - r - 8);
  cairo_line_to(cr, x, y - r);
  c.setColor(kWoodDark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  fillPath(c, kParchment);
  outline(c, 2, kWood);
  // The emblem is drawn last, on top of the plate, and gets the plate's centre and radius so it
  // can scale with r.
  emblem(x, y, r);
}

void coin(Canvas& c, double x, double y, double r) {
  cairo_t* cr = c.cr();
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  // The gold fill is given the circle's bounding box. The rim's line width is 15% of r but at
  // least 1, so r = 10 gives 1.5 and r = 13 gives 1.95; an inner ring at 60% of r follows.
  fillGold(c, x - r, y - r, 2 * r, 2 * r);
  c.setColor(kWoodDark, 0.8);
  cairo_set_line_width(cr, std::max(1.0, r * 0.15));
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
  c.setColor(kGold.darker(0.3), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void cannon(Canvas& c, double x, double y, double s, bool left) {
  cairo_t* cr = c.cr();
  // save/restore keeps the translate and flip from leaking into the caller's drawing.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Unflipped, the barrel spans -4s to 12s, pointing towards +x. With left set, the mirror about
  // the gun's own origin points it towards -x.
  if (left) cairo_scale(cr, -1, 1);
  c.roundedRect(-4 * s, -3.5 * s, 16 * s, 7 * s, 3 * s);
  fillPath(c, kBlackSuit.lighter(0.2));
  outline(c, 1, kInk);
  // The wheel is centred 3s below the barrel's axis and drawn after it, so it covers the barrel's
  // lower part.
  cairo_arc(cr, 0, 3 * s, 3.5 * s, 0, 2 * kPi);
  fillPath(c, kWoodDark);
  outline(c, 1, kInk);
  cairo_restore(cr);
}

// --- the buildings, each on a canvas of its listed size -------------------------------

using Drawing = std::function<void(Canvas&)>;

// Each drawing reads c.width() and c.height(), not the plot's numbers. The same lambda therefore
// draws on the item canvas and on the source canvas paintScaled makes at that canvas's size.
std::map<std::string, Drawing> buildings() {
  // The noon daylight is captured by value into the lighthouse and palms lambdas, so they remain
  // valid after this function returns.
  const Daylight d = daylight::noon();
  std::map<std::string, Drawing> all;
  // The lighthouse is centred, its base 24 above the bottom and its height 40 less than the
  // canvas.
  all["lighthouse"] = [d](Canvas& c) { drawLighthouse(c, d, c.width() / 2.0, c.height() - 24, c.height() - 40, false); };
  all["warehouse"] = [](Canvas& c) {
    // The crates and barrel are drawn after the building, so they stand in front of its right side
    // (the walls span x 10 to 130).
    building(c, 10, c.height() - 6, 120, 96, kParchmentDark, kWoodDark, 11);
    drawCrate(c, 128, c.height() - 30, 24, 3);
    drawBarrel(c, 118, c.height() - 22, 14, 18);
    drawCrate(c, 132, c.height() - 54, 20, 5, 0.2);
  };
  all["market"] = [](Canvas& c) {
    cairo_t* cr = c.cr();
    const Rgb stripes[] = {kDanger, kShallowSea, kGold};
    for (int s = 0; s < 3; ++s) {
      // Three stalls 57 apart, each with its stripe colour; the middle stall's awning is 8 lower.
      // For example s = 1 gives x = 65 and top = 38.
      const double x = 8 + s * 57, top = 30 + (s % 2) * 8, base = c.height() - 8;
      ellipseShadow(c, x + 26, base, 30, 5, 0.3);
      // Counter, posts and a striped awning.
      cairo_rectangle(cr, x + 2, base - 28, 48, 26);
      fillPath(c, kWood);
      outline(c, 1);
      // The posts run from the awning down to the base and are filled without an outline, so the
      // preserved path is dropped.
      for (const double px : {x + 3, x + 47}) {
        cairo_rectangle(cr, px, top, 3, base - top);
        fillPath(c, kWoodDark);
        cairo_new_path(cr);
      }
      // Six slanted strips 10 apart alternate the stall colour with kCardFace. Each strip widens
      // at its foot, and together they cover x - 4 to x + 58.
      for (int k = 0; k < 6; ++k) {
        cairo_move_to(cr, x - 4 + k * 10, top);
        cairo_line_to(cr, x + 6 + k * 10, top);
        cairo_line_to(cr, x + 8 + k * 10, top + 18);
        cairo_line_to(cr, x - 4 + k * 10, top + 18);
        cairo_close_path(cr);
        c.setColor(k % 2 ? kCardFace : stripes[s]);
        cairo_fill(cr);
      }
      // Wares on the counter.
      for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, x + 12 + k * 13, base - 32, 6, 0, 2 * kPi);
        // The middle ware is always kCalm; the outer two are gold on the third stall and red on
        // the others.
        fillPath(c, k == 1 ? kCalm : s == 2 ? kGold : kDanger.darker(0.1));
        outline(c, 1);
      }
    }
  };
  all["tavern"] = [](Canvas& c) {
    building(c, 14, c.height() - 6, 116, 108, mix(kSand, kDanger, 0.15), kRedSuit.darker(0.3), 13);
    // The sign hangs at a fixed point just right of the building, whose walls end at x 130.
    hangingSign(c, 132, 66, 12, [&c](double x, double y, double r) {
      c.roundedRect(x - r * 0.4, y - r * 0.45, r * 0.7, r * 0.9, 2);
      fillPath(c, kGold);
      outline(c, 1);
    });
  };
  all["smithy"] = [](Canvas& c) {
    cairo_t* cr = c.cr();
    // The chimney is drawn before the building so the building's roof covers its lower part. The
    // smoke rises from the chimney's top centre, (100, 10).
    cairo_rectangle(cr, 92, 8, 16, 40);
    fillStoneBlocks(c, 92, 8, 16, 40, 8, 6, mix(kParchmentDark, kInk, 0.4), 3);
    drawSmoke(c, 100, 10, 8, kSkyPale, 0.6, 4);
    building(c, 12, c.height() - 6, 112, 90, mix(kParchmentDark, kInk, 0.3), kWoodDark, 14, true);
    drawFire(c, 48, c.height() - 10, 10, 5);
    // The block and its stem stand right of the building, whose walls end at x 124.
    cairo_rectangle(cr, 110, c.height() - 22, 22, 7);
    fillPath(c, kBlackSuit.lighter(0.25));
    outline(c, 1, kInk);
    cairo_rectangle(cr, 117, c.height() - 15, 8, 10);
    fillPath(c, kBlackSuit.lighter(0.15));
    cairo_new_path(cr);
  };
  all["cistern"] = [](Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The stone body runs from y 40 down to 8 above the bottom, inset 10 on each side.
    stoneBody(c, 10, 40, w - 20, h - 48, 16, 10, mix(kSand, kInk, 0.25), 7);
    // The water surface is a circle squashed to 0.3 height about the body's top edge. Restoring
    // before the fill keeps the outline's line width unsquashed, since the path itself survives
    // cairo_restore.
    cairo_save(cr);
    cairo_translate(cr, w / 2, 40);
    cairo_scale(cr, 1, 0.3);
    cairo_arc(cr, 0, 0, w / 2 - 10, 0, 2 * kPi);
    cairo_restore(cr);
    fillPath(c, kShallowSea);
    outline(c, 1.5);
    // A little roof on posts above it.
    cairo_move_to(cr, 4, 22);
    cairo_line_to(cr, w / 2, 4);
    cairo_line_to(cr, w - 4, 22);
    cairo_close_path(cr);
    fillPath(c, kWood);
    outline(c, 1);
    for (const double px : {14.0, w - 17}) {
      cairo_rectangle(cr, px, 22, 3, 18);
      c.setColor(kWoodDark);
      cairo_fill(cr);
    }
  };
  all["fort"] = [](Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    stoneBody(c, 6, 40, w - 12, h - 46, 26, 12, mix(kParchmentDark, kInk, 0.35), 17);
    // Battlements and a gate.
    for (double x = 6; x < w - 12; x += 24) {
      fillStoneBlocks(c, x, 26, 14, 16, 14, 8, mix(kParchmentDark, kInk, 0.3), static_cast<uint32_t>(x));
      cairo_rectangle(cr, x, 26, 14, 16);
      outline(c, 1);
    }
    // In cairo's downward y, the arc from π to 2π is the upper half. The gate is a round top of
    // radius 16 with straight sides down to h - 6.
    cairo_arc(cr, w / 2, h - 32, 16, kPi, 2 * kPi);
    cairo_line_to(cr, w / 2 + 16, h - 6);
    cairo_line_to(cr, w / 2 - 16, h - 6);
    cairo_close_path(cr);
    fillPath(c, kWoodDark);
    outline(c, 1);
    // The left pair points left and the right pair points right, both at y 58.
    for (const double x : {40.0, 70.0}) cannon(c, x, 58, 1.4, true);
    for (const double x : {w - 40, w - 70}) cannon(c, x, 58, 1.4, false);
  };
  all["shipyard"] = [](Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The slipway running down to the water and a timber crane.
    cairo_move_to(cr, 10, h - 40);
    cairo_line_to(cr, w - 10, h - 8);
    cairo_line_to(cr, w - 10, h - 2);
    cairo_line_to(cr, 10, h - 30);
    cairo_close_path(cr);
    fillPath(c, kWood);
    outline(c, 1);
    for (int k = 0; k < 6; ++k) {
      const double x = 30 + k * 24;
      // Each stake's top follows the slipway's slope, (x - 10) · 32 / (w - 20), then rises 6 above
      // it. For w = 180 and x = 30 the drop is 4, giving a top at h - 42.
      cairo_rectangle(cr, x, h - 40 + (x - 10) * 32 / (w - 20) - 6, 4, 40);
      c.setColor(kWoodDark);
      cairo_fill(cr);
    }
    // A hull's ribs on the slip.
    for (int k = 0; k < 5; ++k) {
      const double x = 50 + k * 18;
      // An arc from 0 to π is the lower half, like a hull section. Each rib is 18 further right
      // and 3 lower, following the slope.
      cairo_arc(cr, x, h - 52 + k * 3, 16, 0, kPi);
      c.setColor(kWoodLight);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
    // The crane's post stands at w - 30 with a jib out to (w - 90, 24). A thin hoist line hangs
    // from w - 88 down to y 60.
    cairo_move_to(cr, w - 30, h - 10);
    cairo_line_to(cr, w - 30, 10);
    cairo_line_to(cr, w - 90, 24);
    c.setColor(kWoodDark);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, w - 88, 24);
    cairo_line_to(cr, w - 88, 60);
    c.setColor(kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    drawBarrel(c, 22, h - 22, 14, 18);
  };
  all["bank"] = [](Canvas& c) {
    cairo_t* cr = c.cr();
    building(c, 10, c.height() - 6, 120, 104, kSand, mix(kDeepSea2, kInk, 0.3), 19, true);
    for (const double x : {22.0, 54.0, 86.0, 112.0}) {
      // The four columns run from y 56 to 6 above the bottom, across the building's front.
      cairo_rectangle(cr, x, 56, 6, c.height() - 62);
      fillPath(c, kCardFace);
      outline(c, 0.8);
    }
    coin(c, 70, 30, 10);
  };
  all["flag"] = [](Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 8, 6, 4, c.height() - 8);
    fillPath(c, kWoodDark);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 8);
    // The pole is 4 wide at x 8. The cloth spans x 12 to 56 between two wavy curves, and the star
    // sits near its middle.
    cairo_curve_to(cr, 28, 2, 40, 18, 56, 10);
    cairo_line_to(cr, 56, 40);
    cairo_curve_to(cr, 40, 48, 28, 32, 12, 38);
    cairo_close_path(cr);
    fillPath(c, kRedSuit);
    outline(c, 1);
    drawCompassStar(c, 33, 25, 9, 0);
  };
  all["palms"] = [d](Canvas& c) {
    for (int k = 0; k < 3; ++k)
      drawPalm(c, d, Palm{60.0 + k * 100, c.height() - 10.0 - (k % 2) * 14, 120.0 + k * 12, k % 2 ? 0.15 : -0.12,
                          static_cast<uint32_t>(31 + k)});
    drawBarrel(c, 150, c.height() - 18, 16, 20);
    drawShell(c, 250, c.height() - 14, 10, 0.3, ShellKind::Starfish);
  };
  all["charthouse"] = [](Canvas& c) {
    building(c, 10, c.height() - 6, 100, 100, kSkyPale, kWood, 23);
    hangingSign(c, 116, 62, 12, [&c](double x, double y, double r) { drawCompassStar(c, x, y, r * 0.8, 0.2); });
  };
  all["clocktower"] = [](Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    stoneBody(c, 10, 40, w - 20, h - 46, 16, 10, mix(kSand, kParchmentDark, 0.5), 29);
    cairo_move_to(cr, 4, 42);
    cairo_line_to(cr, w / 2, 4);
    cairo_line_to(cr, w - 4, 42);
    cairo_close_path(cr);
    fillPath(c, kDeepSea2);
    outline(c, 1.5);
    // The clock face is centred at y 64 with radius 16. One hand points straight up to y 53 and
    // the other out to (w/2 + 8, 66); a single stroke draws both hands.
    cairo_arc(cr, w / 2, 64, 16, 0, 2 * kPi);
    fillPath(c, kCardFace);
    outline(c, 1.5);
    cairo_move_to(cr, w / 2, 64);
    cairo_line_to(cr, w / 2, 53);
    cairo_move_to(cr, w / 2, 64);
    cairo_line_to(cr, w / 2 + 8, 66);
    c.setColor(kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    c.roundedRect(w / 2 - 7, h - 30, 14, 24, 3);
    fillPath(c, kWoodDark);
    cairo_new_path(cr);
  };
  return all;
}

// The ship in its five stages: the sloop, the brig, the gun brig, the
// frigate and the flagship, moored with its waterline at y 270.
void ship(Canvas& c, int stage) {
  const Daylight d = daylight::noon();
  // The waterline is fixed at y 270 for every stage. Scale is 1.45, 1.6 and 1.65 for stages 1 to 3
  // and 1.8 beyond; masts are 1, 2, 2, 3, 3. The flag is red up to stage 3, shallow sea at 4 and
  // gold at 5.
  Ship s{c.width() / 2.0, 270};
  s.scale = stage == 1 ? 1.45 : stage == 2 ? 1.6 : stage == 3 ? 1.65 : 1.8;
  s.masts = stage == 1 ? 1 : stage <= 3 ? 2 : 3;
  s.reflection = false;
  s.flag = stage == 5 ? kGold : stage >= 4 ? kShallowSea : kRedSuit;
  drawShip(c, d, s);
  // From stage 3 on, right-pointing guns line the hull 22 above the waterline: three, or five from
  // stage 4. Five span s.x - 50 to s.x + 54, 26 apart.
  if (stage >= 3)
    for (int k = 0; k < (stage >= 4 ? 5 : 3); ++k) cannon(c, s.x - 50 + k * 26, 270 - 22, 1.1, false);
  if (stage == 5) {
    drawGlint(c, s.x + 108, 230, 10, kGoldLight, 0.9);
    drawGlint(c, s.x - 20, 40, 8, kGoldLight, 0.8);
  }
}

// A picture drawn at its own size and painted, scaled to fit, into (x, y, w, h).
void paintScaled(Canvas& onto, const Drawing& draw, int sourceW, int sourceH, double x, double y, double w, double h) {
  Canvas source(sourceW, sourceH);
  draw(source);
  // The picture is drawn at its own size, then scaled by the smaller ratio to keep its shape and
  // centred in the box. For example 180×120 into 100×60 gives scale 0.5 and a 90×60 picture offset
  // 5 in x.
  const double scale = std::min(w / sourceW, h / sourceH);
  cairo_t* cr = onto.cr();
  cairo_save(cr);
  cairo_translate(cr, x + (w - sourceW * scale) / 2, y + (h - sourceH * scale) / 2);
  cairo_scale(cr, scale, scale);
  // cairo_paint runs before source goes out of scope, so the surface is still alive when it is
  // read.
  cairo_set_source_surface(cr, source.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void button(Output& out, const std::string& key, const Drawing& draw, int w, int h, uint32_t seed) {
  const std::string path = kFolder + "buttons/" + key + ".png";
  Canvas c = out.canvas(path);
  drawPlate(c, 3, 3, c.width() - 6, c.height() - 6, PlateKind::Parchment, PlateState::Normal, seed);
  // The plate is inset 3 from the canvas edge and the picture 10 across and 7 down. w and h must
  // be the size the drawing was made for; the caller passes the item canvas's size.
  paintScaled(c, draw, w, h, 10, 7, c.width() - 20, c.height() - 14);
  out.png(path, c);
}

// --- the power-up icons: a round wooden plate with a sign ---------------------------

void arrow(Canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  // The arc sweeps 1.2π with negative direction, from 0.1π back to -1.1π, which leaves a gap on
  // the right.
  cairo_arc_negative(cr, cx, cy, r, kPi * 0.1, -kPi * 1.1);
  c.setColor(kGoldLight);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // The arrowhead sits at the arc's end point, -1.1π, found with the same angle the arc ended on.
  const double ax = cx + r * std::cos(-kPi * 1.1), ay = cy + r * std::sin(-kPi * 1.1);
  cairo_move_to(cr, ax - 6, ay - 1);
  cairo_line_to(cr, ax + 4, ay - 5);
  cairo_line_to(cr, ax + 1, ay + 6);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Each card is 12×17, centred on (x, y) and turned by angle radians. A face-up card gets a red
// pip; a face-down one is shown as a red back.
void miniCard(Canvas& c, double x, double y, double angle, bool faceUp) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  c.roundedRect(-6, -8.5, 12, 17, 2);
  c.setColor(faceUp ? kCardFace : kRedSuit.darker(0.2));
  cairo_fill_preserve(cr);
  c.setColor(kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (faceUp) {
    cairo_arc(cr, 0, 0, 2.5, 0, 2 * kPi);
    c.setColor(kRedSuit);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void powerUp(Output& out, const std::string& key, uint32_t seed, const std::function<void(Canvas&, double, double)>& sign) {
  const std::string path = kFolder + "powerups/" + key + ".png";
  Canvas c = out.canvas(path);
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  // The plate's radius is half the width less 3, and the sign is drawn about the canvas centre
  // after it, so it lies on top.
  drawRoundPlate(c, cx, cy, c.width() / 2.0 - 3, PlateState::Normal, seed);
  sign(c, cx, cy);
  out.png(path, c);
}

void textSign(Canvas& c, double cx, double cy, const std::string& text, double size) {
  c.outlinedText(text, cx, cy, size, kGoldLight, kWoodDark.darker(0.4), 3);
}

void powerUps(Output& out) {
  powerUp(out, "undo1", 1, [](Canvas& c, double x, double y) { arrow(c, x, y + 2, 11); });
  // Two arrows share a centre, the inner one at half the radius.
  powerUp(out, "undo2", 2, [](Canvas& c, double x, double y) {
    arrow(c, x, y + 2, 12);
    arrow(c, x, y + 2, 6);
  });
  powerUp(out, "multistart", 3, [](Canvas& c, double x, double y) { textSign(c, x, y, "1.5", 15); });
  powerUp(out, "multi7", 4, [](Canvas& c, double x, double y) { textSign(c, x, y, "x7", 18); });
  powerUp(out, "out2", 5, [](Canvas& c, double x, double y) {
    miniCard(c, x - 6, y + 2, -0.4, false);
    miniCard(c, x + 6, y - 2, 0.4, false);
  });
  powerUp(out, "out4", 6, [](Canvas& c, double x, double y) {
    // Four face-down cards fanned 7 apart, alternating 3 up and down, with angles from -0.5 to
    // about 0.49.
    for (int k = 0; k < 4; ++k) miniCard(c, x - 10 + k * 7, y + (k % 2 ? -3 : 3), -0.5 + k * 0.33, false);
  });
  powerUp(out, "reveal10", 7, [](Canvas& c, double x, double y) {
    miniCard(c, x - 5, y, -0.2, false);
    miniCard(c, x + 5, y, 0.2, true);
  });
  powerUp(out, "reveal20", 8, [](Canvas& c, double x, double y) {
    miniCard(c, x - 9, y, -0.3, true);
    miniCard(c, x, y - 1, 0, false);
    miniCard(c, x + 9, y, 0.3, true);
  });
  powerUp(out, "startcard", 9, [](Canvas& c, double x, double y) {
    miniCard(c, x, y, 0, true);
    drawGlint(c, x + 9, y - 9, 7, kGoldLight, 1);
  });
  powerUp(out, "showcard", 10, [](Canvas& c, double x, double y) {
    // A spyglass.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.6);
    // The spyglass's tube is 30×8, drawn along the rotated axis, with a dark eyepiece 10 wide at
    // its right end.
    c.roundedRect(-15, -4, 30, 8, 3);
    fillGold(c, -15, -4, 30, 8);
    c.setColor(kWoodDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    c.roundedRect(6, -5.5, 10, 11, 2);
    fillPath(c, kWoodDark);
    cairo_new_path(cr);
    cairo_restore(cr);
  });
  powerUp(out, "combo5", 11, [](Canvas& c, double x, double y) { textSign(c, x, y, "5", 22); });
}

// --- panels, chain, leaves -------------------------------------------------------

void goldPanel(Output& out, const std::string& name, PlateKind kind, uint32_t seed) {
  const std::string path = kFolder + name;
  Canvas c = out.canvas(path);
  drawPlate(c, 3, 3, c.width() - 6, c.height() - 6, kind, PlateState::Normal, seed);
  // The gold edge is stroked on the same rounded rectangle the plate fills. cairo_new_path then
  // drops whatever path is left, so it does not join the coin's circle.
  c.roundedRect(3, 3, c.width() - 6, c.height() - 6, 8);
  strokeGoldEdge(c, 2.5);
  cairo_new_path(c.cr());
  // The coin sits 26 from the left edge, centred in height, with radius 13.
  coin(c, 26, c.height() / 2.0, 13);
  out.png(path, c);
}

void chain(Output& out) {
  const std::string path = kFolder + "lancuch.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // One upright link and the edge of the crossing one: tiled, a chain.
  c.roundedRect(3, 1, w - 6, h / 2 + 4, (w - 6) / 2);
  c.setColor(mix(kInk, kSkyPale, 0.45));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_rectangle(cr, w / 2 - 2, h / 2 + 2, 4, h / 2 - 2);
  c.setColor(mix(kInk, kSkyPale, 0.3));
  cairo_fill(cr);
  out.png(path, c);
}

void leaf(Output& out, const std::string& name, uint32_t seed) {
  const std::string path = kFolder + name;
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // The only randomness is the vein jitter, so the two leaves differ only where their seeds do.
  Rng rng(seed);
  // A stem from the top middle, then a broad tropical leaf hanging from it.
  cairo_move_to(cr, w / 2, 0);
  // Two mirrored curves run from the stem point at the top middle down to the tip at h - 2 and
  // back.
  cairo_curve_to(cr, w * 0.15, h * 0.3, w * 0.1, h * 0.7, w / 2, h - 2);
  cairo_curve_to(cr, w * 0.9, h * 0.7, w * 0.85, h * 0.3, w / 2, 0);
  // The gradient runs diagonally from light at the top-left to dark at the bottom-right. The
  // pattern is released after the fill; cairo_set_source holds its own reference.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
  const Rgb light = mix(kCalm, kGoldLight, 0.25), dark = kCalm.darker(0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(dark.darker(0.3), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, w / 2, 0);
  cairo_line_to(cr, w / 2, h - 6);
  // Five vein pairs, at k/7 of the height, each slant down 9% of the height to 22% and 78% of the
  // width, give or take 2. They are stroked together with the midrib.
  for (int k = 1; k < 6; ++k) {
    const double y = h * k / 7.0;
    cairo_move_to(cr, w / 2, y);
    cairo_line_to(cr, w * 0.22 + rng.uniform(-2, 2), y + h * 0.09);
    cairo_move_to(cr, w / 2, y);
    cairo_line_to(cr, w * 0.78 + rng.uniform(-2, 2), y + h * 0.09);
  }
  c.setColor(light.lighter(0.3), 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  out.png(path, c);
}


void topPanel(Output& out) {
  const std::string path = kFolder + "panel.png";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // The beam the build panel's chain hangs from, lashed to a post.
  softShadow(c, 8, 8, w - 12, 34, 4, 6, 0.4);
  fillWood(c, 8, 8, w - 12, 34, kWood, 41, 17);
  c.roundedRect(8, 8, w - 12, 34, 4);
  outline(c, 2);
  drawRope(c, 20, 4, 26, 46, 4);
  drawRope(c, w - 30, 4, w - 24, 46, 4);
  cairo_arc(cr, w - 49, 50, 7, 0, 2 * kPi);
  c.setColor(mix(kInk, kSkyPale, 0.45));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  (void)h;
  out.png(path, c);
}

// --- the harbour -------------------------------------------------------------------------

void harbour(Output& out) {
  const std::string path = kFolder + "back.jpg";
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  const Daylight d = daylight::noon();
  const double horizon = 200;
  // The layers paint back to front, so each later one covers the earlier: sky to y 200, clouds,
  // sea to 768, ripples, then the island on the horizon.
  paintSky(c, d, horizon);
  cloudLayer(c, d, 20, horizon, 6, 71);
  paintSea(c, d, horizon, 768);
  seaRipples(c, d, horizon, 768, 72, 0.6);
  drawIsland(c, d, Island{880, horizon + 2, 220, 40, 0.8, 2, true, 73});
  // The hill of the town on the left, down to the harbour water.
  const Rgb grass = mix(d.foliage, kSand, 0.25);
  // The hill's path is rebuilt for each use because cairo_clip, the fills and cairo_stroke all
  // consume the current path.
  const auto hill = [cr] {
    cairo_move_to(cr, 0, 120);
    cairo_curve_to(cr, 160, 60, 420, 40, 560, 110);
    cairo_curve_to(cr, 640, 150, 720, 180, 740, 250);
    cairo_curve_to(cr, 750, 330, 560, 340, 500, 420);
    cairo_curve_to(cr, 470, 470, 480, 560, 440, 640);
    cairo_line_to(cr, 0, 640);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  hill();
  cairo_clip(cr);
  // Both fills are confined to the hill by the clip; restore then lifts the clip, so the rim below
  // is stroked at full width on both sides.
  c.verticalGradient(0, 40, 760, 600, grass.lighter(0.1), grass.darker(0.2));
  hill();
  fillNoiseTexture(c, grass.darker(0.25), grass.lighter(0.15), 30, 74, 0.35);
  cairo_new_path(cr);
  cairo_restore(cr);
  // Its edge where it meets the water: a rim of rock.
  hill();
  c.setColor(mix(kParchmentDark, kInk, 0.45), 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The headland of the lighthouse across the water.
  drawRock(c, roughOutline(815, 380, 95, 34, 0.25, 75), mix(kParchmentDark, kInk, 0.35), 76);
  // Paths between the plots.
  cairo_move_to(cr, 60, 560);
  // One sandy path, 14 wide, curves from the bottom-left up towards the fort.
  cairo_curve_to(cr, 200, 430, 330, 320, 560, 150);
  c.setColor(kSand.darker(0.1), 0.7);
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  // The quay along the harbour water, the sandy shore in front.
  fillStoneBlocks(c, 480, 500, 420, 34, 40, 17, mix(kParchmentDark, kInk, 0.35), 77);
  cairo_rectangle(cr, 480, 500, 420, 34);
  c.setColor(kInk, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  drawShore(c, d, Shore{{0, 600}, {300, 560}, {700, 640}, {1024, 610}, {{1024, 768}, {0, 768}}, 78});
  // Every plot still to be built on: bare earth, stakes and a line.
  for (const Plot& plot : kPlots) {
    // No staked plot is drawn for the palms.
    if (std::string(plot.key) == "palms") continue;
    // The staked ellipse sits 6 above the plot's bottom, its radius 45% of the width capped at 70.
    // For the warehouse, 160 wide at (300, 400) with height 110, that gives foot 504, cx 380 and
    // rx 70.
    const double foot = plot.y + plot.h - 6, cx = plot.x + plot.w / 2, rx = std::min(plot.w * 0.45, 70.0);
    cairo_save(cr);
    cairo_translate(cr, cx, foot);
    cairo_scale(cr, 1, 0.3);
    cairo_arc(cr, 0, 0, rx, 0, 2 * kPi);
    cairo_restore(cr);
    c.setColor(mix(kWoodLight, kSand, 0.5), 0.55);
    cairo_fill(cr);
    // Two stakes stand at ±80% of rx, 16 tall and ending 2 below the foot. A pale line sags
    // between their tops.
    for (const double sx : {cx - rx * 0.8, cx + rx * 0.8}) {
      cairo_rectangle(cr, sx - 1.5, foot - 14, 3, 16);
      c.setColor(kWoodDark);
      cairo_fill(cr);
    }
    cairo_move_to(cr, cx - rx * 0.8, foot - 12);
    cairo_curve_to(cr, cx - rx * 0.3, foot - 7, cx + rx * 0.3, foot - 7, cx + rx * 0.8, foot - 12);
    c.setColor(kParchment, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  drawGulls(c, 560, 40, 860, 120, 4, 80, kInk);
  out.jpeg(path, c);
}

// Everything is written in one pass: harbour, beam, scroll, gold panels, chain, leaves, then
// buildings with buttons, ships and power-ups. Each piece uses fixed seeds, so runs repeat.
GeneratorRegistration basePictures("base", [](Output& out) {
  harbour(out);
  topPanel(out);
  {
    const std::string path = kFolder + "pergamin.png";
    Canvas c = out.canvas(path);
    drawScroll(c, 8, 4, c.width() - 16, c.height() - 8, 44, 81);
    out.png(path, c);
  }
  goldPanel(out, "panelik.png", PlateKind::Wood, 82);
  goldPanel(out, "panelik2.png", PlateKind::Parchment, 83);
  chain(out);
  leaf(out, "liscie1.png", 84);
  leaf(out, "liscie2.png", 85);
  const auto drawings = buildings();
  // The seed is pre-incremented, so the 13 plot buttons get 101 to 113 and the four ship buttons
  // 114 to 117.
  uint32_t seed = 100;
  for (const Plot& plot : kPlots) {
    const Drawing& draw = drawings.at(plot.key);
    const std::string path = kFolder + "items/" + plot.key + ".png";
    Canvas c = out.canvas(path);
    // Each building is drawn twice: once here, and again at this canvas's size inside button
    // through paintScaled.
    draw(c);
    out.png(path, c);
    button(out, plot.key, draw, c.width(), c.height(), ++seed);
  }
  for (int stage = 1; stage <= 5; ++stage) {
    const std::string key = "ship" + std::to_string(stage);
    const std::string path = kFolder + "items/" + key + ".png";
    Canvas c = out.canvas(path);
    ship(c, stage);
    out.png(path, c);
    // Stage 1 gets an item picture but no button. The lambda captures stage by value, since it
    // outlives this loop pass only within button.
    if (stage > 1) button(out, key, [stage](Canvas& on) { ship(on, stage); }, c.width(), c.height(), ++seed);
  }
  powerUps(out);
});

}  // namespace
