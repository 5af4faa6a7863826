// The standard faces in their two sets (a classic one and a sea-faring one),
// the sets' previews, and the faces that stand alone: the fixed card, the
// hammer and the dice card.
#include <cmath>

#include "CardArt.h"
#include "CardArtCourt.h"
#include "Generator.h"
#include "Materials.h"

using namespace cardart;

// Draws the marks of a card whose rank index runs 0 to 12. Index 0 gets a gold ring and one large
// suit symbol, indices 10 and up get the court picture, and every other index gets rankIndex + 1
// pips (index 6 gives 7 pips). The corner index is drawn last in every case, so it lies over the
// picture. The magic sheet calls this over its own ground, so nothing here paints a body.
void cardart::classicMarks(Canvas& c, double ox, double oy, int suit, int rankIndex) {
  const Rgb ink = suitColour(suit);
  if (rankIndex == 0) {
    cairo_arc(c.cr(), ox + 47, oy + 67, 31, 0, 2 * kPi);
    c.setColor(palette::kGold, 0.55);
    cairo_set_line_width(c.cr(), 1.5);
    cairo_stroke(c.cr());
    suitSymbol(c, suit, ox + 47, oy + 67, 60, ink);
  } else if (rankIndex >= 10) {
    courtPicture(c, ox, oy, kClassic, suit, rankIndex);
  } else {
    pips(c, ox, oy, rankIndex + 1, suit, 19, ink);
  }
  cornerIndex(c, ox, oy, rankName(rankIndex), suit, ink);
}

namespace {

// The body must be painted before the marks, which are drawn over it.
void classicFace(Canvas& c, double ox, double oy, int suit, int rankIndex) {
  plainBody(c, ox, oy, palette::kCardFace);
  classicMarks(c, ox, oy, suit, rankIndex);
}

// Builds the sea-faring body in layers: a diagonal sand gradient from the card's top-left to
// bottom-right, then speckle clipped to the body, then the chart-style lines and the outer edge
// stroked on top.
void seaBody(Canvas& c, double ox, double oy, uint32_t seed) {
  cairo_t* cr = c.cr();
  bodyPath(c, ox, oy);
  const CardSize card = cardSize();
  cairo_pattern_t* p = cairo_pattern_create_linear(ox, oy, ox + card.w, oy + card.h);
  const Rgb a = palette::kSand.lighter(0.6), b = palette::kSand.lighter(0.15);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The cairo_restore after the speckle is matched to this clip, so the lines below are not
  // clipped.
  clipToBody(c, ox, oy);
  speckle(c, ox, oy, card.w, card.h, palette::kParchmentDark, 0.25, 60, seed);
  cairo_restore(cr);
  // A navy double line inside the edge, like a chart's border.
  bodyPath(c, ox, oy, 3.5);
  c.setColor(palette::kDeepSea2, 0.75);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  bodyPath(c, ox, oy, 5.5);
  c.setColor(palette::kDeepSea2, 0.35);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  bodyPath(c, ox, oy, 0.5);
  c.setColor(kEdge);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void seaFace(Canvas& c, double ox, double oy, int suit, int rankIndex) {
  const Rgb ink = suitColour(suit);
  // Each card gets its own speckle seed. Because rankIndex stays below 31, suit * 31 + rankIndex +
  // 7 never repeats within the set; for example suit 2 with rank 5 gives 62 + 5 + 7 = 74.
  seaBody(c, ox, oy, static_cast<uint32_t>(suit * 31 + rankIndex + 7));
  if (rankIndex == 0) {
    compassRose(c, ox + 47, oy + 67, 40, palette::kParchment, palette::kParchmentDark);
    suitSymbol(c, suit, ox + 47, oy + 67, 48, ink);
  } else if (rankIndex >= 10) {
    courtPicture(c, ox, oy, kSeaFaring, suit, rankIndex);
  } else {
    // A faint chart rose behind the pips.
    cairo_push_group(c.cr());
    compassRose(c, ox + 47, oy + 67, 36, palette::kParchment, palette::kParchmentDark);
    cairo_pop_group_to_source(c.cr());
    cairo_paint_with_alpha(c.cr(), 0.35);
    pips(c, ox, oy, rankIndex + 1, suit, 18, ink);
  }
  cornerIndex(c, ox, oy, rankName(rankIndex), suit, ink);
}

void drawSet(Canvas& sheet, FaceStyle style) {
  // Card n goes to sheet cell n, with suit n / 13 + 1 (1 to 4) and rank n % 13. For example, n =
  // 37 gives suit 3 and rank 11.
  for (int n = 0; n < 52; ++n) standardFace(sheet, sheetX(sheet, n), sheetY(sheet, n), style, n / 13 + 1, n % 13);
}

// Three faces of the set fanned out, to choose the set by.
void preview(Output& out, const std::string& path, const Canvas& sheet) {
  const CardSize card = cardSize();
  Canvas c = out.canvas(path);
  cairo_t* cr = c.cr();
  // These indices follow drawSet's layout: 37 is suit 3 rank 11, 13 is suit 2 rank 0, and 12 is
  // suit 1 rank 12.
  const int shown[3] = {11 + 26, 0 + 13, 12};  // Q of diamonds, A of spades, K of hearts
  const double angles[3] = {-0.2, 0, 0.2};
  for (int i = 0; i < 3; ++i) {
    // Each card's transform is saved and restored, so the three rotations do not add up.
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, 114);
    cairo_rotate(cr, angles[i]);
    cairo_scale(cr, 0.68, 0.68);
    // The pivot is set at (centre, 114), and the card is then shifted so that a point 4 pixels
    // above its foot's centre sits on the pivot. The three cards therefore fan out around a point
    // near their feet.
    cairo_translate(cr, -card.w / 2.0, -card.h + 4);
    softShadow(c, kBodyX, kBodyY, bodyW(), bodyH(), kRadius, 3, 0.25);
    cairo_rectangle(cr, 0, 0, card.w, card.h);
    cairo_clip(cr);
    // The negative sheet offset brings the chosen cell to the origin. The clip above keeps the
    // neighbouring cells from showing.
    cairo_set_source_surface(cr, sheet.surface(), -sheetX(sheet, shown[i]), -sheetY(sheet, shown[i]));
    cairo_paint(cr);
    cairo_restore(cr);
  }
  out.png(path, c);
}

// The fixed card: an Ace that stays where the level puts it, marked with an anchor.
void fixedCard(Canvas& c, double ox, double oy) {
  plainBody(c, ox, oy, palette::kCardFace);
  cairo_t* cr = c.cr();
  const CardSize card = cardSize();
  c.roundedRect(ox + 8, oy + 8, card.w - 16, card.h - 16, 5);
  c.setColor(palette::kSkyPale);
  cairo_fill_preserve(cr);
  strokeGoldEdge(c, 2.0);
  cairo_new_path(cr);
  anchor(c, ox + 47, oy + 70, 64, palette::kDeepSea);
  // Each beginTurn is matched by one cairo_restore, so the rank text is drawn once under each of
  // the two turns.
  for (int turn = 0; turn < 2; ++turn) {
    beginTurn(c, ox, oy, turn);
    rankText(c, "A", 16, 21, 21, palette::kDeepSea);
    cairo_restore(cr);
  }
}

// The hammer card: shown small on the table; freeing it breaks the rocks.
void hammerCard(Canvas& c, double ox, double oy) {
  cairo_t* cr = c.cr();
  bodyPath(c, ox, oy);
  c.setColor(palette::kSand);
  cairo_fill(cr);
  clipToBody(c, ox, oy);
  speckle(c, ox, oy, cardSize().w, cardSize().h, palette::kParchmentDark.darker(0.3), 0.5, 140, 105);
  cairo_restore(cr);
  bodyPath(c, ox, oy, 2);
  strokeGoldEdge(c, 3.0);
  cairo_new_path(cr);
  // Pebbles at the foot of the hammer.
  Rng rng(1050);
  for (int i = 0; i < 9; ++i) {
    const double px = ox + rng.uniform(16, 78), py = oy + rng.uniform(100, 120), r = rng.uniform(3, 6);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, 1.3, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    // The path is kept after the restore, so the 1.3 × 1 scale shapes only the ellipse and does
    // not squash the stroke width.
    cairo_restore(cr);
    c.setColor({0.55 + rng.uniform(-0.05, 0.05), 0.52, 0.48});
    cairo_fill_preserve(cr);
    c.setColor({0.3, 0.28, 0.26});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // The hammer is drawn last, so it lies over the pebbles.
  hammer(c, ox + 47, oy + 62, 86, 0.5);
}

// The dice card: a die on a red field.
void diceCard(Canvas& c, double ox, double oy) {
  cairo_t* cr = c.cr();
  bodyPath(c, ox, oy);
  cairo_pattern_t* p = cairo_pattern_create_radial(ox + 40, oy + 55, 5, ox + 47, oy + 67, 80);
  const Rgb hi = palette::kDanger, lo = palette::kRedSuit.darker(0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  bodyPath(c, ox, oy, 4);
  strokeGoldEdge(c, 2.0);
  cairo_new_path(cr);
  // An upright die seen from above a corner: top, left and right faces.
  const double cx = ox + 47, cy = oy + 70, s = 26;
  // Each face is a parallelogram with corners in order. The shared corner (cx, cy) is the top of
  // the die's near vertical edge, and each face has sides of length s.
  const double top[4][2] = {{cx, cy - s}, {cx + s, cy - s / 2}, {cx, cy}, {cx - s, cy - s / 2}};
  const double left[4][2] = {{cx - s, cy - s / 2}, {cx, cy}, {cx, cy + s}, {cx - s, cy + s / 2}};
  const double right[4][2] = {{cx, cy}, {cx + s, cy - s / 2}, {cx + s, cy + s / 2}, {cx, cy + s}};
  const double (*faces[3])[2] = {top, left, right};
  // The top face is left at the face colour, and the right face is the darkest, so the light falls
  // from the upper left.
  const double shades[3] = {0.0, 0.12, 0.25};
  for (int f = 0; f < 3; ++f) {
    cairo_move_to(cr, faces[f][0][0], faces[f][0][1]);
    for (int k = 1; k < 4; ++k) cairo_line_to(cr, faces[f][k][0], faces[f][k][1]);
    cairo_close_path(cr);
    c.setColor(palette::kCardFace.darker(shades[f]));
    cairo_fill_preserve(cr);
    c.setColor(palette::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  // Pips: one on top, three on the left, five on the right.
  auto pip = [&](const double quad[4][2], double u, double v, double r) {
    // Maps (u, v) into the face: the point starts at corner 0, moves u along edge 0→1 and v along
    // edge 0→3. On the top face, (0.5, 0.5) gives x = cx and y = cy − s/2, which is the face's
    // centre.
    const double x = quad[0][0] + (quad[1][0] - quad[0][0]) * u + (quad[3][0] - quad[0][0]) * v;
    const double y = quad[0][1] + (quad[1][1] - quad[0][1]) * u + (quad[3][1] - quad[0][1]) * v;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Flattening each pip vertically makes it look as if it lies on a face seen at an angle.
    cairo_scale(cr, 1, 0.62);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
  };
  c.setColor(palette::kRedSuit);
  pip(top, 0.5, 0.5, 4.2);
  c.setColor(palette::kInk);
  // Setting u equal to v places the three pips on the face's diagonal from corner 0.
  for (double t : {0.22, 0.5, 0.78}) pip(left, t, t, 3.0);
  for (auto uv : {std::pair{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}})
    pip(right, uv.first, uv.second, 3.0);
  // Small gold stars in the corners.
  for (auto pt : {std::pair{14.0, 16.0}, {80.0, 118.0}}) {
    star(c, ox + pt.first, oy + pt.second, 7, 3, 5);
    fillGold(c, ox + pt.first - 7, oy + pt.second - 7, 14, 14);
    cairo_new_path(cr);
  }
}

// Each set's sheet is drawn before its preview, because the preview copies cells out of that
// finished sheet. The special sheet uses cells 0, 1 and 2.
GeneratorRegistration faces("cards-faces", [](Output& out) {
  const std::pair<FaceStyle, const char*> sets[] = {{kClassic, "classic"}, {kSeaFaring, "sea"}};
  for (const auto& [style, name] : sets) {
    const std::string path = std::string("gfx/cards/sets/") + name + ".png";
    Canvas sheet = cardCanvas(out, path);
    drawSet(sheet, style);
    out.png(path, sheet);
    preview(out, std::string("gfx/cards/sets/") + name + "-preview.png", sheet);
  }
  Canvas special = cardCanvas(out, "gfx/cards/special.png");
  fixedCard(special, sheetX(special, 0), sheetY(special, 0));
  hammerCard(special, sheetX(special, 1), sheetY(special, 1));
  diceCard(special, sheetX(special, 2), sheetY(special, 2));
  out.png("gfx/cards/special.png", special);
});

}  // namespace

void cardart::standardFace(Canvas& c, double ox, double oy, FaceStyle style, int suit, int rankIndex) {
  // Any style other than kSeaFaring falls back to the classic face.
  if (style == kSeaFaring) seaFace(c, ox, oy, suit, rankIndex);
  else classicFace(c, ox, oy, suit, rankIndex);
}
