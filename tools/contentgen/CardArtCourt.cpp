#include "CardArtCourt.h"

#include <cmath>
#include <vector>

#include "CardArtFigure.h"
#include "CardArtProps.h"
#include "Materials.h"

namespace cardart {

namespace {

enum class Garment { kRobe, kGown, kTunic, kNavalCoat, kDress, kSailorShirt };
enum class Headwear { kCrown, kTiara, kPlumedCap, kTricorn, kBicorn, kLadysHat, kKnitCap, kBandana };
enum class Held {
  kSword, kSceptre, kAxe, kHalberd, kPennant, kTorch, kRose, kTulip, kFan, kOrb,
  kCutlass, kSpyglass, kChart, kParasol, kConch, kLantern, kOar, kRopeCoil,
};

// Who a court card is. The clothes are in the suit's colour (`cloth`) with
// a second colour of the suit's own (`accent`); `side` is the hand that holds
// the thing, as we look at the card (-1 left, 1 right).
struct Court {
  FaceStyle set;
  int suit, rankIndex;
  Rgb skin, hair;
  Hair cut;
  double facing, beard;  // beard length, 0 clean-shaven
  Garment garment;
  Rgb cloth, accent;
  Headwear hat;
  Rgb hatColour;
  Held held;
  int side;
  bool parrot;  // perched on the other shoulder
};

// The suits' clothes: hearts red and gold, diamonds red and sea blue, spades
// navy and sky, clubs black and green, so that the four figures of a rank
// part by colour as well as by what they hold.
struct SuitCloth {
  Rgb cloth, accent;
};
SuitCloth suitCloth(int suit) {
  switch (suit) {
    case kHearts: return {palette::kRedSuit, palette::kGoldLight};
    case kDiamonds: return {palette::kRedSuit.darker(0.12), palette::kShallowSea};
    case kSpades: return {palette::kDeepSea, palette::kSky};
    default: return {palette::kBlackSuit.lighter(0.12), palette::kCalm};
  }
}

const std::vector<Court>& courts() {
  const Rgb grey = palette::kCardFace.darker(0.3), white = palette::kCardFace.darker(0.06);
  const Rgb black = palette::kInk, brown = palette::kWoodDark, auburn = mix(palette::kWoodLight, palette::kRedSuit, 0.25);
  const Rgb blond = palette::kGold.darker(0.08), ginger = mix(palette::kWoodLight, palette::kDanger, 0.4);
  const Rgb fair = fairSkin(), tanned = tannedSkin(), dark = darkSkin();
  const Rgb straw = palette::kParchment;
  using G = Garment;
  using W = Headwear;
  using H = Held;
  auto dress = [](int suit) { return suitCloth(suit); };
  static const std::vector<Court> table = [&] {
    std::vector<Court> t;
    auto add = [&](FaceStyle set, int suit, int rank, Rgb skin, Rgb hair, Hair cut, double facing, double beard,
                   Garment g, W hat, Rgb hatColour, H held, int side, bool parrot = false) {
      t.push_back({set, suit, rank, skin, hair, cut, facing, beard, g, dress(suit).cloth, dress(suit).accent, hat,
                   hatColour, held, side, parrot});
    };
    // Classic: kings in ermine-caped robes and crowns, queens in gowns and
    // tiaras, jacks in parti-coloured tunics and plumed caps.
    add(kClassic, kHearts, 12, fair, grey, Hair::kCurls, 0.4, 1.0, G::kRobe, W::kCrown, palette::kGold, H::kSword, 1);
    add(kClassic, kSpades, 12, tanned, brown, Hair::kCurls, -0.4, 0.7, G::kRobe, W::kCrown, palette::kGold, H::kSceptre, -1);
    add(kClassic, kDiamonds, 12, fair, blond, Hair::kCurls, -0.4, 0.45, G::kRobe, W::kCrown, palette::kGold, H::kAxe, 1);
    add(kClassic, kClubs, 12, dark, black, Hair::kCropped, 0.4, 0.7, G::kRobe, W::kCrown, palette::kGold, H::kOrb, -1);
    add(kClassic, kHearts, 11, fair, blond, Hair::kLong, -0.4, 0, G::kGown, W::kTiara, palette::kGold, H::kRose, 1);
    add(kClassic, kSpades, 11, dark, black, Hair::kLong, 0.4, 0, G::kGown, W::kTiara, palette::kGold, H::kFan, -1);
    add(kClassic, kDiamonds, 11, tanned, auburn, Hair::kBob, 0.4, 0, G::kGown, W::kTiara, palette::kGold, H::kTulip, 1);
    add(kClassic, kClubs, 11, fair, brown, Hair::kLong, -0.4, 0, G::kGown, W::kTiara, palette::kGold, H::kSceptre, -1);
    add(kClassic, kHearts, 10, fair, auburn, Hair::kBob, -0.5, 0, G::kTunic, W::kPlumedCap, palette::kRedSuit.darker(0.3),
        H::kTorch, 1);
    add(kClassic, kSpades, 10, tanned, black, Hair::kBob, 0.5, 0, G::kTunic, W::kPlumedCap, palette::kDeepSea2,
        H::kHalberd, -1);
    add(kClassic, kDiamonds, 10, dark, black, Hair::kCropped, -0.5, 0, G::kTunic, W::kPlumedCap, palette::kShallowSea,
        H::kPennant, 1);
    add(kClassic, kClubs, 10, fair, blond, Hair::kBob, 0.5, 0, G::kTunic, W::kPlumedCap, palette::kCalm.darker(0.3),
        H::kSword, -1);
    // Sea-faring: captains and an admiral in braided coats, their ladies in
    // lace and summer hats, the deckhands and the bosun in striped shirts.
    add(kSeaFaring, kHearts, 12, tanned, grey, Hair::kCropped, 0.35, 1.0, G::kNavalCoat, W::kBicorn, palette::kDeepSea,
        H::kCutlass, 1);
    add(kSeaFaring, kSpades, 12, fair, white, Hair::kCurls, -0.35, 0, G::kNavalCoat, W::kBicorn, palette::kDeepSea,
        H::kSpyglass, -1);
    add(kSeaFaring, kDiamonds, 12, dark, black, Hair::kCropped, -0.35, 0.6, G::kNavalCoat, W::kTricorn, palette::kInk,
        H::kChart, 1);
    add(kSeaFaring, kClubs, 12, fair, ginger, Hair::kCropped, 0.35, 0.8, G::kNavalCoat, W::kTricorn, palette::kInk,
        H::kSword, 1, true);
    add(kSeaFaring, kHearts, 11, fair, blond, Hair::kLong, 0.35, 0, G::kDress, W::kLadysHat, straw, H::kRose, 1);
    add(kSeaFaring, kSpades, 11, dark, black, Hair::kBob, -0.35, 0, G::kDress, W::kLadysHat, straw, H::kFan, -1);
    add(kSeaFaring, kDiamonds, 11, tanned, auburn, Hair::kLong, -0.35, 0, G::kDress, W::kLadysHat, palette::kCardFace,
        H::kParasol, 1);
    add(kSeaFaring, kClubs, 11, fair, brown, Hair::kLong, 0.35, 0, G::kDress, W::kLadysHat, straw, H::kConch, -1);
    add(kSeaFaring, kHearts, 10, tanned, brown, Hair::kCropped, -0.35, 0, G::kSailorShirt, W::kBandana,
        palette::kRedSuit, H::kLantern, 1);
    add(kSeaFaring, kSpades, 10, fair, blond, Hair::kCropped, 0.35, 0, G::kSailorShirt, W::kKnitCap, palette::kDeepSea2,
        H::kOar, -1);
    add(kSeaFaring, kDiamonds, 10, dark, black, Hair::kCropped, 0.35, 0, G::kSailorShirt, W::kBandana,
        palette::kShallowSea, H::kPennant, -1, true);
    add(kSeaFaring, kClubs, 10, tanned, black, Hair::kCropped, -0.35, 0.4, G::kSailorShirt, W::kKnitCap,
        palette::kCalm.darker(0.25), H::kRopeCoil, 1);
    return t;
  }();
  return table;
}

const Court& court(FaceStyle set, int suit, int rankIndex) {
  for (const Court& c : courts())
    if (c.set == set && c.suit == suit && c.rankIndex == rankIndex) return c;
  throw GeneratorError(std::string("no court figure for the ") + rankName(rankIndex) + " of suit " +
                       std::to_string(suit));
}

// Where a figure stands: its head `s` tall centred on (cx, headY), the torso
// down to `bottom`, `shoulders` wide.
struct Pose {
  double cx, headY, s, bottom, shoulders;
  double neck() const { return headY + 0.55 * s; }
};

// Clips further drawing to the figure's torso (undo with cairo_restore).
void clipToTorso(Canvas& c, const Pose& p) {
  cairo_save(c.cr());
  torsoPath(c, p.cx, p.neck(), p.bottom, p.shoulders);
  cairo_clip(c.cr());
}

// Criss-cross lacing down the middle of a bodice, from `top` to `bottom`.
void lacing(Canvas& c, const Pose& p, double top, double bottom, double halfWidth, const Rgb& colour) {
  const double s = p.s, cx = p.cx;
  for (double y = top; y < bottom; y += 2 * halfWidth * s + 0.02 * s) {
    cairo_move_to(c.cr(), cx - halfWidth * s, y);
    cairo_line_to(c.cr(), cx + halfWidth * s, y + halfWidth * s);
    cairo_move_to(c.cr(), cx + halfWidth * s, y);
    cairo_line_to(c.cr(), cx - halfWidth * s, y + halfWidth * s);
  }
  cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
  strokeLine(c, 0.055 * s, colour);
}

// Small round things in a row: pearls, buttons, studs.
void beads(Canvas& c, const std::vector<Point>& at, double r, const Rgb& colour) {
  for (const Point& p : at) {
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), p.x, p.y, r, 0, 2 * kPi);
  }
  shadeFill(c, colour, at.front().x - r, at.front().y - r, 2 * r, 2 * r, 0);
}

void goldLine(Canvas& c, double width) {
  cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
  strokeLine(c, width, palette::kGold);
}

// An ermine cape over the shoulders: white with black tails.
void ermine(Canvas& c, const Pose& p) {
  cairo_t* cr = c.cr();
  const double cx = p.cx, n = p.neck(), s = p.s, w = p.shoulders / 2;
  cairo_move_to(cr, cx - w * 0.92, n + 0.32 * s);
  cairo_curve_to(cr, cx - w * 0.8, n - 0.02 * s, cx - 0.45 * s, n - 0.08 * s, cx, n + 0.02 * s);
  cairo_curve_to(cr, cx + 0.45 * s, n - 0.08 * s, cx + w * 0.8, n - 0.02 * s, cx + w * 0.92, n + 0.32 * s);
  cairo_curve_to(cr, cx + w * 0.6, n + 0.5 * s, cx + 0.3 * s, n + 0.5 * s, cx, n + 0.45 * s);
  cairo_curve_to(cr, cx - 0.3 * s, n + 0.5 * s, cx - w * 0.6, n + 0.5 * s, cx - w * 0.92, n + 0.32 * s);
  cairo_close_path(cr);
  shadeFill(c, palette::kCardFace, cx - w, n, 2 * w, 0.5 * s, 0.7);
  for (double fx : {-0.7, -0.35, 0.35, 0.7}) {
    cairo_move_to(cr, cx + fx * w, n + 0.2 * s);
    cairo_line_to(cr, cx + fx * w, n + 0.32 * s);
  }
  strokeLine(c, 0.08 * s, palette::kInk);
}

// The neckline of a gown or dress: skin showing, edged with gold or lace.
void neckline(Canvas& c, const Pose& p, const Court& who, bool lace) {
  cairo_t* cr = c.cr();
  const double cx = p.cx, n = p.neck(), s = p.s;
  clipToTorso(c, p);
  cairo_save(cr);
  cairo_translate(cr, cx, n - 0.05 * s);
  cairo_scale(cr, 0.5 * s, 0.5 * s);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  shadeFill(c, who.skin, cx - 0.5 * s, n, s, 0.5 * s, 0);
  cairo_restore(cr);
  if (lace) {
    for (int i = 0; i <= 8; ++i) {
      const double a = kPi * i / 8;
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + std::cos(a) * 0.56 * s, n - 0.05 * s + std::sin(a) * 0.56 * s, 0.11 * s, 0, 2 * kPi);
    }
    shadeFill(c, palette::kCardFace, cx - 0.6 * s, n, 1.2 * s, 0.6 * s, 0.5);
  } else {
    cairo_arc(cr, cx, n - 0.05 * s, 0.5 * s, 0, kPi);
    goldLine(c, 0.08 * s);
  }
  // A necklace with a drop.
  std::vector<Point> pearls;
  for (int i = 1; i < 8; ++i) {
    const double a = kPi * i / 8;
    pearls.push_back({cx + std::cos(a) * 0.3 * s, n - 0.05 * s + std::sin(a) * 0.3 * s});
  }
  beads(c, pearls, std::max(0.5, 0.045 * s), lace ? palette::kGold : palette::kCardFace);
  beads(c, {{cx, n + 0.34 * s}}, std::max(0.8, 0.08 * s), lace ? who.accent : palette::kRedSuit);
}

void garment(Canvas& c, const Court& who, const Pose& p) {
  cairo_t* cr = c.cr();
  const double cx = p.cx, n = p.neck(), s = p.s, w = p.shoulders / 2, b = p.bottom;
  switch (who.garment) {
    case Garment::kRobe:
      // A front band in the suit's second colour, edged in gold, under the cape.
      cairo_rectangle(cr, cx - 0.3 * s, n, 0.6 * s, b - n);
      shadeFill(c, who.accent, cx - 0.3 * s, n, 0.6 * s, b - n, 0);
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 0.3 * s, n + 0.5 * s);
        cairo_line_to(cr, cx + side * 0.3 * s, b);
      }
      goldLine(c, 0.09 * s);
      ermine(c, p);
      beads(c, {{cx - 0.2 * s, n + 0.6 * s}, {cx, n + 0.66 * s}, {cx + 0.2 * s, n + 0.6 * s}}, 0.08 * s,
            palette::kGold);
      break;
    case Garment::kGown: {
      // A pointed stomacher in the second colour, laced in gold.
      cairo_move_to(cr, cx - 0.42 * s, n + 0.3 * s);
      cairo_line_to(cr, cx + 0.42 * s, n + 0.3 * s);
      cairo_line_to(cr, cx + 0.18 * s, b);
      cairo_line_to(cr, cx - 0.18 * s, b);
      cairo_close_path(cr);
      shadeFill(c, who.accent, cx - 0.42 * s, n, 0.84 * s, b - n, 0.6);
      lacing(c, p, n + 0.55 * s, b, 0.16, palette::kGold);
      neckline(c, p, who, false);
      break;
    }
    case Garment::kTunic: {
      // Parti-coloured: the far half in the second colour, a white falling
      // collar and gold buttons down the front.
      clipToTorso(c, p);
      const double side = who.side;
      cairo_rectangle(cr, side > 0 ? cx : cx - w * 1.1, n, w * 1.1, b - n);
      shadeFill(c, who.accent, cx - w, n, 2 * w, b - n, 0);
      cairo_restore(cr);
      for (int sd = -1; sd <= 1; sd += 2) {
        cairo_move_to(cr, cx, n + 0.05 * s);
        cairo_curve_to(cr, cx + sd * 0.3 * s, n - 0.02 * s, cx + sd * 0.6 * s, n + 0.05 * s, cx + sd * 0.62 * s,
                       n + 0.2 * s);
        cairo_curve_to(cr, cx + sd * 0.5 * s, n + 0.42 * s, cx + sd * 0.2 * s, n + 0.45 * s, cx, n + 0.3 * s);
        cairo_close_path(cr);
        shadeFill(c, palette::kCardFace, cx - 0.62 * s, n, 1.24 * s, 0.45 * s, 0.6);
      }
      std::vector<Point> buttons;
      for (double y = n + 0.6 * s; y < b; y += 0.32 * s) buttons.push_back({cx, y});
      beads(c, buttons, std::max(0.7, 0.07 * s), palette::kGold);
      break;
    }
    case Garment::kNavalCoat: {
      // A white shirt and cravat in the open front, lapels in the suit's
      // second colour edged in gold, two rows of buttons and gold epaulettes.
      polygonPath(c, {{cx - 0.34 * s, n}, {cx + 0.34 * s, n}, {cx, n + 1.3 * s}});
      shadeFill(c, palette::kCardFace, cx - 0.34 * s, n, 0.68 * s, 1.3 * s, 0.5);
      for (int sd = -1; sd <= 1; sd += 2) {
        polygonPath(c, {{cx + sd * 0.32 * s, n}, {cx + sd * 0.78 * s, n + 0.3 * s}, {cx + sd * 0.5 * s, n + 1.05 * s},
                    {cx + sd * 0.04 * s, n + 1.35 * s}});
        cairo_path_t* lapel = cairo_copy_path(cr);
        shadeFill(c, who.accent, cx - 0.78 * s, n, 1.56 * s, 1.35 * s, 0);
        cairo_append_path(cr, lapel);
        cairo_path_destroy(lapel);
        goldLine(c, 0.06 * s);
        std::vector<Point> buttons;
        for (int i = 0; i < 3; ++i) buttons.push_back({cx + sd * (0.62 - 0.12 * i) * s, n + (0.45 + 0.3 * i) * s});
        beads(c, buttons, std::max(0.7, 0.065 * s), palette::kGold);
      }
      cairo_move_to(cr, cx - 0.16 * s, n + 0.05 * s);
      cairo_curve_to(cr, cx - 0.2 * s, n + 0.35 * s, cx + 0.2 * s, n + 0.35 * s, cx + 0.16 * s, n + 0.05 * s);
      cairo_close_path(cr);
      shadeFill(c, palette::kCardFace, cx - 0.2 * s, n, 0.4 * s, 0.35 * s, 0.5);
      for (int sd = -1; sd <= 1; sd += 2) {
        const double ex = cx + sd * w * 0.8, ey = n + 0.2 * s;
        for (int i = -3; i <= 3; ++i) {
          cairo_move_to(cr, ex + i * 0.07 * s, ey);
          cairo_line_to(cr, ex + i * 0.08 * s, ey + 0.34 * s);
        }
        strokeLine(c, 0.05 * s, palette::kGold.darker(0.1));
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_scale(cr, 0.3 * s, 0.14 * s);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        shadeFill(c, palette::kGold, ex - 0.3 * s, ey - 0.14 * s, 0.6 * s, 0.28 * s, 0.6);
      }
      break;
    }
    case Garment::kDress:
      // A laced bodice under a lace collar.
      lacing(c, p, n + 0.6 * s, b - 0.1 * s, 0.14, who.accent);
      neckline(c, p, who, true);
      break;
    case Garment::kSailorShirt: {
      // White with stripes of the suit's colour, a neckerchief in its second.
      clipToTorso(c, p);
      c.setColor(palette::kCardFace);
      cairo_paint(cr);
      for (double y = n + 0.3 * s; y < b; y += 0.34 * s) cairo_rectangle(cr, cx - w * 1.1, y, w * 2.2, 0.15 * s);
      c.setColor(who.cloth);
      cairo_fill(cr);
      cairo_restore(cr);
      torsoPath(c, cx, n, b, p.shoulders);
      c.setColor(who.cloth.darker(0.5));
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
      polygonPath(c, {{cx - 0.45 * s, n}, {cx + 0.45 * s, n}, {cx + 0.06 * s, n + 0.75 * s}, {cx - 0.06 * s, n + 0.75 * s}});
      shadeFill(c, who.accent, cx - 0.45 * s, n, 0.9 * s, 0.75 * s, 0.6);
      beads(c, {{cx, n + 0.25 * s}}, 0.12 * s, who.accent.darker(0.15));
      break;
    }
  }
}

// The sleeve and cuff of each garment.
std::pair<Rgb, Rgb> sleeveOf(const Court& who) {
  switch (who.garment) {
    case Garment::kRobe: return {who.cloth, palette::kCardFace};
    case Garment::kDress: return {who.cloth, palette::kCardFace};
    case Garment::kSailorShirt: return {palette::kCardFace.darker(0.04), who.cloth};
    default: return {who.cloth, palette::kGold};
  }
}

void headwear(Canvas& c, const Court& who, const Pose& p) {
  const double cx = p.cx, y = p.headY, s = p.s;
  switch (who.hat) {
    case Headwear::kCrown: crown(c, cx, y - 0.62 * s, 0.92 * s, palette::kGold, palette::kGold.darker(0.5)); break;
    case Headwear::kTiara: tiara(c, cx, y - 0.55 * s, 0.8 * s, palette::kGold, palette::kGold.darker(0.5)); break;
    case Headwear::kPlumedCap: props::plumedCap(c, cx, y, s, who.hatColour, who.accent, who.facing); break;
    case Headwear::kTricorn: tricorn(c, cx, y - 0.62 * s, 1.55 * s, who.hatColour, palette::kGold); break;
    case Headwear::kBicorn: props::captainsHat(c, cx, y, s, who.hatColour, palette::kGold); break;
    case Headwear::kLadysHat: props::ladysHat(c, cx, y, s, who.hatColour, who.cloth, who.facing); break;
    case Headwear::kKnitCap: props::knitCap(c, cx, y, s, who.hatColour); break;
    case Headwear::kBandana: props::bandana(c, cx, y, s, who.hatColour, who.facing); break;
  }
}

// The thing held, gripped at `g`; long things lean a little outward.
void heldThing(Canvas& c, const Court& who, const Pose& p, Point g) {
  const double s = p.s, lean = who.side * 0.12;
  switch (who.held) {
    case Held::kSword: props::sword(c, g.x, g.y, 2.6 * s, lean); break;
    case Held::kSceptre: props::sceptre(c, g.x, g.y, 2.1 * s, lean); break;
    case Held::kAxe: props::axe(c, g.x, g.y, 2.4 * s, lean); break;
    case Held::kHalberd: props::halberd(c, g.x, g.y, 3.0 * s, lean); break;
    case Held::kPennant: props::pennant(c, g.x, g.y, 2.7 * s, lean, who.accent); break;
    case Held::kTorch: props::torch(c, g.x, g.y, 2.0 * s, lean); break;
    case Held::kRose: props::rose(c, g.x, g.y, 1.5 * s, -lean * 2); break;
    case Held::kTulip: props::tulip(c, g.x, g.y, 1.5 * s, -lean * 2); break;
    case Held::kFan: props::fan(c, g.x, g.y, 1.1 * s, -who.side * 0.35, palette::kCardFace); break;
    case Held::kOrb: props::orb(c, g.x, g.y - 0.25 * s, 0.75 * s); break;
    case Held::kCutlass: {
      // The emblem's grip lies 30 hundredths of its size behind its centre.
      const double size = 2.2 * s, a = -kPi / 2 + lean;
      cutlass(c, g.x + std::cos(a) * 0.3 * size, g.y + std::sin(a) * 0.3 * size, size, a);
      break;
    }
    // Held across the chest, below the chin, so that the arch does not cut it off.
    case Held::kSpyglass: props::spyglass(c, g.x, g.y, 1.8 * s, -who.side * 1.15); break;
    case Held::kChart: props::chartScroll(c, g.x, g.y, 1.3 * s, who.side * 0.5); break;
    case Held::kParasol: props::parasol(c, g.x, g.y, 2.6 * s, -who.side * 0.32, who.accent); break;
    case Held::kConch: props::conch(c, g.x, g.y - 0.1 * s, 0.95 * s); break;
    case Held::kLantern: props::lantern(c, g.x, g.y, 1.3 * s); break;
    case Held::kOar: props::oar(c, g.x, g.y, 3.2 * s, lean); break;
    case Held::kRopeCoil: props::ropeCoil(c, g.x, g.y, 1.1 * s); break;
  }
}

// The waist of a figure tall enough to show it: a sailor's belt, a captain's
// sash over a belt, a lady's ribbon.
void waist(Canvas& c, const Court& who, const Pose& p) {
  cairo_t* cr = c.cr();
  const double s = p.s, cx = p.cx, y = p.headY + 2.45 * s, w = p.shoulders / 2;
  if (y + 0.25 * s > p.bottom) return;
  const Rgb band = who.garment == Garment::kDress ? who.accent : palette::kWoodDark;
  clipToTorso(c, p);
  cairo_rectangle(cr, cx - w, y, 2 * w, 0.24 * s);
  shadeFill(c, band, cx - w, y, 2 * w, 0.24 * s, 0.6);
  cairo_restore(cr);
  if (who.garment == Garment::kDress) {
    for (int sd = -1; sd <= 1; sd += 2) {
      polygonPath(c, {{cx, y + 0.12 * s}, {cx + sd * 0.3 * s, y - 0.05 * s}, {cx + sd * 0.3 * s, y + 0.3 * s}});
      shadeFill(c, who.accent, cx - 0.3 * s, y - 0.05 * s, 0.6 * s, 0.35 * s, 0.6);
    }
    beads(c, {{cx, y + 0.12 * s}}, 0.08 * s, who.accent.darker(0.2));
    return;
  }
  c.roundedRect(cx - 0.14 * s, y - 0.02 * s, 0.28 * s, 0.28 * s, 0.04 * s);
  strokeLine(c, 0.06 * s, palette::kGold);
  if (who.garment == Garment::kNavalCoat) {
    // The sash from the shoulder across to the hip, in the suit's second colour.
    const double d = -who.side;
    polygonPath(c, {{cx + d * w * 0.8, p.neck() + 0.25 * s}, {cx + d * w * 0.4, p.neck() + 0.1 * s},
                    {cx - d * w, y - 0.1 * s}, {cx - d * w, y + 0.3 * s}});
    shadeFill(c, who.accent, cx - w, p.neck(), 2 * w, y - p.neck(), 0.6);
  }
}

// A parasol rests on the shoulder, its canopy behind the head.
bool heldBehind(Held held) { return held == Held::kParasol; }

// Things the hand closes round, drawn under the fingers.
bool gripped(Held held) {
  return held != Held::kOrb && held != Held::kConch && held != Held::kRopeCoil && held != Held::kChart;
}

void figure(Canvas& c, const Court& who, const Pose& p) {
  const double s = p.s, cx = p.cx, n = p.neck(), shoulderX = p.shoulders / 2 * 0.82, armW = 0.36 * s;
  const int side = who.side;
  const auto [sleeve, cuff] = sleeveOf(who);
  const Point grip{cx + side * 0.66 * s, p.headY + 1.25 * s};
  if (heldBehind(who.held)) heldThing(c, who, p, grip);
  const Looks looks{who.skin, who.hair, who.facing};
  hairBehind(c, cx, p.headY, s, looks, who.cut);
  torso(c, cx, n, p.bottom, p.shoulders, who.cloth, who.skin);
  garment(c, who, p);
  waist(c, who, p);
  // The other hand rests on the chest.
  arm(c, {cx - side * shoulderX, n + 0.3 * s}, {cx - side * (shoulderX + 0.12 * s), p.headY + 1.8 * s},
      {cx - side * 0.2 * s, p.headY + 1.55 * s}, armW, sleeve, cuff, who.skin);
  head(c, cx, p.headY, s, looks, who.cut);
  if (who.beard > 0) beard(c, cx, p.headY, s, looks, who.beard);
  headwear(c, who, p);
  if (who.parrot) props::parrot(c, cx - side * shoulderX * 0.95, n + 0.25 * s, 1.25 * s, -side);
  arm(c, {cx + side * shoulderX, n + 0.3 * s}, {cx + side * (shoulderX + 0.18 * s), p.headY + 1.75 * s}, grip, armW,
      sleeve, cuff, who.skin);
  if (!heldBehind(who.held)) heldThing(c, who, p, grip);
  if (gripped(who.held)) hand(c, grip.x, grip.y, armW * 1.05, who.skin);
}

Rgb classicTint(int suit) {
  return suit == kHearts || suit == kDiamonds ? palette::kRedSuit.lighter(0.9) : palette::kSky.lighter(0.72);
}

// Classic: a tinted panel edged in gold, the figure's upper half in each half
// of it, turned about the card's middle, parted by a gold line, with the suit
// beside each head.
void classicCourt(Canvas& c, double ox, double oy, const Court& who) {
  cairo_t* cr = c.cr();
  const Rgb ink = suitColour(who.suit);
  const double px = ox + 22, py = oy + 11, pw = 50, ph = 112;
  c.roundedRect(px, py, pw, ph, 4);
  c.setColor(classicTint(who.suit));
  cairo_fill(cr);
  for (int turn = 0; turn < 2; ++turn) {
    beginTurn(c, ox, oy, turn);
    cairo_rectangle(cr, 22, 11, pw, ph / 2);
    cairo_clip(cr);
    figure(c, who, {47, 30, 18.5, 68, 44});
    suitSymbol(c, who.suit, 22 + pw - 7, 19, 10, ink);
    cairo_restore(cr);
  }
  cairo_move_to(cr, px, oy + 67);
  cairo_line_to(cr, px + pw, oy + 67);
  c.setColor(palette::kGold.darker(0.2));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  c.roundedRect(px, py, pw, ph, 4);
  strokeGoldEdge(c, 1.6);
  cairo_new_path(cr);
}

// The sea-faring portrait's arch: round at the top, square at the foot.
void archPath(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
}

// The sky behind each rank: a jack's clear blue, a queen's dawn, a king's gold.
std::pair<Rgb, Rgb> seaSky(int rankIndex) {
  switch (rankIndex) {
    case 12: return {palette::kGoldLight.lighter(0.35), palette::kGold};
    case 11: return {palette::kSand.lighter(0.4), mix(palette::kSand, palette::kRedSuit, 0.22)};
    default: return {palette::kSkyPale, palette::kSky};
  }
}

// Sea-faring: the figure under an arch of sky over a strip of sea, edged in
// rope (a king's rope lies on gold), with the suit in the two free corners.
void seaCourt(Canvas& c, double ox, double oy, const Court& who) {
  cairo_t* cr = c.cr();
  const Rgb ink = suitColour(who.suit);
  const double ax = ox + 24, ay = oy + 9, aw = 46, ah = 116;
  const auto [top, low] = seaSky(who.rankIndex);
  cairo_save(cr);
  archPath(c, ax, ay, aw, ah);
  cairo_clip(cr);
  c.verticalGradient(ax, ay, aw, 80, top, low);
  c.verticalGradient(ax, ay + 80, aw, ah - 80, palette::kShallowSea, palette::kDeepSea2);
  cairo_rectangle(cr, ax, ay + 80, aw, 1.2);
  c.setColor(palette::kWhite, 0.6);
  cairo_fill(cr);
  figure(c, who, {ox + 47, oy + 44, 24, oy + 126, 42});
  cairo_restore(cr);
  if (who.rankIndex == 12) {
    archPath(c, ax, ay, aw, ah);
    strokeGoldEdge(c, 4.6);
    cairo_new_path(cr);
  }
  archPath(c, ax, ay, aw, ah);
  c.setColor(palette::kParchmentDark.darker(0.1));
  cairo_set_line_width(cr, 2.6);
  cairo_stroke_preserve(cr);
  const double dashes[] = {1.0, 1.6};
  cairo_set_dash(cr, dashes, 2, 0);
  c.setColor(palette::kWood, 0.85);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int turn = 0; turn < 2; ++turn) {
    beginTurn(c, ox, oy, turn);
    suitSymbol(c, who.suit, 81, 14, 11, ink);
    cairo_restore(cr);
  }
}

}  // namespace

void courtPicture(Canvas& c, double ox, double oy, FaceStyle style, int suit, int rankIndex) {
  const Court& who = court(style, suit, rankIndex);
  if (style == kSeaFaring) seaCourt(c, ox, oy, who);
  else classicCourt(c, ox, oy, who);
}

}  // namespace cardart
