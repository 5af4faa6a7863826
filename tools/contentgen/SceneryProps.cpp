// Things people made: crates, barrels, houses, piers, lighthouses, torches
// and treasure.
#include <algorithm>
#include <cmath>

#include "Scenery.h"

using namespace palette;

// Draws a crate whose front face is the square at (x, y) with side `size`, plus a top face and a
// right side face sheared to suggest depth. `shade` darkens every colour through inShade and
// weakens the shadow. The faces are painted in this order so the front face covers the seams where
// the other two meet it.
void drawCrate(Canvas& c, double x, double y, double size, uint32_t seed, double shade) {
  cairo_t* cr = c.cr();
  const double depth = size * 0.3;
  const Rgb wood = inShade(kWoodLight, shade);
  // The shadow sits under the crate's bottom edge, nudged right toward where the side face is. Its
  // opacity falls with shade: 0.35 at shade 0 and 0.175 at shade 1.
  ellipseShadow(c, x + size * 0.65, y + size, size * 0.75, size * 0.1, 0.35 * (1 - shade * 0.5));
  // Top and side faces recede up and to the right by the same amount.
  const double t = depth * 0.8, shift = depth * 0.72;
  cairo_save(cr);
  cairo_matrix_t top;
  // This shear gives x' = x_user + (shift/t)·(y - y_user). At y_user = y, the front edge stays
  // put. At y_user = y - t, the back edge moves right by exactly shift, so the top face leans
  // right from the crate's top edge.
  cairo_matrix_init(&top, 1, 0, -shift / t, 1, shift / t * y, 0);
  cairo_transform(cr, &top);
  fillWood(c, x, y - t, size, t, wood.lighter(0.15), seed, t / 2);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, x + size, y);
  cairo_matrix_t side;
  // Inside the translated frame this gives y' = y_user - (t/shift)·x_user. At x_user = shift the
  // face has risen by t, so its far corner meets the top face's back-right corner at (x + size +
  // shift, y - t).
  cairo_matrix_init(&side, 1, -t / shift, 0, 1, 0, 0);
  cairo_transform(cr, &side);
  fillWood(c, 0, 0, shift, size, wood.darker(0.35), seed + 7, size / 4);
  cairo_restore(cr);
  // Front face: planks, a frame and a cross brace.
  fillWood(c, x, y, size, size, wood, seed + 13, size / 4);
  // b is the width of the plank frame around the front face: 12 with size 100.
  const double b = size * 0.12;
  cairo_rectangle(cr, x, y, size, size);
  // The inner rectangle is cut out of the outer one by the even-odd rule, which leaves only a
  // frame of width b. The negative height only makes it wind the other way.
  cairo_rectangle(cr, x + b, y + size - b, size - 2 * b, -(size - 2 * b));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  c.setColor(wood.darker(0.15));
  cairo_fill(cr);
  // The fill rule goes back to winding so that later fills on this context are not punched with
  // holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The brace runs from the inner top-left corner to the inner bottom-right corner, and its width
  // is slightly under the frame's.
  cairo_move_to(cr, x + b, y + b);
  cairo_line_to(cr, x + size - b, y + size - b);
  c.setColor(wood.darker(0.2));
  cairo_set_line_width(cr, b * 0.9);
  cairo_stroke(cr);
  // The half-pixel inset puts the 1-unit outline on pixel centres, so it stays one pixel wide and
  // does not blur across two.
  cairo_rectangle(cr, x + 0.5, y + 0.5, size - 1, size - 1);
  c.setColor(inShade(kWoodDark, shade).darker(0.3), 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A light edge runs up the left side and across the top, inset by one, to match light coming
  // from the upper left.
  cairo_move_to(cr, x + 1, y + size - 1);
  cairo_line_to(cr, x + 1, y + 1);
  cairo_line_to(cr, x + size - 1, y + 1);
  c.setColor(wood.lighter(0.4), 0.6);
  cairo_stroke(cr);
}

// Draws a barrel in the box (x, y, w, h). The staves bow outward by `bulge` beyond x and x + w.
// The lid is an ellipse with vertical radius ry centred ry below y. The bottom sags below y + h -
// ry along the curve of the near rim.
void drawBarrel(Canvas& c, double x, double y, double w, double h, double shade) {
  cairo_t* cr = c.cr();
  ellipseShadow(c, x + w * 0.7, y + h, w * 0.7, w * 0.12, 0.35 * (1 - shade * 0.5));
  const double bulge = w * 0.1, ry = w * 0.16;
  cairo_move_to(cr, x, y + ry);
  // This is the left side: it leaves the lid's rim, bows out to x - bulge and comes back to x near
  // the bottom. The next curve is the bottom rim and the third is the right side, which mirrors
  // the left.
  cairo_curve_to(cr, x - bulge, y + h * 0.35, x - bulge, y + h * 0.65, x, y + h - ry);
  cairo_curve_to(cr, x + w * 0.2, y + h + ry * 0.6, x + w * 0.8, y + h + ry * 0.6, x + w, y + h - ry);
  cairo_curve_to(cr, x + w + bulge, y + h * 0.65, x + w + bulge, y + h * 0.35, x + w, y + ry);
  cairo_close_path(cr);
  // The horizontal gradient spans the full bulged width. Its brightest stop is 30% across, which
  // puts the highlight left of centre, and it falls to dark on the right.
  cairo_pattern_t* p = cairo_pattern_create_linear(x - bulge, 0, x + w + bulge, 0);
  const Rgb lit = inShade(kWoodLight.lighter(0.2), shade), mid = inShade(kWood, shade),
            dark = inShade(kWoodDark.darker(0.3), shade);
  cairo_pattern_add_color_stop_rgb(p, 0, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  // The outline is kept after filling so that it can become the clip at the next step.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  // Clipping to the barrel outline keeps the stave lines and hoops inside the body. The restore
  // after the hoops lifts the clip again before the lid is drawn.
  cairo_clip(cr);
  for (int i = 1; i < 6; ++i) {
    const double sx = x + w * i / 6.0;
    cairo_move_to(cr, sx, y);
    // Each stave line bows away from the centre by 20% of its offset from it. With w = 60, the
    // first line at x + 10 bends 4 units left, and the middle line (i = 3) stays straight. All
    // five lines are stroked together below.
    cairo_curve_to(cr, sx + (sx - x - w / 2) * 0.2, y + h * 0.4, sx + (sx - x - w / 2) * 0.2, y + h * 0.6, sx, y + h);
  }
  c.setColor(dark, 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Iron hoops.
  for (double t : {0.16, 0.34, 0.66, 0.84}) {
    const double hy = y + h * t;
    cairo_move_to(cr, x - bulge, hy);
    cairo_curve_to(cr, x + w * 0.2, hy + ry * 0.7, x + w * 0.8, hy + ry * 0.7, x + w + bulge, hy);
    c.setColor(inShade(kInk, shade), 0.85);
    cairo_set_line_width(cr, h * 0.035);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The lid.
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + ry);
  // The unit circle is scaled into an ellipse w/2 wide and ry tall. The restore comes before the
  // stroke, so the path keeps its elliptical shape but the 1.4 line width is not stretched by the
  // scale.
  cairo_scale(cr, w / 2, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  c.setColor(inShade(kWoodLight, shade).darker(0.1));
  cairo_fill_preserve(cr);
  c.setColor(inShade(kInk, shade), 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// Draws a house whose front wall spans x to x + w and rises h above baseY. A side wall and a back
// roof slope recede to the right. An Rng seeded from hs.seed makes the only random choice, whether
// there is a chimney, so the same seed always gives the same house.
void drawHouse(Canvas& c, const House& hs) {
  cairo_t* cr = c.cr();
  Rng rng(hs.seed);
  const double x = hs.x, y = hs.baseY - hs.h, w = hs.w, h = hs.h;
  // side is how deep the house looks, shown as a rightward offset; each receding edge also rises
  // by 0.4·side. roofH is the height of the gable above the top of the wall.
  const double side = w * 0.28, roofH = h * 0.55;
  const Rgb wall = inShade(hs.wall, hs.shade), roof = inShade(hs.roof, hs.shade);
  // Side wall in shade, then the front lit from the left.
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x + w + side, y - side * 0.4);
  cairo_line_to(cr, x + w + side, hs.baseY - side * 0.4);
  cairo_line_to(cr, x + w, hs.baseY);
  cairo_close_path(cr);
  c.setColor(wall.darker(0.35));
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  // The diagonal gradient runs from a lighter top-left to a darker bottom-right, which lights the
  // front from the left.
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, hs.baseY);
  const Rgb wl = wall.lighter(0.15), wd = wall.darker(0.1);
  cairo_pattern_add_color_stop_rgb(p, 0, wl.r, wl.g, wl.b);
  cairo_pattern_add_color_stop_rgb(p, 1, wd.r, wd.g, wd.b);
  cairo_set_source(cr, p);
  // The wall rectangle stays the current path while fillNoiseTexture runs, and is cleared only
  // afterwards.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  fillNoiseTexture(c, wall.darker(0.2), wall.lighter(0.1), 10, hs.seed, 0.25);
  cairo_new_path(cr);
  // Timber frame.
  const Rgb beam = inShade(kWoodDark, hs.shade);
  // The frame inset by 1 and the horizontal beam at 45% of the height are stroked together. The
  // width is at least 1.5, otherwise 3.5% of w: for example 2.1 when w = 60.
  cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
  cairo_move_to(cr, x, y + h * 0.45);
  cairo_line_to(cr, x + w, y + h * 0.45);
  c.setColor(beam);
  cairo_set_line_width(cr, std::max(1.5, w * 0.035));
  cairo_stroke(cr);
  // Windows and a door.
  const Rgb glass = hs.litWindows ? kGoldLight : inShade(mix(kDeepSea2, kSky, 0.3), hs.shade);
  const int cols = w > 70 ? 2 : 1;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < cols; ++col) {
      const double ww = w * 0.18, wh = h * 0.16;
      // With one column the window is at 0.41·w. With two, the windows are at 0.2·w and 0.65·w.
      // The rows start at 15% and 60% of the height down the wall.
      const double wx = x + w * (cols == 1 ? 0.41 : 0.2 + 0.45 * col), wy = y + h * (0.15 + 0.45 * row);
      // The bottom-right slot is skipped. A narrow house therefore ends up with only the upper
      // window.
      if (row == 1 && col == cols - 1) continue;  // the door stands there
      // The glow is painted before the pane, so the pane covers its centre and the light spills
      // only around the frame.
      if (hs.litWindows) softGlow(c, wx + ww / 2, wy + wh / 2, ww * 1.6, kGoldLight, 0.35, true);
      cairo_rectangle(cr, wx, wy, ww, wh);
      c.setColor(glass);
      cairo_fill_preserve(cr);
      c.setColor(beam);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      // The centre mullion uses the beam colour and line width that are still set from the frame
      // stroke.
      cairo_move_to(cr, wx + ww / 2, wy);
      cairo_line_to(cr, wx + ww / 2, wy + wh);
      cairo_stroke(cr);
    }
  }
  const double dw = w * 0.2, dx = x + w * (cols == 1 ? 0.7 : 0.65);
  cairo_move_to(cr, dx, hs.baseY);
  cairo_line_to(cr, dx, hs.baseY - h * 0.34);
  // The straight sides rise to 0.34·h above the ground. The arc from π to 2π passes through 3π/2,
  // which in cairo's y-down space is the top of the circle, so it forms a round-headed arch.
  cairo_arc(cr, dx + dw / 2, hs.baseY - h * 0.34, dw / 2, kPi, 2 * kPi);
  cairo_line_to(cr, dx + dw, hs.baseY);
  cairo_close_path(cr);
  c.setColor(inShade(kWood, hs.shade));
  cairo_fill(cr);
  // Roof: front gable and the slope running back.
  cairo_move_to(cr, x - w * 0.06, y);
  cairo_line_to(cr, x + w / 2, y - roofH);
  cairo_line_to(cr, x + w / 2 + side, y - roofH - side * 0.4);
  cairo_line_to(cr, x + w + side + w * 0.04, y - side * 0.4);
  cairo_line_to(cr, x + w + w * 0.06, y);
  cairo_close_path(cr);
  c.setColor(roof.darker(0.25));
  cairo_fill(cr);
  // The gable overhangs the wall by 6% of w on each side. It reaches 1 unit below the top of the
  // wall so that no seam shows between wall and roof.
  cairo_move_to(cr, x - w * 0.06, y + 1);
  cairo_line_to(cr, x + w / 2, y - roofH);
  cairo_line_to(cr, x + w * 1.06, y + 1);
  cairo_close_path(cr);
  cairo_pattern_t* rp = cairo_pattern_create_linear(x, y - roofH, x + w, y);
  const Rgb rl = roof.lighter(0.2), rd = roof.darker(0.1);
  cairo_pattern_add_color_stop_rgb(rp, 0, rl.r, rl.g, rl.b);
  cairo_pattern_add_color_stop_rgb(rp, 1, rd.r, rd.g, rd.b);
  cairo_set_source(cr, rp);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rp);
  cairo_save(cr);
  cairo_clip(cr);
  // Lines every 6 units mark courses of shingles, and the clip keeps them inside the gable. A roof
  // 55 units high gets 8 lines.
  for (double ty = y - roofH + 6; ty < y; ty += 6) {
    cairo_move_to(cr, x - w * 0.1, ty);
    cairo_line_to(cr, x + w * 1.1, ty);
  }
  c.setColor(roof.darker(0.3), 0.45);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Chimney, on some.
  if (rng.uniform(0, 1) < 0.6) {
    const double cxm = x + w * 0.72;
    // The chimney is painted over the roof. It reaches from 0.75·roofH down to 0.3·roofH above the
    // top of the wall, at 72% of the way across.
    cairo_rectangle(cr, cxm, y - roofH * 0.75, w * 0.1, roofH * 0.45);
    c.setColor(inShade(kParchmentDark.darker(0.3), hs.shade));
    cairo_fill(cr);
  }
}

// Draws a pier deck from x0 to x1 with its top at y and thickness `depth`, resting on posts that
// reach postDepth below y. The deck accepts the ends in either order through min and abs. The
// posts, however, are placed only from x0 toward a larger x1.
void drawPier(Canvas& c, double x0, double x1, double y, double depth, double postDepth, uint32_t seed,
              double shade) {
  cairo_t* cr = c.cr();
  const Rgb wood = inShade(kWood, shade);
  // Posts, their reflections and rope swags, then the deck on top.
  for (double px = x0 + 8; px < x1; px += 70) {
    // The faint reflection hangs directly below the foot of the post and is 35% of the post's
    // length.
    cairo_rectangle(cr, px - 5, y + postDepth, 10, postDepth * 0.35);
    c.setColor(inShade(kWoodDark, shade).darker(0.2), 0.25);
    cairo_fill(cr);
    // The post starts 14 units above the deck, so its top sticks out above the planks.
    cairo_rectangle(cr, px - 6, y - 14, 12, postDepth + 14);
    cairo_pattern_t* p = cairo_pattern_create_linear(px - 6, 0, px + 6, 0);
    const Rgb lit = wood.lighter(0.2), dark = inShade(kWoodDark, shade).darker(0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Wet, weedy foot of the post.
    cairo_rectangle(cr, px - 6, y + postDepth - 10, 12, 10);
    c.setColor(inShade(mix(kCalm, kWoodDark, 0.6), shade), 0.8);
    cairo_fill(cr);
  }
  fillWood(c, std::min(x0, x1), y, std::abs(x1 - x0), depth, wood, seed, depth / 3);
  // A dark strip 5 units tall along the underside gives the deck a shadowed edge.
  cairo_rectangle(cr, std::min(x0, x1), y + depth, std::abs(x1 - x0), 5);
  c.setColor(inShade(kWoodDark, shade).darker(0.4));
  cairo_fill(cr);
  cairo_move_to(cr, std::min(x0, x1), y + 0.5);
  cairo_line_to(cr, std::max(x0, x1), y + 0.5);
  // The highlight along the top fades with shade: 0.6 opacity at shade 0 and none at shade 1.
  c.setColor(kWoodLight.lighter(0.35), 0.6 * (1 - shade));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Draws a lighthouse whose tower is centred on x and stands on rocks at baseY. It has a striped,
// tapering tower, a gallery, a lamp room and a cap. When lit is true it adds a glow and two beams.
void drawLighthouse(Canvas& c, const Daylight& d, double x, double baseY, double height, bool lit) {
  cairo_t* cr = c.cr();
  // The tower is 0.2·height wide at the base and 0.13·height wide at the top. top is the y of the
  // cap's tip.
  const double bw = height * 0.2, tw = height * 0.13, top = baseY - height;
  // The rocks and every part of the structure are drawn between pushDim and popDim. The glow and
  // beams come after popDim, outside that bracket.
  pushDim(c);
  // The rocks' seed comes from the height, so two lighthouses of the same height stand on
  // identical rocks.
  drawSeaRocks(c, d, x, baseY + height * 0.06, height * 0.9, height * 0.18, static_cast<uint32_t>(height) + 5);
  // Tower: tapering, striped, lit from the left.
  cairo_move_to(cr, x - bw / 2, baseY);
  cairo_line_to(cr, x - tw / 2, top + height * 0.12);
  cairo_line_to(cr, x + tw / 2, top + height * 0.12);
  cairo_line_to(cr, x + bw / 2, baseY);
  cairo_close_path(cr);
  cairo_save(cr);
  // clip_preserve both clips to the tower and keeps its outline for the white fill. The wide
  // stripe rectangles and the shading paint then stay within the tower.
  cairo_clip_preserve(cr);
  c.setColor(kCardFace);
  cairo_fill(cr);
  for (int band = 0; band < 4; band += 2) {
    // The bands for 0 and 2 cover 0.1–0.3 and 0.5–0.7 of the height above the base. The rectangles
    // are 2·bw wide and rely on the clip for the taper.
    const double y0 = baseY - height * (0.1 + band * 0.2), y1 = y0 - height * 0.2;
    cairo_rectangle(cr, x - bw, y1, bw * 2, y0 - y1);
  }
  c.setColor(kRedSuit);
  cairo_fill(cr);
  // The overlay lightens the left edge with white at 0.25, leaves the middle of the tower
  // untouched, and darkens the right edge with black at 0.35.
  cairo_pattern_t* p = cairo_pattern_create_linear(x - bw / 2, 0, x + bw / 2, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(p, 0.4, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.35);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // Gallery, lamp room and cap.
  const double gy = top + height * 0.12;
  cairo_rectangle(cr, x - tw * 0.8, gy - height * 0.02, tw * 1.6, height * 0.025);
  c.setColor(kInk);
  cairo_fill(cr);
  cairo_rectangle(cr, x - tw * 0.4, gy - height * 0.1, tw * 0.8, height * 0.08);
  c.setColor(lit ? kGoldLight : mix(kSky, kDeepSea2, 0.3));
  cairo_fill(cr);
  cairo_move_to(cr, x - tw * 0.55, gy - height * 0.1);
  cairo_line_to(cr, x, top);
  cairo_line_to(cr, x + tw * 0.55, gy - height * 0.1);
  cairo_close_path(cr);
  c.setColor(kRedSuit.darker(0.2));
  cairo_fill(cr);
  popDim(c, d);
  if (lit) {
    softGlow(c, x, gy - height * 0.06, height * 0.5, kGoldLight, 0.5, true);
    // Beams sweeping out to both sides.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, x, gy - height * 0.06);
      cairo_line_to(cr, x + side * height * 1.6, gy - height * 0.25);
      cairo_line_to(cr, x + side * height * 1.6, gy + height * 0.12);
      cairo_close_path(cr);
      cairo_pattern_t* beam = cairo_pattern_create_linear(x, 0, x + side * height * 1.6, 0);
      cairo_pattern_add_color_stop_rgba(beam, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b, 0.35);
      cairo_pattern_add_color_stop_rgba(beam, 1, kGoldLight.r, kGoldLight.g, kGoldLight.b, 0);
      cairo_set_source(cr, beam);
      cairo_fill(cr);
      cairo_pattern_destroy(beam);
    }
  }
}

// Draws a wall torch with a glow. After the translate and scale, every shape is given in torch
// units around (x, y): the flame rises above y-units of -4, and the shaft and bracket hang below.
void drawTorch(Canvas& c, double x, double y, double scale) {
  cairo_t* cr = c.cr();
  // A wide dim gold glow and a tighter bright one, both centred 20·scale above the origin, are
  // drawn before the torch so they sit behind it.
  softGlow(c, x, y - 20 * scale, 190 * scale, kGold, 0.35, true);
  softGlow(c, x, y - 20 * scale, 70 * scale, kGoldLight, 0.35, true);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  // Iron bracket, wooden shaft, pitch-soaked head.
  cairo_rectangle(cr, -9, 28, 18, 5);
  cairo_rectangle(cr, -3, 24, 6, 22);
  c.setColor(kInk);
  cairo_fill(cr);
  // The shaft tapers from 8 units wide at the top to 5 units at the bottom.
  cairo_move_to(cr, -4, -2);
  cairo_line_to(cr, 4, -2);
  cairo_line_to(cr, 2.5, 44);
  cairo_line_to(cr, -2.5, 44);
  cairo_close_path(cr);
  c.setColor(kWood);
  cairo_fill(cr);
  cairo_move_to(cr, -7, -4);
  cairo_line_to(cr, 7, -4);
  cairo_line_to(cr, 5, 8);
  cairo_line_to(cr, -5, 8);
  cairo_close_path(cr);
  c.setColor(kWoodDark.darker(0.5));
  cairo_fill(cr);
  // The flame, layer on layer from red to white.
  const struct {
    double w, h;
    Rgb colour;
    double a;
  } layers[] = {{13, 44, kDanger, 0.85}, {10, 34, kGold, 0.95}, {7, 24, kGoldLight, 1}, {3.5, 12, kCardFace, 1}};
  for (const auto& l : layers) {
    cairo_move_to(cr, 0, -4 - l.h);
    // Each layer is a teardrop with its tip at (0, -4 - h). The right side sweeps down to the
    // base, the bottom dips to y = 2, and the left side rises back to the tip.
    cairo_curve_to(cr, l.w * 0.4, -4 - l.h * 0.6, l.w, -4 - l.h * 0.3, l.w * 0.8, -4);
    cairo_curve_to(cr, l.w * 0.5, 2, -l.w * 0.5, 2, -l.w * 0.8, -4);
    cairo_curve_to(cr, -l.w, -4 - l.h * 0.35, -l.w * 0.1, -4 - l.h * 0.5, 0, -4 - l.h);
    cairo_close_path(cr);
    c.setColor(l.colour, l.a);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Draws a heap of gold centred at cx on baseY, `width` wide and 0.32·width tall. When chest is
// true, an open chest is drawn behind it. All scatter comes from one Rng seeded with seed, and the
// chest branch makes no draws from it. The same seed therefore gives the same coins, gems and
// glints with or without the chest. Adding a draw anywhere changes everything after it.
void drawTreasure(Canvas& c, double cx, double baseY, double width, uint32_t seed, bool chest) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const double h = width * 0.32;
  ellipseShadow(c, cx + width * 0.1, baseY, width * 0.65, width * 0.08, 0.45);
  if (chest) {
    // An open chest behind the heap: the lid thrown back, gold brimming over.
    const double cw = width * 0.55, ch = width * 0.28, chx = cx - cw / 2 + width * 0.12, chy = baseY - ch - h * 0.25;
    // The lid leans back to the left by 8% of the chest's width, and its curved top bulges 0.35·ch
    // above its corners.
    const double lidH = ch * 0.9, lean = cw * 0.08;
    cairo_move_to(cr, chx, chy);
    cairo_line_to(cr, chx - lean, chy - lidH);
    cairo_curve_to(cr, chx - lean + cw * 0.1, chy - lidH - ch * 0.35, chx - lean + cw * 0.9, chy - lidH - ch * 0.35,
                   chx - lean + cw, chy - lidH);
    cairo_line_to(cr, chx + cw, chy);
    cairo_close_path(cr);
    c.setColor(kWoodDark.darker(0.35));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.5, width * 0.015));
    // The lid outline left by fill_preserve is stroked with the gold edge, then cleared.
    strokeGoldEdge(c, std::max(1.5, width * 0.015));
    cairo_new_path(cr);
    // The gold inside, heaped above the rim.
    cairo_move_to(cr, chx + 2, chy + 2);
    cairo_curve_to(cr, chx + cw * 0.2, chy - ch * 0.45, chx + cw * 0.8, chy - ch * 0.5, chx + cw - 2, chy + 2);
    cairo_close_path(cr);
    fillGold(c, chx, chy - ch * 0.5, cw, ch * 0.5);
    cairo_new_path(cr);
    fillWood(c, chx, chy, cw, ch, kWood, seed, ch / 3);
    // Two gold straps are centred at 10% and 90% of the width. Each piece of metal sets its path,
    // passes fillGold the same box, and then clears the path.
    for (double t : {0.1, 0.9}) {
      cairo_rectangle(cr, chx + cw * t - cw * 0.04, chy, cw * 0.08, ch);
      fillGold(c, chx + cw * t - cw * 0.04, chy, cw * 0.08, ch);
      cairo_new_path(cr);
    }
    cairo_rectangle(cr, chx, chy, cw, ch * 0.14);
    fillGold(c, chx, chy, cw, ch * 0.14);
    cairo_new_path(cr);
    // The lock plate is centred across the width and hangs under the rim band. The keyhole dot
    // sits at 0.32·ch.
    cairo_rectangle(cr, chx + cw * 0.44, chy + ch * 0.14, cw * 0.12, ch * 0.3);
    fillGold(c, chx + cw * 0.44, chy + ch * 0.14, cw * 0.12, ch * 0.3);
    cairo_new_path(cr);
    cairo_arc(cr, chx + cw * 0.5, chy + ch * 0.32, ch * 0.05, 0, 2 * kPi);
    c.setColor(kWoodDark.darker(0.6));
    cairo_fill(cr);
  }
  // The heap: a mound of gold, then coins lying on it.
  cairo_move_to(cr, cx - width / 2, baseY);
  // The mound rises from the left end to the right end of the heap with its peak a little right of
  // centre. fillGold is passed the heap's bounding box.
  cairo_curve_to(cr, cx - width * 0.3, baseY - h * 0.9, cx + width * 0.2, baseY - h * 1.1, cx + width / 2, baseY);
  cairo_close_path(cr);
  fillGold(c, cx - width / 2, baseY - h, width, h);
  cairo_new_path(cr);
  // There is one coin for every two units of width, truncated: 60 coins for width 120.
  const int coins = static_cast<int>(width * 0.5);
  for (int i = 0; i < coins; ++i) {
    const double u = rng.uniform(-0.5, 0.5);
    // The highest point a coin can reach follows a parabola across the heap. It is 0.85·h at the
    // centre (u = 0) and 0 at the ends. For u = 0.25 it is 0.75·0.85·h ≈ 0.64·h, and the coin's y
    // is drawn between there and 2 units above the ground.
    const double top = baseY - h * (1 - 4 * u * u) * 0.85;
    const double x = cx + u * width, y = rng.uniform(top, baseY - 2);
    const double r = width * rng.uniform(0.03, 0.045);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.uniform(-0.4, 0.4));
    // Each coin is an ellipse 3–4.5% of the width across, flattened to 45–70% and tilted up to
    // ±0.4 radians. The restore comes before the stroke, so the outline keeps an even width of
    // 0.8.
    cairo_scale(cr, r, r * rng.uniform(0.45, 0.7));
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    fillGold(c, x - r, y - r, 2 * r, 2 * r);
    c.setColor(kGold.darker(0.45), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // Gems.
  const Rgb gems[] = {kDanger, kCalm, kShallowSea, kRedSuit};
  for (int i = 0; i < 5; ++i) {
    const double x = cx + rng.uniform(-0.35, 0.35) * width, y = baseY - h * rng.uniform(0.15, 0.6);
    const double s = width * rng.uniform(0.03, 0.05);
    const Rgb g = gems[i % 4];
    // Each gem is a diamond with half-diagonal s. The upper-left facet is then drawn as a lighter
    // triangle.
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x + s, y);
    cairo_line_to(cr, x, y + s);
    cairo_line_to(cr, x - s, y);
    cairo_close_path(cr);
    c.setColor(g);
    cairo_fill(cr);
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x - s, y);
    cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    c.setColor(g.lighter(0.5));
    cairo_fill(cr);
  }
  // Six glints are scattered over the upper part of the heap and drawn last, so they sit on top of
  // everything.
  for (int i = 0; i < 6; ++i)
    drawGlint(c, cx + rng.uniform(-0.4, 0.4) * width, baseY - h * rng.uniform(0.2, 0.9), width * rng.uniform(0.04, 0.08),
              kGoldLight, 0.95);
}
