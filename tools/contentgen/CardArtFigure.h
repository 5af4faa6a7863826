#pragma once
// The people of the court cards, as flat shapes with soft shading lit from
// the upper left: heads with their faces, hair, beards, bodies and arms. Both
// card sets build their Jacks, Queens and Kings from these, each with its own
// clothes, headwear and the thing it holds (CardArtProps.h).
#include "CardArt.h"

namespace cardart {

// Who a head belongs to: skin and hair colours, and which way the face is
// turned (-1 to its left on the card, 0 straight out, 1 to the right).
struct Looks {
  Rgb skin, hair;
  double facing = 0;
};

enum class Hair { kCropped, kBob, kLong, kCurls };

// Fills the current path with `base` lit from the upper left across the
// box (x, y, w, h), outlines it in a dark shade of it and clears the path.
void shadeFill(Canvas& c, const Rgb& base, double x, double y, double w, double h, double outline = 0.8);

// A head `size` tall centred on (cx, cy): its hair behind it, the face with
// eyes, brows, nose, mouth and a little colour in the cheeks, and the hair
// over the brow. A head gets its hat afterwards.
void head(Canvas& c, double cx, double cy, double size, const Looks& looks, Hair hair);
// A beard and moustache on a head drawn with the same centre and size;
// `length` 1 falls to about the collar.
void beard(Canvas& c, double cx, double cy, double size, const Looks& looks, double length);
// Shoulders and chest from the neck at (cx, top) down to `bottom`, `width`
// across the shoulders, in cloth of the given colour (the neck in skin).
void torso(Canvas& c, double cx, double top, double bottom, double width, const Rgb& cloth, const Rgb& skin);
// An arm from the shoulder to the hand: a sleeve `width` thick and the hand.
void arm(Canvas& c, double x0, double y0, double x1, double y1, double width, const Rgb& sleeve, const Rgb& skin);
// A hand on its own (over a thing it holds).
void hand(Canvas& c, double x, double y, double size, const Rgb& skin);

// Skin colours, each a blend of palette colours.
Rgb fairSkin();
Rgb tannedSkin();
Rgb darkSkin();

}  // namespace cardart
