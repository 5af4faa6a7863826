// Ships, boats, gulls, smoke and cannon flashes.
#include <algorithm>
#include <cmath>

#include "Scenery.h"

using namespace palette;

namespace {

// Traces one closed sail outline for the caller to fill and stroke. The top is a straight yard
// edge, width wide. The leech bulges out by billow, and the foot sags by billow * 0.4 between
// lower corners set 12% wider than the top. With width 50 and billow 5 the top corners sit at mx ±
// 25, the lower corners at mx ± 28, and the middle of the foot dips about 2 below bottom.
void addSail(cairo_t* cr, double mx, double top, double bottom, double width, double billow) {
  const double halfTop = width / 2, halfBottom = width * 0.56;
  cairo_move_to(cr, mx - halfTop, top);
  cairo_line_to(cr, mx + halfTop, top);
  cairo_curve_to(cr, mx + halfTop + billow, (top + bottom) / 2, mx + halfBottom + billow, bottom - 2,
                 mx + halfBottom, bottom);
  cairo_curve_to(cr, mx + halfBottom * 0.3, bottom + billow * 0.4, mx - halfBottom * 0.3, bottom + billow * 0.4,
                 mx - halfBottom, bottom);
  cairo_curve_to(cr, mx - halfBottom + billow * 0.6, bottom - 4, mx - halfTop + billow * 0.6, (top + bottom) / 2,
                 mx - halfTop, top);
  cairo_close_path(cr);
}

// x is the mast's place along the hull, height sets its head at y -22 - height, and sailWidth is
// the width of its lowest, widest sail.
struct Mast {
  double x, height, sailWidth;
};

// The ship in its own coordinates: bow toward +x, waterline at y 0, about 150 long.
void drawShipBody(Canvas& c, const Daylight& d, const Ship& s, double lightSign) {
  cairo_t* cr = c.cr();
  const Rgb hullTop = kWood, hullBottom = kWoodDark.darker(0.3);
  // Masts and rigging behind the sails.
  std::vector<Mast> masts;
  // Masts are listed aft to fore, so front() is the sternmost and back() the foremost. Any count
  // below 2 takes the single-mast layout, so the list is never empty and front() and back() are
  // always valid.
  if (s.masts >= 3) masts = {{-38, 92, 44}, {4, 116, 58}, {42, 100, 50}};
  else if (s.masts == 2) masts = {{-20, 100, 54}, {30, 92, 48}};
  else masts = {{5, 96, 60}};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Stays from the bowsprit and the stern to the mast heads.
  cairo_move_to(cr, 102, -44);
  // The forestay runs from near the bowsprit tip to the foremost mast head, and the stern stay
  // below goes to the aftmost. Both share one path and are stroked once.
  cairo_line_to(cr, masts.back().x, -22 - masts.back().height);
  cairo_move_to(cr, -74, -34);
  cairo_line_to(cr, masts.front().x, -22 - masts.front().height);
  c.setColor(kWoodDark.darker(0.3), 0.8);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Masts are stroked before the sail group is pushed, so the holes cut later leave them whole and
  // show them through the torn cloth.
  for (const Mast& m : masts) {
    cairo_move_to(cr, m.x, -20);
    cairo_line_to(cr, m.x, -22 - m.height);
    c.setColor(kWoodDark);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
  }
  // Bowsprit.
  cairo_move_to(cr, 70, -27);
  cairo_line_to(cr, 104, -44);
  c.setColor(kWoodDark);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);

  // Sails: cloth lit on the side toward the light, in a group so that
  // battle damage can punch holes through them.
  cairo_push_group(cr);
  const Rgb clothLit = mix(kCardFace, kSand, 0.3), clothShade = mix(kParchmentDark, kWoodLight, 0.2);
  // Seeded from the ship's position, so a ship tears the same way on every render: x 100 and
  // waterY 50 give 1300 + 350 + 11 = 1661. The generator is drawn from only when holes are cut.
  Rng rng(static_cast<uint32_t>(s.x * 13 + s.waterY * 7) + 11);
  for (const Mast& m : masts) {
    const double top = -22 - m.height + 6;
    // Masts taller than 100 carry three tiers and others two. The 116 mainmast gets tiers about
    // 30.7 high, and the 92 foremast of the three-master gets two tiers of 34.
    const int tiers = m.height > 100 ? 3 : 2;
    const double tierH = (m.height - 24) / tiers;
    for (int t = 0; t < tiers; ++t) {
      // Each sail stops 3 short of the next yard, leaving a strip between tiers.
      const double y0 = top + t * tierH, y1 = y0 + tierH - 3;
      // Lower tiers are wider: with three tiers the widths are about 0.75, 0.87 and 1.0 of
      // sailWidth, with two they are 0.81 and 1.0.
      const double w = m.sailWidth * (0.62 + 0.38 * (t + 1) / tiers);
      // Yard.
      cairo_move_to(cr, m.x - w / 2 - 2, y0);
      cairo_line_to(cr, m.x + w / 2 + 2, y0);
      c.setColor(kWoodDark);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      addSail(cr, m.x, y0 + 0.8, y1, w, 5);
      // The gradient starts on the lit edge. drawShip mirrors the body when the ship faces left
      // and also passes lightSign -1. The two flips cancel, so the lit edge stays on the screen's
      // left for either heading.
      cairo_pattern_t* p = cairo_pattern_create_linear(m.x - lightSign * w / 2, y0, m.x + lightSign * w / 2, y1);
      cairo_pattern_add_color_stop_rgb(p, 0, clothLit.r, clothLit.g, clothLit.b);
      cairo_pattern_add_color_stop_rgb(p, 1, clothShade.r, clothShade.g, clothShade.b);
      cairo_set_source(cr, p);
      // fill_preserve keeps the outline for the thin darker stroke that follows.
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      c.setColor(clothShade.darker(0.3), 0.6);
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
    }
  }
  // Jib and fore staysail.
  const Mast& fore = masts.back();
  cairo_move_to(cr, 100, -43);
  cairo_curve_to(cr, 86, -70, 70, -90, fore.x + 3, -22 - fore.height * 0.82);
  cairo_line_to(cr, fore.x + 6, -34);
  cairo_close_path(cr);
  cairo_pattern_t* jib = cairo_pattern_create_linear(fore.x, -100, 100, -30);
  cairo_pattern_add_color_stop_rgb(jib, 0, clothLit.r, clothLit.g, clothLit.b);
  cairo_pattern_add_color_stop_rgb(jib, 1, clothShade.r, clothShade.g, clothShade.b);
  cairo_set_source(cr, jib);
  cairo_fill(cr);
  cairo_pattern_destroy(jib);
  // tattered 0.5 cuts static_cast<int>(4 + 5) = 9 holes. The count truncates, so any small
  // tattered value still gives 4.
  if (s.tattered > 0) {
    // DEST_OUT with an opaque source erases what the group holds under each hole. That is only the
    // yards, sails and jib drawn since the push.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    const int holes = static_cast<int>(4 + 10 * s.tattered);
    for (int i = 0; i < holes; ++i) {
      const Mast& m = masts[static_cast<size_t>(rng.between(0, static_cast<int>(masts.size()) - 1))];
      const double hx = m.x + rng.uniform(-0.4, 0.4) * m.sailWidth;
      // Holes land within 40% of sailWidth either side of a mast, and between a quarter and 85% of
      // its height above the deck line, where the cloth hangs.
      const double hy = -22 - m.height * rng.uniform(0.25, 0.85);
      const double r = rng.uniform(2, 5 + 4 * s.tattered);
      cairo_move_to(cr, hx + r, hy);
      for (int k = 1; k < 7; ++k) {
        // Six vertices stepping pi / 3.5, plus the start point at angle 0, each at a random 0.5 to
        // 1.2 of r, make a ragged seven-sided tear.
        const double a = k * kPi / 3.5, rr = r * rng.uniform(0.5, 1.2);
        cairo_line_to(cr, hx + std::cos(a) * rr, hy + std::sin(a) * rr);
      }
      cairo_close_path(cr);
      // Under DEST_OUT only the alpha matters; the colour is ignored.
      cairo_set_source_rgba(cr, 0, 0, 0, 1);
      cairo_fill(cr);
    }
    // The operator returns to OVER before the group is composited. Left at DEST_OUT, the paint
    // below would erase the masts instead of covering them.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  // The sails, holes and all, are composited over the masts and stays already on the target.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);

  // Pennants at the mast heads, streaming toward the bow.
  for (const Mast& m : masts) {
    // Each pennant hangs at its mast head and streams 20 units toward +x, the bow.
    const double y = -22 - m.height;
    cairo_move_to(cr, m.x, y);
    cairo_curve_to(cr, m.x + 8, y - 3, m.x + 12, y + 3, m.x + 20, y + 1);
    cairo_line_to(cr, m.x, y + 5);
    cairo_close_path(cr);
    c.setColor(s.flag);
    cairo_fill(cr);
  }

  // The hull, clipped at the waterline.
  cairo_save(cr);
  // The clip ends at y 2, so the keel, which reaches y 8, is cut off just under the waterline and
  // the hull seems to sit in the water.
  cairo_rectangle(cr, -120, -200, 260, 202);
  cairo_clip(cr);
  // The outline runs along a raised stern deck at -36, a low waist at -24 and a forecastle near
  // -28 to -30. It then curves down the bow to the keel at y 8 and back up the stern.
  cairo_move_to(cr, -76, -36);
  cairo_line_to(cr, -46, -36);
  cairo_line_to(cr, -43, -24);
  cairo_line_to(cr, 46, -24);
  cairo_line_to(cr, 52, -28);
  cairo_line_to(cr, 76, -30);
  cairo_curve_to(cr, 72, -12, 64, 2, 50, 8);
  cairo_line_to(cr, -52, 8);
  cairo_curve_to(cr, -64, 6, -72, -10, -76, -36);
  cairo_close_path(cr);
  // The gradient spans exactly the deck top at -36 to the keel at 8, lighter above.
  cairo_pattern_t* hull = cairo_pattern_create_linear(0, -36, 0, 8);
  cairo_pattern_add_color_stop_rgb(hull, 0, hullTop.r, hullTop.g, hullTop.b);
  cairo_pattern_add_color_stop_rgb(hull, 1, hullBottom.r, hullBottom.g, hullBottom.b);
  cairo_set_source(cr, hull);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(hull);
  cairo_set_line_width(cr, 1.2);
  c.setColor(kWoodDark.darker(0.5), 0.8);
  cairo_stroke(cr);
  // A gold wale along the side, gun ports beneath it, the stern windows.
  cairo_move_to(cr, -72, -20);
  cairo_curve_to(cr, -20, -17, 30, -17, 72, -21);
  c.setColor(kGold);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // Ports sit every 13 units from -50 to 54, nine in all, centred near y -12. gunPort uses the
  // same -50 + 13n spacing with n clamped to 0..8, so a flash placed there lands on a painted
  // port.
  for (double gx = -50; gx <= 56; gx += 13) {
    cairo_rectangle(cr, gx - 2.5, -14, 5, 4.5);
    c.setColor(kWoodDark.darker(0.6));
    cairo_fill(cr);
  }
  // Three stern windows, gold when the ship shows lanterns, beside the glow drawShip adds near x
  // -70.
  for (int w = 0; w < 3; ++w) {
    cairo_rectangle(cr, -72 + w * 8, -33, 5, 5);
    c.setColor(s.lanterns ? kGoldLight : kWoodDark.darker(0.4));
    cairo_fill(cr);
  }
  // Light from the upper left: a highlight on the upper planks.
  cairo_move_to(cr, -70, -33);
  cairo_line_to(cr, -46, -33);
  cairo_move_to(cr, -40, -22);
  cairo_line_to(cr, 48, -22);
  c.setColor(kWoodLight.lighter(0.3), 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Restoring drops the waterline clip before anything else is drawn.
  cairo_restore(cr);
  (void)d;
}

}  // namespace

// s.x and s.waterY give the waterline point that is the origin of drawShipBody's coordinates, and
// s.scale turns its units into pixels.
void drawShip(Canvas& c, const Daylight& d, const Ship& s) {
  cairo_t* cr = c.cr();
  const double sx = s.scale * (s.facingLeft ? -1 : 1);
  // The reflection is drawn straight on the screen, ignoring heel. It is six strokes, each 4 *
  // scale lower and 7 * scale shorter a side than the last, fading from 0.35 to about 0.06 alpha.
  // At scale 1 the first lies 3 below the waterline with half-length 64, the last 23 below with
  // 29. More haze pulls the colour toward the near sea.
  if (s.reflection) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
      const double y = s.waterY + (3 + i * 4) * s.scale;
      const double half = (64 - i * 7) * s.scale;
      cairo_move_to(cr, s.x - half, y);
      cairo_line_to(cr, s.x + half, y);
      c.setColor(mix(kWoodDark, d.seaNear, 0.4 + s.haze * 0.5), 0.35 * (1 - i / 6.0));
      cairo_set_line_width(cr, 1.6 * s.scale + 0.6);
      cairo_stroke(cr);
    }
  }
  pushDim(c);
  cairo_save(cr);
  // The transforms apply as translate, then rotate, then scale. Heel therefore turns the same
  // screen way whichever way the ship faces. The scale also thins the line widths set inside
  // drawShipBody.
  cairo_translate(cr, s.x, s.waterY);
  cairo_rotate(cr, s.heel);
  cairo_scale(cr, sx, s.scale);
  drawShipBody(c, d, s, s.facingLeft ? -1 : 1);
  cairo_restore(cr);
  if (s.haze > 0) {
    // ATOP lays the haze colour only where the target already has paint, keeping that paint's
    // alpha. Its strength is haze clamped to 0..1.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    c.setColor(d.haze, std::clamp(s.haze, 0.0, 1.0));
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  popDim(c, d);
  // The glow sits beside the stern windows at local x -70. Multiplying by sx keeps it at the stern
  // when the ship is mirrored.
  if (s.lanterns) softGlow(c, s.x - 70 * sx, s.waterY - 30 * s.scale, 26 * s.scale, kGoldLight, 0.6, true);
  // A line of foam where the hull meets the water.
  cairo_move_to(cr, s.x - 56 * s.scale, s.waterY + 1);
  cairo_line_to(cr, s.x + 56 * s.scale, s.waterY + 1);
  c.setColor(d.waveLight, 0.5 * (1 - s.haze));
  cairo_set_line_width(cr, 1.2 * s.scale + 0.4);
  cairo_stroke(cr);
}

void drawGull(Canvas& c, double x, double y, double span, double flap, const Rgb& colour) {
  cairo_t* cr = c.cr();
  // Wing lift grows with span and flap: span 20 at flap 1 raises the wing curves by 4.
  const double h = span * 0.2 * flap;
  // Below a span of 30 the gull is two strokes, never thinner than 1.
  if (span < 30) {
    // Far off: two curved strokes are all the eye reads.
    cairo_move_to(cr, x - span / 2, y - h * 0.3);
    cairo_curve_to(cr, x - span * 0.32, y - h - span * 0.12, x - span * 0.1, y - h * 0.6, x, y);
    cairo_curve_to(cr, x + span * 0.1, y - h * 0.6, x + span * 0.32, y - h - span * 0.12, x + span / 2, y - h * 0.3);
    c.setColor(colour);
    cairo_set_line_width(cr, std::max(1.0, span * 0.075));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return;
  }
  // Close by: tapered wings with dark tips, a body and a yellow beak.
  const Rgb shade = mix(colour, kSky.darker(0.3), 0.35), tip = kBlackSuit;
  // side -1 and then 1 draw the two wings as mirror images about x.
  for (int side = -1; side <= 1; side += 2) {
    const double tx = x + side * span / 2, ty = y - h * 0.4;
    cairo_move_to(cr, x + side * span * 0.04, y - span * 0.03);
    cairo_curve_to(cr, x + side * span * 0.18, y - h - span * 0.1, x + side * span * 0.34, y - h - span * 0.1, tx, ty);
    cairo_curve_to(cr, x + side * span * 0.33, y - h * 0.7 - span * 0.02, x + side * span * 0.17, y - h * 0.5 + span * 0.03,
                   x + side * span * 0.05, y + span * 0.04);
    cairo_close_path(cr);
    // The gradient runs from the body out to this wing's tip, leftward for the left wing. It
    // shades from colour to shade by 60% and to black from 80%.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, tx, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, shade.r, shade.g, shade.b);
    cairo_pattern_add_color_stop_rgb(p, 0.8, tip.r, tip.g, tip.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // The body is a unit circle under a 0.16 by 0.05 span scale. cairo keeps the path across
  // restore, so the ellipse keeps its shape while the fill uses the unscaled line state.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, span * 0.16, span * 0.05);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  c.setColor(colour);
  cairo_fill(cr);
  // The head and beak sit on the +x side, so every gull faces right.
  cairo_arc(cr, x + span * 0.15, y - span * 0.01, span * 0.045, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, x + span * 0.19, y - span * 0.02);
  cairo_line_to(cr, x + span * 0.25, y);
  cairo_line_to(cr, x + span * 0.185, y + span * 0.012);
  cairo_close_path(cr);
  c.setColor(kGold);
  cairo_fill(cr);
}

void drawGulls(Canvas& c, double x0, double y0, double x1, double y1, int count, uint32_t seed, const Rgb& colour) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    double x = 0, y = 0;
    // Birds keep to the edges, away from the cards.
    for (int tries = 0; tries < 24; ++tries) {
      x = rng.uniform(x0, x1);
      y = rng.uniform(y0, y1);
      if (edgeInterest(c, x, y) > 0.55) break;
    }
    // Span scales with edgeInterest at the chosen spot: a base of 20 becomes 12 at interest 0 and
    // 24 at interest 1. Everything comes from seed, so a seed repeats the same flock.
    const double span = rng.uniform(9, 24) * (0.6 + 0.6 * edgeInterest(c, x, y));
    drawGull(c, x, y, span, rng.uniform(0.4, 1.4), colour);
  }
}

void drawSmoke(Canvas& c, double cx, double cy, double radius, const Rgb& colour, double opacity, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  struct Puff {
    double x, y, r;
  };
  std::vector<Puff> puffs;
  for (int i = 0; i < 7; ++i) {
    // The square root spreads puff centres evenly over a disc of 0.55 * radius, which is then
    // stretched 1.3 wide and 0.7 tall into a flattened billow. Each puff's own radius is 0.38 to
    // 0.6 of radius.
    const double a = rng.uniform(0, 2 * kPi), dist = radius * std::sqrt(rng.uniform(0, 1)) * 0.55;
    puffs.push_back({cx + std::cos(a) * dist * 1.3, cy + std::sin(a) * dist * 0.7, radius * rng.uniform(0.38, 0.6)});
  }
  // The billow's shape as a soft mask: each puff solid in its middle and
  // fading at its rim, so the puffs melt into one another.
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  for (const Puff& p : puffs) {
    cairo_pattern_t* soft = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, p.r);
    cairo_pattern_add_color_stop_rgba(soft, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(soft, 0.6, 0, 0, 0, 0.9);
    cairo_pattern_add_color_stop_rgba(soft, 1, 0, 0, 0, 0);
    cairo_set_source(cr, soft);
    cairo_arc(cr, p.x, p.y, p.r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(soft);
  }
  // cairo_pop_group returns a new pattern owned here. It is destroyed once the mask has been used.
  cairo_pattern_t* mask = cairo_pop_group(cr);
  // Lit on its upper left, in shade on its lower right.
  cairo_pattern_t* light = cairo_pattern_create_linear(cx - radius, cy - radius * 0.8, cx + radius, cy + radius * 0.6);
  const Rgb lit = colour.lighter(0.3), shade = colour.darker(0.2);
  cairo_pattern_add_color_stop_rgba(light, 0, lit.r, lit.g, lit.b, opacity);
  cairo_pattern_add_color_stop_rgba(light, 0.5, colour.r, colour.g, colour.b, opacity);
  cairo_pattern_add_color_stop_rgba(light, 1, shade.r, shade.g, shade.b, opacity);
  cairo_set_source(cr, light);
  cairo_mask(cr, mask);
  cairo_pattern_destroy(light);
  cairo_pattern_destroy(mask);
}

void drawSmokePlume(Canvas& c, double x, double y, double dx, double dy, double radius, const Rgb& colour,
                    double opacity, uint32_t seed) {
  Rng rng(seed);
  const int n = 6;
  // Thick and dark at the source, spreading and thinning as it drifts.
  for (int i = n - 1; i >= 0; --i) {
    const double t = static_cast<double>(i) / (n - 1);
    // Adding seed to the sine's phase gives each plume its own sway, repeated for the same seed.
    const double wobble = std::sin(t * 5 + seed) * radius * 0.3;
    // Each puff takes its own seed from rng, so neighbouring billows differ in shape.
    drawSmoke(c, x + dx * t + wobble, y + dy * t, radius * (0.45 + 0.9 * t), colour.lighter(0.25 * t),
              opacity * (1 - 0.55 * t), rng.next());
  }
}

void drawCannonFlash(Canvas& c, double x, double y, double size, bool towardLeft) {
  cairo_t* cr = c.cr();
  const double dir = towardLeft ? -1 : 1;
  // The glow goes down first, beneath the flame.
  softGlow(c, x, y, size * 2.5, kGold, 0.5, true);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Mirroring x makes +x the line of fire in both directions.
  cairo_scale(cr, dir, 1);
  // A burst of flame out of the muzzle: long in the line of fire, short spikes around.
  const int spikes = 9;
  // Eighteen vertices step pi / 9 from straight up, alternating spike tips (even i) with notches
  // at 0.3 * size (odd i). Tips facing +x reach size * (0.6 + 1.1 cos²a): at size 10 the tip at
  // -10° reaches about 16.7 and the rear tips 6. Heights are squashed to 0.8.
  for (int i = 0; i < spikes * 2; ++i) {
    const double a = -kPi / 2 + i * kPi / spikes;
    const double forward = std::max(0.0, std::cos(a));
    const double r = i % 2 == 0 ? size * (0.6 + 1.1 * forward * forward) : size * 0.3;
    const double px = std::cos(a) * r, py = std::sin(a) * r * 0.8;
    if (i == 0) cairo_move_to(cr, px, py);
    else cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  // The gradient's edge at 1.7 * size lies just past the longest tip, so forward spikes run nearly
  // the full range from near-white to kDanger.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, size * 1.7);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.92);
  cairo_pattern_add_color_stop_rgb(p, 0.3, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.7, kGold.r, kGold.g, kGold.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kDanger.r, kDanger.g, kDanger.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void drawRowboat(Canvas& c, const Daylight& d, double x, double waterY, double scale, bool facingLeft) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, waterY);
  cairo_scale(cr, scale * (facingLeft ? -1 : 1), scale);
  // Reflection, then the hull and its inner shadow, then the oars.
  cairo_rectangle(cr, -40, 2, 80, 5);
  c.setColor(d.seaNear.darker(0.3), 0.3);
  cairo_fill(cr);
  cairo_move_to(cr, -46, -14);
  cairo_curve_to(cr, -20, -10, 20, -10, 48, -18);
  cairo_curve_to(cr, 40, -2, 30, 4, 10, 5);
  cairo_line_to(cr, -34, 5);
  cairo_curve_to(cr, -42, 2, -45, -6, -46, -14);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -18, 0, 5);
  cairo_pattern_add_color_stop_rgb(p, 0, kWoodLight.r, kWoodLight.g, kWoodLight.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kWoodDark.r, kWoodDark.g, kWoodDark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  c.setColor(kWoodDark.darker(0.4));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Plank lines at py -9, -4.5 and 0; the next step, 4.5, ends the loop.
  for (double py = -9; py < 3; py += 4.5) {
    cairo_move_to(cr, -42, py);
    cairo_curve_to(cr, -15, py + 2, 20, py + 2, 42, py - 3);
    c.setColor(kWoodDark, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // A lighter stroke along the gunwale edge of the hull outline.
  cairo_move_to(cr, -44, -14);
  cairo_curve_to(cr, -20, -11, 20, -11, 46, -18);
  c.setColor(kWoodLight.lighter(0.35));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // One oar from the gunwale at (-12, -14) down past the waterline to (26, 8).
  cairo_move_to(cr, -12, -14);
  cairo_line_to(cr, 26, 8);
  c.setColor(kWood);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawRigging(Canvas& c, const Daylight& d, bool leftEdge, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const double w = c.width(), h = c.height();
  cairo_save(cr);
  // For the right edge the whole drawing is mirrored about the canvas centre. Everything below is
  // then laid out as for the left edge, with x measured inward from the edge.
  if (!leftEdge) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double lightSign = leftEdge ? 1 : -1;
  const Rgb cloth = mix(kCardFace, kSand, 0.35), clothShade = mix(kParchmentDark, kWoodLight, 0.3);
  // A sail's lower corner hanging in from the top.
  cairo_move_to(cr, -10, -10);
  cairo_line_to(cr, 250, -10);
  cairo_curve_to(cr, 215, 40, 170, 90, 120, 120);
  cairo_curve_to(cr, 80, 140, 30, 150, -10, 150);
  cairo_close_path(cr);
  // The sail gradient ends at x 240 for the left edge and -80 for the right, inside the mirrored
  // frame.
  cairo_pattern_t* sail = cairo_pattern_create_linear(0, 0, 160 * lightSign + 80, 150);
  cairo_pattern_add_color_stop_rgb(sail, 0, cloth.r, cloth.g, cloth.b);
  cairo_pattern_add_color_stop_rgb(sail, 1, clothShade.r, clothShade.g, clothShade.b);
  cairo_set_source(cr, sail);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sail);
  c.setColor(clothShade.darker(0.35), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Seams at x 40, 95, 150 and 205, each curving down to a foot that rises by a quarter of its x
  // beyond 40.
  for (double sx = 40; sx < 240; sx += 55) {
    cairo_move_to(cr, sx, -10);
    cairo_curve_to(cr, sx - 5, 40, sx - 20, 80, sx - 40, 130 - (sx - 40) * 0.25);
    c.setColor(clothShade.darker(0.2), 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The mast along the edge.
  cairo_rectangle(cr, -8, -10, 44, h + 20);
  cairo_pattern_t* mast = cairo_pattern_create_linear(-8, 0, 36, 0);
  const Rgb ml = kWoodLight.lighter(0.1), md = kWoodDark.darker(0.3);
  cairo_pattern_add_color_stop_rgb(mast, leftEdge ? 0 : 1, md.r, md.g, md.b);
  cairo_pattern_add_color_stop_rgb(mast, 0.45, ml.r, ml.g, ml.b);
  cairo_pattern_add_color_stop_rgb(mast, leftEdge ? 1 : 0, md.r, md.g, md.b);
  cairo_set_source(cr, mast);
  cairo_fill(cr);
  cairo_pattern_destroy(mast);
  // Dark bands every 260 from y 210 down to the canvas bottom.
  for (double by = 210; by < h; by += 260) {
    cairo_rectangle(cr, -8, by, 44, 10);
    c.setColor(kInk, 0.85);
    cairo_fill(cr);
  }
  // Shrouds from the mast head down to the rail, with ratlines across.
  const double railY = h - 70;
  std::vector<std::pair<Point, Point>> shrouds;
  // Four shrouds fan from near the mast head (x 30 to 42, y 40 to 58) out to the rail at x 90,
  // 142, 194 and 246.
  for (int i = 0; i < 4; ++i) {
    const Point top{30 + i * 4.0, 40.0 + i * 6};
    const Point bottom{90 + i * 52.0, railY};
    shrouds.push_back({top, bottom});
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Ratlines cross between neighbouring shrouds at fractions 0.3, 0.355 and so on below 0.97 of
  // the way down. Each sags 3 at its control points, and all share one path stroked once below.
  for (double t = 0.3; t < 0.97; t += 0.055) {
    for (size_t i = 0; i + 1 < shrouds.size(); ++i) {
      const auto at = [t](const std::pair<Point, Point>& s) {
        return Point{s.first.x + (s.second.x - s.first.x) * t, s.first.y + (s.second.y - s.first.y) * t};
      };
      const Point a = at(shrouds[i]), b = at(shrouds[i + 1]);
      cairo_move_to(cr, a.x, a.y);
      cairo_curve_to(cr, a.x + (b.x - a.x) * 0.3, a.y + 3, a.x + (b.x - a.x) * 0.7, b.y + 3, b.x, b.y);
    }
  }
  c.setColor(mix(kWoodDark, kInk, 0.3), 0.85);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (const auto& s : shrouds) {
    // Each shroud is drawn as a rope, then gets a dead-eye 8 above its foot.
    drawRope(c, s.first.x, s.first.y, s.second.x, s.second.y, 5);
    // Dead-eye at the foot.
    cairo_arc(cr, s.second.x, s.second.y - 8, 6, 0, 2 * kPi);
    c.setColor(kWoodDark);
    cairo_fill(cr);
  }
  // The rail.
  cairo_move_to(cr, -10, railY - 6);
  cairo_line_to(cr, 320, railY + 4);
  cairo_line_to(cr, 320, h + 10);
  cairo_line_to(cr, -10, h + 10);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  fillWood(c, -10, railY - 10, 340, h - railY + 20, kWood, rng.next(), 18);
  cairo_restore(cr);
  // A highlight restroked along the rail's top edge.
  cairo_move_to(cr, -10, railY - 6);
  cairo_line_to(cr, 320, railY + 4);
  c.setColor(kWoodLight.lighter(0.4), 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Undoes the right-edge mirror.
  cairo_restore(cr);
  (void)d;
}

// Returns gun port n on screen by the same steps drawShip applies. Local (-50 + 13n, -12) is
// mirrored and scaled, rotated by heel, then moved to (s.x, s.waterY). With n 0, scale 1, facing
// right and heel 0 the result is (s.x - 50, s.waterY - 12). An n outside 0..8 is clamped to the
// end ports.
Point gunPort(const Ship& s, int n) {
  const double lx = -50 + 13 * std::clamp(n, 0, 8), ly = -12;
  const double sx = s.scale * (s.facingLeft ? -1 : 1);
  const double x = lx * sx, y = ly * s.scale;
  return {s.x + x * std::cos(s.heel) - y * std::sin(s.heel), s.waterY + x * std::sin(s.heel) + y * std::cos(s.heel)};
}

void drawFire(Canvas& c, double x, double baseY, double size, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  softGlow(c, x, baseY - size * 0.4, size * 2.4, kGold, 0.4, true);
  // Three passes from outer to inner: red, gold, then pale gold, at 1.0, 0.75 and 0.45 of the
  // flame height and width.
  const struct {
    double scale;
    Rgb colour;
    double alpha;
  } layers[] = {{1.0, kDanger, 0.85}, {0.75, kGold, 0.9}, {0.45, kGoldLight, 0.95}};
  for (const auto& l : layers) {
    // Re-seeding with the same seed each pass puts the tongues at the same x, so the inner colours
    // nest inside the outer flames.
    Rng tongues(seed);
    for (int i = 0; i < 7; ++i) {
      const double tx = x + tongues.uniform(-0.5, 0.5) * size, h = size * tongues.uniform(0.5, 1.1) * l.scale;
      const double w = size * 0.22 * l.scale, lean = tongues.uniform(-0.2, 0.35) * h;
      cairo_move_to(cr, tx - w, baseY);
      cairo_curve_to(cr, tx - w, baseY - h * 0.5, tx + lean - w * 0.2, baseY - h * 0.8, tx + lean, baseY - h);
      cairo_curve_to(cr, tx + lean * 0.6 + w * 0.3, baseY - h * 0.7, tx + w, baseY - h * 0.4, tx + w, baseY);
      cairo_close_path(cr);
      c.setColor(l.colour, l.alpha);
      cairo_fill(cr);
    }
  }
  // Fourteen sparks from rng, scattered 0.6 to 1.8 size above the base.
  for (int i = 0; i < 14; ++i) {
    cairo_arc(cr, x + rng.uniform(-0.8, 0.8) * size, baseY - rng.uniform(0.6, 1.8) * size, rng.uniform(0.8, 2), 0,
              2 * kPi);
    c.setColor(kGoldLight, rng.uniform(0.5, 1));
    cairo_fill(cr);
  }
}

void drawSplash(Canvas& c, const Daylight& d, double x, double waterY, double height, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const Rgb spray = d.waveLight.lighter(0.5);
  // The column, widest at its foot, then drops thrown out of it.
  cairo_move_to(cr, x - height * 0.22, waterY);
  cairo_curve_to(cr, x - height * 0.12, waterY - height * 0.5, x - height * 0.2, waterY - height * 0.9, x,
                 waterY - height);
  cairo_curve_to(cr, x + height * 0.2, waterY - height * 0.9, x + height * 0.12, waterY - height * 0.5,
                 x + height * 0.22, waterY);
  cairo_close_path(cr);
  // More opaque at the foot, thinner toward the top.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, waterY - height, 0, waterY);
  cairo_pattern_add_color_stop_rgba(p, 0, spray.r, spray.g, spray.b, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, spray.r, spray.g, spray.b, 0.8);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 26; ++i) {
    // Angles from -0.9 pi to -0.1 pi all have a negative sine, so every drop rises above the
    // water. The horizontal spread is halved, and a drop's radius is 1 to 2.5 at height 60,
    // scaling with height.
    const double a = rng.uniform(-kPi * 0.9, -kPi * 0.1), r = rng.uniform(0.3, 0.9) * height;
    cairo_arc(cr, x + std::cos(a) * r * 0.5, waterY + std::sin(a) * r, rng.uniform(1, 2.5) * height / 60, 0, 2 * kPi);
    c.setColor(spray, rng.uniform(0.4, 0.9));
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, x, waterY);
  // A foam ellipse with radii 0.45 and 0.06 of height at the foot. The path survives restore, so
  // the fill keeps the ellipse's shape.
  cairo_scale(cr, height * 0.45, height * 0.06);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  c.setColor(spray, 0.55);
  cairo_fill(cr);
}
