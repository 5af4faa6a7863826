/*
 * Draws the parts of a court figure as Cairo paths on the canvas's context, each built and then
 * filled through shadeFill. shadeFill fills with a gradient from a lighter to a darker shade of
 * the base colour, can outline the shape, and then clears the path, so the next shape starts
 * empty. head draws the ears, face, cheeks, eyes, brows, nose and mouth, and then calls hairOver
 * last so the hairline covers the top of the face. Looks.facing moves each feature sideways by its
 * own small multiple of the head size, which makes the face look turned. Callers draw hairBehind
 * before the torso, and beard and any hat after head.
 */
#include "CardArtFigure.h"

#include <algorithm>
#include <cmath>

#include "Materials.h"

namespace cardart {

namespace {

// Line widths shrink with the figure but never below what still shows.
double thin(double width) { return std::max(0.6, width); }

// Adds a closed ellipse to the current path by drawing a unit circle under a translate and scale.
// cairo_save and cairo_restore do not save the path, so the shape stays where it was drawn once
// the transform is undone. cairo_new_sub_path keeps the arc from being joined by a line to the end
// of an earlier subpath.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Only the long, bob and curls styles add a shape here. kCropped has nothing behind the head and
// leaves the path as it was. Each boxed shadeFill gives the box its gradient runs across, not the
// bounds of the shape.
void fallingHair(Canvas& c, double cx, double cy, double s, const Rgb& colour, Hair hair) {
  cairo_t* cr = c.cr();
  switch (hair) {
    case Hair::kLong:
      // Falling past the shoulders, a little wider than the head.
      cairo_move_to(cr, cx - 0.44 * s, cy - 0.12 * s);
      // The two sides mirror each other about cx. They reach 0.66 s out at their widest and meet
      // the bottom curve at cy + 1.0 s, which puts the hair below the chin at cy + 0.5 s.
      cairo_curve_to(cr, cx - 0.52 * s, cy + 0.35 * s, cx - 0.66 * s, cy + 0.7 * s, cx - 0.6 * s, cy + 1.0 * s);
      cairo_curve_to(cr, cx - 0.3 * s, cy + 1.08 * s, cx + 0.3 * s, cy + 1.08 * s, cx + 0.6 * s, cy + 1.0 * s);
      cairo_curve_to(cr, cx + 0.66 * s, cy + 0.7 * s, cx + 0.52 * s, cy + 0.35 * s, cx + 0.44 * s, cy - 0.12 * s);
      cairo_curve_to(cr, cx + 0.44 * s, cy - 0.72 * s, cx - 0.44 * s, cy - 0.72 * s, cx - 0.44 * s, cy - 0.12 * s);
      cairo_close_path(cr);
      shadeFill(c, colour, cx - 0.6 * s, cy - 0.6 * s, 1.2 * s, 1.6 * s);
      break;
    case Hair::kBob:
      // Cut level with the jaw.
      cairo_move_to(cr, cx - 0.47 * s, cy - 0.1 * s);
      // The bottom is a straight cut at cy + 0.45 s, just above the chin.
      cairo_curve_to(cr, cx - 0.5 * s, cy + 0.2 * s, cx - 0.5 * s, cy + 0.4 * s, cx - 0.42 * s, cy + 0.45 * s);
      cairo_line_to(cr, cx + 0.42 * s, cy + 0.45 * s);
      cairo_curve_to(cr, cx + 0.5 * s, cy + 0.4 * s, cx + 0.5 * s, cy + 0.2 * s, cx + 0.47 * s, cy - 0.1 * s);
      cairo_curve_to(cr, cx + 0.47 * s, cy - 0.7 * s, cx - 0.47 * s, cy - 0.7 * s, cx - 0.47 * s, cy - 0.1 * s);
      cairo_close_path(cr);
      shadeFill(c, colour, cx - 0.5 * s, cy - 0.6 * s, s, 1.05 * s);
      break;
    case Hair::kCurls:
      // Rolled curls over the ears, as on an officer's wig.
      for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) ellipse(cr, cx + side * (0.45 - 0.02 * i) * s, cy + (0.0 + 0.22 * i) * s, 0.15 * s, 0.12 * s);
      shadeFill(c, colour, cx - 0.6 * s, cy - 0.1 * s, 1.2 * s, 0.7 * s, 0.6);
      break;
    case Hair::kCropped:
      break;
  }
}

void hairOver(Canvas& c, double cx, double cy, double s, const Looks& looks, Hair hair) {
  cairo_t* cr = c.cr();
  const double f = looks.facing;
  // The hairline over the brow, parted toward the way the face turns.
  const double brow = hair == Hair::kBob ? -0.2 : -0.26;
  // For the bob the sides come down to cy + 0.2 s, so the hair covers the cheeks. Other styles
  // stop at cy - 0.02 s, near eye level.
  cairo_move_to(cr, cx - 0.43 * s, cy + (hair == Hair::kBob ? 0.2 : -0.02) * s);
  cairo_curve_to(cr, cx - 0.48 * s, cy - 0.45 * s, cx - 0.25 * s, cy - 0.62 * s, cx, cy - 0.6 * s);
  cairo_curve_to(cr, cx + 0.25 * s, cy - 0.62 * s, cx + 0.48 * s, cy - 0.45 * s, cx + 0.43 * s,
                 cy + (hair == Hair::kBob ? 0.2 : -0.02) * s);
  cairo_curve_to(cr, cx + 0.36 * s, cy - 0.1 * s, cx + 0.3 * s, cy + brow * s, cx + (0.1 - 0.2 * f) * s,
                 cy + (brow - 0.06) * s);
  cairo_curve_to(cr, cx - 0.1 * s, cy + (brow - 0.02) * s, cx - 0.34 * s, cy + brow * s, cx - 0.43 * s,
                 cy + (hair == Hair::kBob ? 0.2 : -0.02) * s);
  cairo_close_path(cr);
  shadeFill(c, looks.hair, cx - 0.5 * s, cy - 0.62 * s, s, 0.6 * s, 0.6);
}

}  // namespace

// The gradient runs from (x, y) to (x + 0.6 w, y + h), from base lightened by 0.22 to base
// darkened by 0.22. cairo_fill_preserve keeps the path so the outline can stroke it. The pattern
// can be released as soon as it is the source. The outline leaves the line width and the round
// join set on the context for whatever is drawn next. An outline of 0 or less skips the stroke.
// Either way cairo_new_path clears the path, so callers never need to clear it themselves.
void shadeFill(Canvas& c, const Rgb& base, double x, double y, double w, double h, double outline) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.6, y + h);
  const Rgb hi = base.lighter(0.22), lo = base.darker(0.22);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (outline > 0) {
    c.setColor(base.darker(0.55));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

// Picks looks.hair for the colour; the shape depends only on the hair style.
void hairBehind(Canvas& c, double cx, double cy, double s, const Looks& looks, Hair hair) {
  fallingHair(c, cx, cy, s, looks.hair, hair);
}

// The order of steps is also the stacking order: ears, then face, cheeks, eyes and brows, nose,
// mouth, and last the hairline over the brow. The features move sideways by different fractions of
// the facing. With s = 40 and facing 1, the ears move 1.6 left while the eyes move 2.8, the mouth
// 2.8 and the nose 4 to the right.
void head(Canvas& c, double cx, double cy, double s, const Looks& looks, Hair hair) {
  cairo_t* cr = c.cr();
  const double f = looks.facing;
  // Ears, half hidden by the face.
  if (hair != Hair::kLong && hair != Hair::kBob) {
    // Ears are drawn only for kCropped and kCurls, because long hair and the bob cover them. The
    // face is filled afterwards over their inner halves.
    for (int side = -1; side <= 1; side += 2) ellipse(cr, cx + side * 0.39 * s - f * 0.04 * s, cy + 0.04 * s, 0.08 * s, 0.12 * s);
    shadeFill(c, looks.skin, cx - 0.5 * s, cy - 0.1 * s, s, 0.3 * s, 0.6);
  }
  // The face: a rounded brow narrowing to the chin, turned a little.
  const double chin = cx + f * 0.05 * s;
  cairo_move_to(cr, cx, cy - 0.5 * s);
  cairo_curve_to(cr, cx + 0.24 * s, cy - 0.5 * s, cx + 0.4 * s, cy - 0.36 * s, cx + 0.4 * s, cy - 0.02 * s);
  // The chin is moved by 0.05 s * facing while the brow stays centred, so the face narrows toward
  // the side it turns to.
  cairo_curve_to(cr, cx + 0.4 * s, cy + 0.26 * s, chin + 0.2 * s, cy + 0.5 * s, chin, cy + 0.5 * s);
  cairo_curve_to(cr, chin - 0.2 * s, cy + 0.5 * s, cx - 0.4 * s, cy + 0.26 * s, cx - 0.4 * s, cy - 0.02 * s);
  cairo_curve_to(cr, cx - 0.4 * s, cy - 0.36 * s, cx - 0.24 * s, cy - 0.5 * s, cx, cy - 0.5 * s);
  cairo_close_path(cr);
  shadeFill(c, looks.skin, cx - 0.4 * s, cy - 0.5 * s, 0.8 * s, s, 0.7);
  for (int side = -1; side <= 1; side += 2)
    softGlow(c, cx + side * 0.22 * s + f * 0.05 * s, cy + 0.16 * s, 0.13 * s, palette::kRedSuit, 0.22);
  // Brows and eyes.
  const double eyeY = cy - 0.02 * s;
  for (int side = -1; side <= 1; side += 2) {
    const double ex = cx + f * 0.07 * s + side * 0.16 * s;
    cairo_move_to(cr, ex - 0.08 * s, eyeY - 0.1 * s);
    cairo_curve_to(cr, ex - 0.03 * s, eyeY - 0.15 * s, ex + 0.03 * s, eyeY - 0.15 * s, ex + 0.08 * s, eyeY - 0.11 * s);
    strokeLine(c, 0.045 * s, looks.hair.darker(0.35));
    // The eye radii have floors, 0.55 wide and 0.65 tall, so the eyes still show on a small head.
    // At s = 10, 0.05 s is 0.5 and the floor of 0.55 is used instead.
    ellipse(cr, ex, eyeY, std::max(0.55, 0.05 * s), std::max(0.65, 0.065 * s));
    c.setColor(palette::kInk);
    cairo_fill(cr);
  }
  // The nose, its tip toward the way the face turns, and the mouth.
  const double nx = cx + f * 0.1 * s;
  // The nose is a single stroke rather than a filled shape. Its width passes through thin, and it
  // gets a round cap of its own.
  cairo_move_to(cr, nx, cy + 0.0 * s);
  cairo_curve_to(cr, nx + f * 0.03 * s + 0.04 * s, cy + 0.1 * s, nx + 0.05 * s, cy + 0.16 * s, nx - 0.03 * s,
                 cy + 0.17 * s);
  c.setColor(looks.skin.darker(0.35));
  cairo_set_line_width(cr, thin(0.04 * s));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  const double mx = cx + f * 0.07 * s, my = cy + 0.29 * s;
  cairo_move_to(cr, mx - 0.1 * s, my - 0.01 * s);
  cairo_curve_to(cr, mx - 0.04 * s, my + 0.04 * s, mx + 0.04 * s, my + 0.04 * s, mx + 0.1 * s, my - 0.01 * s);
  strokeLine(c, 0.055 * s, mix(looks.skin, palette::kRedSuit, 0.65));
  hairOver(c, cx, cy, s, looks, hair);
}

// The beard reaches down to low = cy + (0.55 + 0.5 * length) s. Length 0 stops just under the chin
// at cy + 0.55 s, and length 1 reaches cy + 1.05 s. The outer edge runs down one cheek to low and
// up the other. The path then comes back along an inner curve through cy + 0.42 s, so the mouth at
// cy + 0.29 s stays above the filled part.
void beard(Canvas& c, double cx, double cy, double s, const Looks& looks, double length) {
  cairo_t* cr = c.cr();
  const double chin = cx + looks.facing * 0.05 * s, low = cy + (0.55 + 0.5 * length) * s;
  cairo_move_to(cr, cx - 0.41 * s, cy - 0.02 * s);
  cairo_curve_to(cr, cx - 0.42 * s, cy + 0.3 * s, cx - 0.34 * s, low - 0.2 * s, chin, low);
  cairo_curve_to(cr, cx + 0.34 * s, low - 0.2 * s, cx + 0.42 * s, cy + 0.3 * s, cx + 0.41 * s, cy - 0.02 * s);
  // Round the mouth, so that the beard frames it.
  cairo_curve_to(cr, cx + 0.34 * s, cy + 0.2 * s, chin + 0.2 * s, cy + 0.42 * s, chin, cy + 0.42 * s);
  cairo_curve_to(cr, chin - 0.2 * s, cy + 0.42 * s, cx - 0.34 * s, cy + 0.2 * s, cx - 0.41 * s, cy - 0.02 * s);
  cairo_close_path(cr);
  shadeFill(c, looks.hair, cx - 0.42 * s, cy, 0.84 * s, low - cy, 0.6);
  // The moustache, from under the nose outward.
  const double mx = cx + looks.facing * 0.07 * s;
  // Both halves of the moustache start under the nose and are stroked together in one round-capped
  // stroke at least 0.6 wide.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, mx, cy + 0.2 * s);
    cairo_curve_to(cr, mx + side * 0.1 * s, cy + 0.17 * s, mx + side * 0.2 * s, cy + 0.22 * s, mx + side * 0.24 * s,
                   cy + 0.32 * s);
  }
  c.setColor(looks.hair.darker(0.12));
  cairo_set_line_width(cr, thin(0.09 * s));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// w is half the shoulder width. The neck opening is ±0.3 w wide, the shoulders reach ±w at top +
// 0.5 w, and the hem is ±0.84 w wide at bottom. The last curve dips to top + 0.25 w as a neckline.
// For width 40 the shoulders are at top + 10 and the hem spans ±16.8.
void torsoPath(Canvas& c, double cx, double top, double bottom, double width) {
  cairo_t* cr = c.cr();
  const double w = width / 2;
  cairo_move_to(cr, cx - w * 0.3, top);
  cairo_curve_to(cr, cx - w * 0.8, top + w * 0.02, cx - w, top + w * 0.15, cx - w, top + w * 0.5);
  // Narrowing a little toward the waist.
  cairo_curve_to(cr, cx - w, top + w * 1.2, cx - w * 0.84, bottom - w * 0.4, cx - w * 0.84, bottom);
  cairo_line_to(cr, cx + w * 0.84, bottom);
  cairo_curve_to(cr, cx + w * 0.84, bottom - w * 0.4, cx + w, top + w * 1.2, cx + w, top + w * 0.5);
  cairo_curve_to(cr, cx + w, top + w * 0.15, cx + w * 0.8, top + w * 0.02, cx + w * 0.3, top);
  cairo_curve_to(cr, cx + w * 0.2, top + w * 0.25, cx - w * 0.2, top + w * 0.25, cx - w * 0.3, top);
  cairo_close_path(cr);
}

void torso(Canvas& c, double cx, double top, double bottom, double width, const Rgb& cloth, const Rgb& skin) {
  const double w = width / 2;
  // The neck starts 0.3 w above top and ends 0.2 w below it. It is filled first, so the torso
  // covers its lower end.
  cairo_rectangle(c.cr(), cx - w * 0.22, top - w * 0.3, w * 0.44, w * 0.5);
  shadeFill(c, skin, cx - w * 0.22, top - w * 0.3, w * 0.44, w * 0.5, 0.6);
  torsoPath(c, cx, top, bottom, width);
  shadeFill(c, cloth, cx - w, top, 2 * w, bottom - top);
}

// The cap and join are not set here; the stroke uses whatever the context last had. The stroke
// clears the path.
void strokeLine(Canvas& c, double width, const Rgb& colour, double alpha) {
  c.setColor(colour, alpha);
  cairo_set_line_width(c.cr(), thin(width));
  cairo_stroke(c.cr());
}

// The first point starts a new subpath and the others are joined by straight lines. Each point is
// scaled in the current user space, so a caller's translate or rotate also applies to it.
void polygonPath(Canvas& c, std::initializer_list<Point> points, double scale) {
  bool first = true;
  for (const Point& p : points) {
    if (first) cairo_move_to(c.cr(), p.x * scale, p.y * scale);
    else cairo_line_to(c.cr(), p.x * scale, p.y * scale);
    first = false;
  }
  cairo_close_path(c.cr());
}

void arm(Canvas& c, Point shoulder, Point elbow, Point grip, double width, const Rgb& sleeve, const Rgb& cuff,
         const Rgb& skin) {
  cairo_t* cr = c.cr();
  // The sleeve stops short of the hand's centre, where a held thing is gripped.
  const double len = std::max(std::hypot(grip.x - elbow.x, grip.y - elbow.y), 1e-6);
  const double ux = (grip.x - elbow.x) / len, uy = (grip.y - elbow.y) / len;
  const Point wrist = {grip.x - ux * width * 0.45, grip.y - uy * width * 0.45};
  auto limb = [&](double w, const Rgb& colour, double alpha) {
    cairo_move_to(cr, shoulder.x, shoulder.y);
    cairo_line_to(cr, elbow.x, elbow.y);
    cairo_line_to(cr, wrist.x, wrist.y);
    c.setColor(colour, alpha);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  };
  // The same shoulder-elbow-wrist line is stroked three times. A dark stroke 1.2 wider than the
  // sleeve makes its outline, then the sleeve itself, then a narrow highlight.
  limb(width + 1.2, sleeve.darker(0.55), 1);
  limb(width, sleeve, 1);
  // Light along the sleeve's upper side: the same limb, narrower, nudged up-left.
  cairo_save(cr);
  // Only the transform moves, by 0.18 width up and to the left, so the highlight keeps its width.
  cairo_translate(cr, -width * 0.18, -width * 0.18);
  limb(width * 0.35, sleeve.lighter(0.3), 0.55);
  cairo_restore(cr);
  // The cuff runs back 0.4 width from the wrist with butt caps, so its ends are square. At 1.15
  // width it is a little wider than the sleeve. The hand is drawn last, over the cuff.
  cairo_move_to(cr, wrist.x - ux * width * 0.4, wrist.y - uy * width * 0.4);
  cairo_line_to(cr, wrist.x, wrist.y);
  c.setColor(cuff);
  cairo_set_line_width(cr, width * 1.15);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
  hand(c, grip.x, grip.y, width * 1.05, skin);
}

void hand(Canvas& c, double x, double y, double size, const Rgb& skin) {
  // The radii are 0.5 and 0.45 of size, so the hand is size wide and a little less tall.
  ellipse(c.cr(), x, y, size * 0.5, size * 0.45);
  shadeFill(c, skin, x - size / 2, y - size / 2, size, size, 0.6);
}

// Each skin tone is a fixed blend of palette colours, worked out again on each call.
Rgb fairSkin() { return mix(palette::kSand, palette::kRedSuit, 0.14); }
Rgb tannedSkin() { return mix(mix(palette::kParchment, palette::kWood, 0.35), palette::kRedSuit, 0.08); }
Rgb darkSkin() { return mix(palette::kWood, palette::kWoodDark, 0.4); }

}  // namespace cardart
