#pragma once
// The shared drawing of cards: the card's frame and outline, ranks and suit
// symbols, emblems (some of them worn or held by the court figures) and a
// few ornaments. Every card picture (faces, backs, swords, magic faces,
// overlays) is drawn from these, so that all of
// them share one outline and one way of writing a rank.
//
// A card picture has a one-pixel transparent border: the body inside it has
// rounded corners of radius 7. Its size is the size the picture manifest
// gives the card's outline, gfx/cards/mask.png; the frames of every card sheet
// are that size. Sheets hold their frames left to right, top to bottom.
#include <string>
#include <vector>

#include "Canvas.h"
#include "Generator.h"

namespace cardart {

struct CardSize {
  int w, h;
};
// The card's size in the picture manifest; throws GeneratorError when the
// manifest does not list the card's outline.
CardSize cardSize();
constexpr double kBodyX = 1, kBodyY = 1, kRadius = 7;
// The body's size: the card less its transparent border.
inline double bodyW() { return cardSize().w - 2 * kBodyX; }
inline double bodyH() { return cardSize().h - 2 * kBodyY; }

// A blank canvas for a picture whose frames are cards; throws GeneratorError
// when the manifest gives its frames another size than the card's.
Canvas cardCanvas(Output& out, const std::string& path);

// Colours the cards add to the palette, each a shade of a palette colour: the
// violet of magic faces is named by the art direction for them alone.
constexpr Rgb kViolet = {0.42, 0.22, 0.62};
constexpr Rgb kSteel = palette::kShallowSea.darker(0.42);
constexpr Rgb kEdge = palette::kParchmentDark.darker(0.25);

// Suits as the catalogue numbers them: red and black take turns, so that a
// table dealt from the first faces of the catalogue shows both colours.
enum Suit { kHearts = 1, kSpades = 2, kDiamonds = 3, kClubs = 4 };

const char* rankName(int rankIndex);  // 0 "A", 1 "2", ... 9 "10", 10 "J", 11 "Q", 12 "K"
const char* suitGlyph(int suit);
Rgb suitColour(int suit);

// The rounded outline of the card body, as the current path, for a card whose
// picture starts at (ox, oy).
void bodyPath(Canvas& c, double ox, double oy, double inset = 0);
// The body filled with `face` and edged with a thin warm-grey line.
void plainBody(Canvas& c, double ox, double oy, const Rgb& face);
// Clips further drawing to the card body (undo with cairo_restore).
void clipToBody(Canvas& c, double ox, double oy);
// Clips further drawing to the card's outline as gfx/cards/mask.png holds it,
// for a card whose picture starts at (ox, oy): kept just inside, so that not
// even an antialiased edge pixel of an overlay lies beyond the mask. Clips
// made one after another intersect (undo each with cairo_restore).
void clipToOutline(Canvas& c, double ox, double oy);

// Text centred on its ink at (cx, cy): ranks in DejaVu Serif Bold, suits in
// the DejaVu Sans glyphs. `squeeze` narrows wide ranks such as "10".
void rankText(Canvas& c, const std::string& text, double cx, double cy, double size, const Rgb& colour,
              double squeeze = 1.0);
void suitSymbol(Canvas& c, int suit, double cx, double cy, double size, const Rgb& colour);
// Writes the text path only (for outlined lettering), centred as above.
void rankPath(Canvas& c, const std::string& text, double cx, double cy, double size, double squeeze = 1.0);

// Moves the drawing's origin to the card's top-left corner (turn 0), or to
// its bottom-right one turned half round (turn 1), for what a card shows
// twice about its middle; saves the state first (undo with cairo_restore).
void beginTurn(Canvas& c, double ox, double oy, int turn);

// The rank and suit in the top-left corner and, turned half round, in the
// bottom-right one (no suit mark for suit 0).
void cornerIndex(Canvas& c, double ox, double oy, const std::string& rank, int suit, const Rgb& colour);

// The pip layout of a number card (ranks 2 to 10) in the card's middle.
void pips(Canvas& c, double ox, double oy, int value, int suit, double size, const Rgb& colour);

// Emblems, centred on (cx, cy) and about `size` across, in the given colours.
void crown(Canvas& c, double cx, double cy, double size, const Rgb& fill, const Rgb& line);
void tiara(Canvas& c, double cx, double cy, double size, const Rgb& fill, const Rgb& line);
void cutlass(Canvas& c, double cx, double cy, double size, double angle);
void tricorn(Canvas& c, double cx, double cy, double size, const Rgb& fill, const Rgb& line);
void anchor(Canvas& c, double cx, double cy, double size, const Rgb& colour);
// A ring of rope: a tan band with slanted strands.
void ropeRing(Canvas& c, double cx, double cy, double r, double thickness);
void star(Canvas& c, double cx, double cy, double outer, double inner, int points);
void compassRose(Canvas& c, double cx, double cy, double radius, const Rgb& light, const Rgb& dark);
void hammer(Canvas& c, double cx, double cy, double size, double angle);

}  // namespace cardart

namespace cardart {

// The two artwork sets of the 52 standard faces.
enum FaceStyle { kClassic = 1, kSeaFaring = 2 };

// A standard face (suit 1 to 4, rank index 0 "A" to 12 "K") in the given
// style, its picture starting at (ox, oy).
void standardFace(Canvas& c, double ox, double oy, FaceStyle style, int suit, int rankIndex);
// What the classic face draws on its ground: the Ace's suit, the pips or the
// court figure, and the corner index.
void classicMarks(Canvas& c, double ox, double oy, int suit, int rankIndex);

// Where frame n of a sheet of cards starts.
double sheetX(const Canvas& sheet, int n);
double sheetY(const Canvas& sheet, int n);

}  // namespace cardart
