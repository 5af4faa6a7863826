/*
 * Draws the parts of playing cards: bodies, clip regions, rank and suit text, pip layouts and
 * small emblems. Every card is the size of the card-outline picture in the picture manifest.
 * cardCanvas refuses a sheet whose frames differ from that size, and sheetX and sheetY place card
 * n on a sheet row by row. Drawing functions take a card's top-left (ox, oy) and work in fixed
 * card coordinates from it. beginTurn, clipToBody and clipToOutline each leave a saved Cairo state
 * that the caller must restore, and star leaves its path unfilled.
 */
#include "CardArt.h"

#include <algorithm>
#include <cmath>

#include "Fonts.h"
#include "Materials.h"

namespace cardart {

namespace {

// Indexed by rank 0 to 12 with the ace first; rankName clamps into this range.
const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// The picture whose size is the card's.
constexpr const char* kCardOutline = "gfx/cards/mask.png";

// Sets the face and size and returns the ink extents of the text.
cairo_text_extents_t prepareText(cairo_t* cr, const char* family, const std::string& text, double size) {
  // The weight is always bold, whatever family is asked for.
  selectFont(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  return ext;
}

// Leaves the text's outline as the current path, its ink centred on (cx, cy).
void centredTextPath(cairo_t* cr, const char* family, const std::string& text, double cx, double cy, double size,
                     double squeeze) {
  // The scale follows the translation, so squeezing narrows the text about its own centre. Extents
  // are measured in the squeezed space, which keeps the centring exact. The path survives
  // cairo_restore, since Cairo's path is not part of the saved state.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, squeeze, 1);
  cairo_text_extents_t ext = prepareText(cr, family, text, size);
  cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, -ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
}

}  // namespace

CardSize cardSize() {
  // The size is looked up afresh on every call. A GeneratorError is thrown when the outline
  // picture is absent, so every helper needing the card size fails the same way.
  const ManifestPicture* outline = pictureManifest().find(kCardOutline);
  if (!outline)
    throw GeneratorError(std::string(kCardOutline) + ", whose size is every card's, is not in the picture manifest");
  return {outline->width, outline->height};
}

Canvas cardCanvas(Output& out, const std::string& path) {
  // Throws before any drawing if the sheet's frame size in the manifest differs from the card
  // size, naming both sizes and the outline picture.
  const ManifestPicture& p = out.picture(path);
  const CardSize card = cardSize();
  if (p.frameWidth != card.w || p.frameHeight != card.h)
    throw GeneratorError(path + " has frames of " + sizeText(p.frameWidth, p.frameHeight) +
                         " in the picture manifest, but a card is " + sizeText(card.w, card.h) + " (" +
                         kCardOutline + ")");
  return out.canvas(path);
}

double sheetX(const Canvas& sheet, int n) {
  // Cards fill a sheet left to right, then top to bottom, with as many columns as whole cards fit
  // across. With a card 80 wide on a 720-wide sheet there are 9 columns, and card 10 sits in
  // column 1 of row 1, at x = 80.
  const int columns = sheet.width() / cardSize().w;
  return (n % columns) * cardSize().w;
}

double sheetY(const Canvas& sheet, int n) {
  // Uses the same column count as sheetX, so card 10 in that example is at y = 1 × the card
  // height.
  const int columns = sheet.width() / cardSize().w;
  return (n / columns) * cardSize().h;
}

// Out-of-range indices clamp: −1 gives "A" and 13 gives "K".
const char* rankName(int rankIndex) { return kRanks[std::clamp(rankIndex, 0, 12)]; }

const char* suitGlyph(int suit) {
  // Any suit other than hearts, diamonds or clubs falls through to the spade glyph.
  switch (suit) {
    case kHearts: return "\u2665";
    case kDiamonds: return "\u2666";
    case kClubs: return "\u2663";
    default: return "\u2660";
  }
}

// Hearts and diamonds are red; every other value is black.
Rgb suitColour(int suit) { return suit == kHearts || suit == kDiamonds ? palette::kRedSuit : palette::kBlackSuit; }

void bodyPath(Canvas& c, double ox, double oy, double inset) {
  // inset shrinks the body evenly on all sides. The corner radius shrinks by 0.6 of the inset and
  // never drops below 1, so inset 0.5 takes 0.3 off kRadius.
  c.roundedRect(ox + kBodyX + inset, oy + kBodyY + inset, bodyW() - 2 * inset, bodyH() - 2 * inset,
                std::max(1.0, kRadius - inset * 0.6));
}

void plainBody(Canvas& c, double ox, double oy, const Rgb& face) {
  cairo_t* cr = c.cr();
  bodyPath(c, ox, oy);
  c.setColor(face);
  cairo_fill(cr);
  // A 1-wide stroke on a path inset by 0.5 covers exactly the body's outermost pixel ring, so the
  // edge never spills outside the fill.
  bodyPath(c, ox, oy, 0.5);
  c.setColor(kEdge);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void clipToBody(Canvas& c, double ox, double oy) {
  // Leaves the clip in force inside a saved state; the caller ends it with cairo_restore.
  cairo_save(c.cr());
  bodyPath(c, ox, oy);
  cairo_clip(c.cr());
}

void clipToOutline(Canvas& c, double ox, double oy) {
  // The mask takes a pixel when its centre lies inside the body. A pixel
  // touched by a path kept at least half a diagonal (0.71) inside the body
  // has its centre inside it; the corners are a true offset of the body's.
  constexpr double kInside = 0.75;
  // As with clipToBody, the caller must restore to lift this clip.
  cairo_save(c.cr());
  c.roundedRect(ox + kBodyX + kInside, oy + kBodyY + kInside, bodyW() - 2 * kInside, bodyH() - 2 * kInside,
                kRadius - kInside);
  cairo_clip(c.cr());
}

void rankPath(Canvas& c, const std::string& text, double cx, double cy, double size, double squeeze) {
  // Serif face. A squeeze below 1 narrows the text horizontally about its centre.
  centredTextPath(c.cr(), "DejaVu Serif", text, cx, cy, size, squeeze);
}

void rankText(Canvas& c, const std::string& text, double cx, double cy, double size, const Rgb& colour,
              double squeeze) {
  rankPath(c, text, cx, cy, size, squeeze);
  c.setColor(colour);
  cairo_fill(c.cr());
}

void suitSymbol(Canvas& c, int suit, double cx, double cy, double size, const Rgb& colour) {
  centredTextPath(c.cr(), "DejaVu Sans", suitGlyph(suit), cx, cy, size, 1.0);
  c.setColor(colour);
  cairo_fill(c.cr());
}

void beginTurn(Canvas& c, double ox, double oy, int turn) {
  // Opens a saved state that the caller must restore. Turn 1 turns 180° about the card's centre,
  // mapping card point (x, y) to (w − x, h − y), so the same coordinates draw the opposite corner
  // upside down.
  cairo_t* cr = c.cr();
  cairo_save(cr);
  if (turn) {
    cairo_translate(cr, ox + cardSize().w, oy + cardSize().h);
    cairo_rotate(cr, kPi);
  } else {
    cairo_translate(cr, ox, oy);
  }
}

void cornerIndex(Canvas& c, double ox, double oy, const std::string& rank, int suit, const Rgb& colour) {
  cairo_t* cr = c.cr();
  // Two passes, once upright and once turned, give the top-left and bottom-right indices. A
  // two-character rank such as "10" is squeezed to 0.72 width, and only a suit above 0 gets a
  // symbol under the rank.
  for (int turn = 0; turn < 2; ++turn) {
    beginTurn(c, ox, oy, turn);
    const double squeeze = rank.size() > 1 ? 0.72 : 1.0;
    rankText(c, rank, 13.5, 17, 21, colour, squeeze);
    if (suit > 0) suitSymbol(c, suit, 13.5, 35, 16, colour);
    cairo_restore(cr);
  }
}

void pips(Canvas& c, double ox, double oy, int value, int suit, double size, const Rgb& colour) {
  // Columns left, centre, right; rows as fractions from the top pip row to the bottom one.
  struct Pip {
    int col;
    double row;
  };
  // Indexed by value. Entries 0 and 1 are empty and values outside 2 to 10 return early, so aces
  // and face cards draw no pips here.
  static const std::vector<Pip> layouts[11] = {
      {},
      {},
      {{1, 0}, {1, 1}},
      {{1, 0}, {1, 0.5}, {1, 1}},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {0, 1 / 3.0}, {2, 1 / 3.0}, {1, 0.5}, {0, 2 / 3.0}, {2, 2 / 3.0}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {1, 1 / 6.0}, {0, 1 / 3.0}, {2, 1 / 3.0}, {0, 2 / 3.0}, {2, 2 / 3.0}, {1, 5 / 6.0}, {0, 1}, {2, 1}},
  };
  if (value < 2 || value > 10) return;
  cairo_t* cr = c.cr();
  const double cols[3] = {32, 47, 62};
  // Rows span y 27 to 107 from the card's top. For example, the 7's middle pip at row 0.25 sits at
  // y = 27 + 80 × 0.25 = 47, in column 1 at x 47.
  const double top = 27, bottom = 107;
  for (const Pip& pip : layouts[value]) {
    const double x = ox + cols[pip.col], y = oy + top + (bottom - top) * pip.row;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Pips below the middle are turned upside down; a pip exactly at 0.5 stays upright.
    if (pip.row > 0.5) cairo_rotate(cr, kPi);
    suitSymbol(c, suit, 0, 0, size, colour);
    cairo_restore(cr);
  }
}

void crown(Canvas& c, double cx, double cy, double size, const Rgb& fill, const Rgb& line) {
  cairo_t* cr = c.cr();
  // size is the crown's width and its height is 0.72 of it, centred on (cx, cy). The outline rises
  // to three points, at each side and in the middle, and each point is tipped with a ball. The
  // line join is set to round and left that way on the context.
  const double w = size, h = size * 0.72;
  const double l = cx - w / 2, t = cy - h / 2;
  cairo_move_to(cr, l, t + h);
  cairo_line_to(cr, l, t + h * 0.28);
  cairo_line_to(cr, l + w * 0.25, t + h * 0.62);
  cairo_line_to(cr, cx, t + h * 0.05);
  cairo_line_to(cr, l + w * 0.75, t + h * 0.62);
  cairo_line_to(cr, l + w, t + h * 0.28);
  cairo_line_to(cr, l + w, t + h);
  cairo_close_path(cr);
  c.setColor(fill);
  cairo_fill_preserve(cr);
  c.setColor(line);
  cairo_set_line_width(cr, std::max(1.0, size * 0.05));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The band and its jewels.
  cairo_rectangle(cr, l, t + h * 0.78, w, h * 0.22);
  c.setColor(fill.darker(0.25));
  cairo_fill_preserve(cr);
  c.setColor(line);
  cairo_stroke(cr);
  const double balls[3][2] = {{l, t + h * 0.28}, {cx, t + h * 0.05}, {l + w, t + h * 0.28}};
  for (const auto& b : balls) {
    cairo_arc(cr, b[0], b[1], size * 0.07, 0, 2 * kPi);
    c.setColor(fill.lighter(0.4));
    cairo_fill_preserve(cr);
    c.setColor(line);
    cairo_stroke(cr);
  }
  // Jewels sit at 0.22, 0.50 and 0.78 of the width: sea-coloured in the middle, red at the sides.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, l + w * (0.22 + 0.28 * i), t + h * 0.89, size * 0.055, 0, 2 * kPi);
    c.setColor(i == 1 ? palette::kShallowSea : palette::kRedSuit);
    cairo_fill(cr);
  }
}

void tiara(Canvas& c, double cx, double cy, double size, const Rgb& fill, const Rgb& line) {
  cairo_t* cr = c.cr();
  // Width is size and height 0.62 of it. The body curves up from the lower corners to a peak at
  // the top centre and closes along a shallow curve at the base.
  const double w = size, h = size * 0.62;
  const double l = cx - w / 2, t = cy - h / 2;
  cairo_move_to(cr, l, t + h);
  cairo_curve_to(cr, l + w * 0.1, t + h * 0.5, l + w * 0.3, t + h * 0.35, cx - w * 0.1, t + h * 0.3);
  cairo_line_to(cr, cx, t);
  cairo_line_to(cr, cx + w * 0.1, t + h * 0.3);
  cairo_curve_to(cr, l + w * 0.7, t + h * 0.35, l + w * 0.9, t + h * 0.5, l + w, t + h);
  cairo_curve_to(cr, l + w * 0.7, t + h * 0.78, l + w * 0.3, t + h * 0.78, l, t + h);
  cairo_close_path(cr);
  c.setColor(fill);
  cairo_fill_preserve(cr);
  c.setColor(line);
  cairo_set_line_width(cr, std::max(1.0, size * 0.05));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // A pearl row and a centre jewel.
  for (int i = 0; i < 5; ++i) {
    // Angles from 0.15π to 0.85π in five steps trace an arc from left to right. The middle pearl
    // (a = π/2) sits highest, at t + 0.48h.
    const double a = kPi * (0.15 + 0.175 * i);
    cairo_arc(cr, cx - std::cos(a) * w * 0.36, t + h * 0.82 - std::sin(a) * h * 0.34, size * 0.045, 0, 2 * kPi);
    c.setColor(palette::kCardFace);
    cairo_fill(cr);
  }
  // A red diamond on the centre line, from 0.3h to 0.7h and 0.16·size wide.
  cairo_move_to(cr, cx, t + h * 0.3);
  cairo_line_to(cr, cx + size * 0.08, t + h * 0.5);
  cairo_line_to(cr, cx, t + h * 0.7);
  cairo_line_to(cr, cx - size * 0.08, t + h * 0.5);
  cairo_close_path(cr);
  c.setColor(palette::kRedSuit);
  cairo_fill(cr);
}

void cutlass(Canvas& c, double cx, double cy, double size, double angle) {
  cairo_t* cr = c.cr();
  // Drawn in a frame turned by angle about (cx, cy). In blade units the sword spans about x −49
  // (pommel) to 56 (tip).
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  const double s = size / 100.0;  // drawn on a blade 100 units long, hilt at the left
  // The curved blade, widening toward the tip.
  cairo_move_to(cr, -18 * s, -3 * s);
  cairo_curve_to(cr, 10 * s, -5 * s, 38 * s, -8 * s, 56 * s, -16 * s);
  cairo_curve_to(cr, 52 * s, -6 * s, 44 * s, 4 * s, 30 * s, 6 * s);
  cairo_curve_to(cr, 12 * s, 7 * s, -4 * s, 5 * s, -18 * s, 4 * s);
  cairo_close_path(cr);
  // The steel shades from near-white at the blade's back to dark at its edge.
  cairo_pattern_t* steel = cairo_pattern_create_linear(0, -12 * s, 0, 8 * s);
  cairo_pattern_add_color_stop_rgb(steel, 0, 0.96, 0.97, 1.0);
  cairo_pattern_add_color_stop_rgb(steel, 0.55, 0.72, 0.76, 0.82);
  cairo_pattern_add_color_stop_rgb(steel, 1, 0.45, 0.50, 0.58);
  cairo_set_source(cr, steel);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(steel);
  c.setColor(palette::kDeepSea, 0.9);
  cairo_set_line_width(cr, std::max(0.8, 1.6 * s));
  cairo_stroke(cr);
  // The fuller: a fine groove along the blade.
  cairo_move_to(cr, -12 * s, 0);
  cairo_curve_to(cr, 12 * s, -1 * s, 34 * s, -3 * s, 48 * s, -9 * s);
  c.setColor(palette::kDeepSea2, 0.45);
  cairo_set_line_width(cr, std::max(0.6, 1.0 * s));
  cairo_stroke(cr);
  // The knuckle bow and guard in gold.
  cairo_move_to(cr, -18 * s, -9 * s);
  cairo_line_to(cr, -18 * s, 9 * s);
  cairo_curve_to(cr, -26 * s, 14 * s, -38 * s, 13 * s, -44 * s, 6 * s);
  cairo_set_line_width(cr, 4 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  c.setColor(palette::kGold.darker(0.3));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.4 * s);
  c.setColor(palette::kGoldLight);
  cairo_stroke(cr);
  // The grip and its pommel.
  c.roundedRect(-42 * s, -3.5 * s, 23 * s, 7 * s, 3 * s);
  c.setColor(palette::kWoodDark);
  cairo_fill(cr);
  // Four slanted wraps, 5 units apart, cross the grip and are stroked at once.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, (-39 + 5 * i) * s, -3.5 * s);
    cairo_line_to(cr, (-36 + 5 * i) * s, 3.5 * s);
  }
  c.setColor(palette::kWoodLight, 0.8);
  cairo_set_line_width(cr, 1.0 * s);
  cairo_stroke(cr);
  cairo_arc(cr, -45 * s, 0, 4 * s, 0, 2 * kPi);
  c.setColor(palette::kGold);
  cairo_fill_preserve(cr);
  c.setColor(palette::kGold.darker(0.45));
  cairo_set_line_width(cr, 1.0 * s);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void tricorn(Canvas& c, double cx, double cy, double size, const Rgb& fill, const Rgb& line) {
  cairo_t* cr = c.cr();
  // Seen from the front: the crown behind, the upturned brim with a horn on
  // each side and its third corner pointing down at the viewer.
  const double w = size, h = size * 0.62;
  const double l = cx - w / 2, t = cy - h / 2;
  cairo_save(cr);
  cairo_translate(cr, cx, t + h * 0.42);
  // The scale turns a unit arc into the upper half of an ellipse 0.3w by 0.42h centred at t +
  // 0.42h, so the crown rises exactly to t.
  cairo_scale(cr, w * 0.3, h * 0.42);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  c.setColor(fill.lighter(0.18));
  cairo_fill(cr);
  // topEdge is used twice: to start the brim's closed outline, and on its own for the braid
  // stroked over it.
  auto topEdge = [&] {
    cairo_move_to(cr, l, t + h * 0.12);
    cairo_curve_to(cr, l + w * 0.25, t + h * 0.52, l + w * 0.75, t + h * 0.52, l + w, t + h * 0.12);
  };
  topEdge();
  cairo_curve_to(cr, l + w * 0.9, t + h * 0.55, l + w * 0.7, t + h * 0.85, cx, t + h * 0.9);
  cairo_curve_to(cr, l + w * 0.3, t + h * 0.85, l + w * 0.1, t + h * 0.55, l, t + h * 0.12);
  cairo_close_path(cr);
  c.setColor(fill);
  cairo_fill_preserve(cr);
  c.setColor(fill.darker(0.5));
  cairo_set_line_width(cr, std::max(1.0, size * 0.035));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Gold braid along the turned-up edge, and a cockade.
  topEdge();
  c.setColor(line);
  cairo_set_line_width(cr, std::max(1.2, size * 0.07));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_arc(cr, cx, t + h * 0.55, size * 0.08, 0, 2 * kPi);
  c.setColor(palette::kCardFace);
  cairo_fill_preserve(cr);
  c.setColor(line);
  cairo_set_line_width(cr, std::max(1.0, size * 0.04));
  cairo_stroke(cr);
}

void anchor(Canvas& c, double cx, double cy, double size, const Rgb& colour) {
  cairo_t* cr = c.cr();
  const double s = size / 100.0;  // an anchor 100 units tall centred on (cx, cy)
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Ring, shank and stock.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -41 * s, 8 * s, 0, 2 * kPi);
  cairo_move_to(cr, 0, -33 * s);
  cairo_line_to(cr, 0, 40 * s);
  cairo_move_to(cr, -20 * s, -22 * s);
  cairo_line_to(cr, 20 * s, -22 * s);
  // The arms, curving up to the flukes.
  cairo_move_to(cr, -34 * s, 14 * s);
  cairo_curve_to(cr, -30 * s, 36 * s, -12 * s, 44 * s, 0, 44 * s);
  cairo_curve_to(cr, 12 * s, 44 * s, 30 * s, 36 * s, 34 * s, 14 * s);
  c.setColor(colour);
  cairo_set_line_width(cr, 8 * s);
  cairo_stroke(cr);
  // Flukes: arrow heads at both arm ends.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 34 * s, 4 * s);
    cairo_line_to(cr, side * 44 * s, 20 * s);
    cairo_line_to(cr, side * 26 * s, 18 * s);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void ropeRing(Canvas& c, double cx, double cy, double r, double thickness) {
  cairo_t* cr = c.cr();
  // The rope is a plain stroke with slanted strand lines over it. Strands are spaced about 0.9 of
  // the thickness along the circle: r 20 and thickness 6 give 125.7 / 5.4, so 23 strands.
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  c.setColor(palette::kParchmentDark.darker(0.1));
  cairo_set_line_width(cr, thickness);
  cairo_stroke(cr);
  const int strands = static_cast<int>(2 * kPi * r / (thickness * 0.9));
  for (int i = 0; i < strands; ++i) {
    const double a = 2 * kPi * i / strands;
    const double ca = std::cos(a), sa = std::sin(a);
    const double inner = r - thickness / 2, outer = r + thickness / 2;
    cairo_move_to(cr, cx + ca * inner, cy + sa * inner);
    // Each strand runs from the inner edge to the outer edge half a thickness further round, which
    // gives the twist.
    const double b = a + 0.5 * thickness / r;
    cairo_line_to(cr, cx + std::cos(b) * outer, cy + std::sin(b) * outer);
  }
  c.setColor(palette::kWood, 0.7);
  cairo_set_line_width(cr, std::max(0.7, thickness * 0.2));
  cairo_stroke(cr);
}

void star(Canvas& c, double cx, double cy, double outer, double inner, int points) {
  cairo_t* cr = c.cr();
  // Builds a closed star path of 2 × points vertices alternating between the outer and inner
  // radius, with the first outer vertex straight up, and neither fills nor strokes it. Five points
  // give a vertex every 36°.
  for (int i = 0; i < points * 2; ++i) {
    const double a = -kPi / 2 + i * kPi / points;
    const double r = i % 2 == 0 ? outer : inner;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    else cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

void compassRose(Canvas& c, double cx, double cy, double radius, const Rgb& light, const Rgb& dark) {
  cairo_t* cr = c.cr();
  // The short diagonal points first, then the four long ones over them; each
  // point has a lit and a shaded half, lit from the upper left.
  for (int pass = 0; pass < 2; ++pass) {
    // Pass 0 is offset by 45° onto the diagonals and is shorter (0.62R) and narrower; pass 1 draws
    // the four cardinal points over it.
    const double len = pass == 0 ? radius * 0.62 : radius;
    const double width = pass == 0 ? radius * 0.13 : radius * 0.2;
    for (int i = 0; i < 4; ++i) {
      const double a = -kPi / 2 + i * kPi / 2 + (pass == 0 ? kPi / 4 : 0);
      const double tx = cx + std::cos(a) * len, ty = cy + std::sin(a) * len;
      // Each point is two triangles sharing the centre-to-tip line, each reaching half the width
      // out from the centre on its side.
      const double lx = cx + std::cos(a - kPi / 2) * width, ly = cy + std::sin(a - kPi / 2) * width;
      const double rx = cx + std::cos(a + kPi / 2) * width, ry = cy + std::sin(a + kPi / 2) * width;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, tx, ty);
      cairo_line_to(cr, lx, ly);
      cairo_close_path(cr);
      c.setColor(light);
      cairo_fill(cr);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, tx, ty);
      cairo_line_to(cr, rx, ry);
      cairo_close_path(cr);
      c.setColor(dark);
      cairo_fill(cr);
    }
  }
  cairo_arc(cr, cx, cy, radius * 0.1, 0, 2 * kPi);
  c.setColor(light);
  cairo_fill_preserve(cr);
  c.setColor(dark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void hammer(Canvas& c, double cx, double cy, double size, double angle) {
  cairo_t* cr = c.cr();
  const double s = size / 100.0;  // a hammer 100 units long, head at the top
  // Drawn in a frame turned by angle about (cx, cy). The head spans y −50 to −24 and the handle
  // −28 to 50, so the head, drawn second, covers the handle's top.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // The handle, lit on its left.
  c.roundedRect(-6 * s, -28 * s, 12 * s, 78 * s, 5 * s);
  cairo_pattern_t* wood = cairo_pattern_create_linear(-6 * s, 0, 6 * s, 0);
  const Rgb w = palette::kWoodLight, d = palette::kWood.darker(0.2);
  cairo_pattern_add_color_stop_rgb(wood, 0, w.r, w.g, w.b);
  cairo_pattern_add_color_stop_rgb(wood, 1, d.r, d.g, d.b);
  cairo_set_source(cr, wood);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(wood);
  c.setColor(palette::kWoodDark);
  cairo_set_line_width(cr, 1.5 * s);
  cairo_stroke(cr);
  // The iron head.
  c.roundedRect(-30 * s, -50 * s, 60 * s, 26 * s, 4 * s);
  cairo_pattern_t* iron = cairo_pattern_create_linear(0, -50 * s, 0, -24 * s);
  cairo_pattern_add_color_stop_rgb(iron, 0, 0.70, 0.73, 0.78);
  cairo_pattern_add_color_stop_rgb(iron, 0.5, 0.45, 0.48, 0.54);
  cairo_pattern_add_color_stop_rgb(iron, 1, 0.25, 0.27, 0.32);
  cairo_set_source(cr, iron);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(iron);
  c.setColor(palette::kDeepSea);
  cairo_set_line_width(cr, 2 * s);
  cairo_stroke(cr);
  // Striking faces and a highlight.
  cairo_rectangle(cr, -33 * s, -47 * s, 4 * s, 20 * s);
  cairo_rectangle(cr, 29 * s, -47 * s, 4 * s, 20 * s);
  c.setColor({0.3, 0.32, 0.36});
  cairo_fill(cr);
  cairo_move_to(cr, -26 * s, -46 * s);
  cairo_line_to(cr, 24 * s, -46 * s);
  c.setColor(palette::kWhite, 0.55);
  cairo_set_line_width(cr, 2 * s);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace cardart
