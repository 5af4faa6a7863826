#pragma once
// The people of the court cards, as flat shapes with soft shading lit from
// the upper left: heads with their faces, hair, beards, bodies and arms. Both
// card sets build their Jacks, Queens and Kings from these, each with its own
// clothes, headwear and the thing it holds (CardArtProps.h).
#include <initializer_list>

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

// The hair that falls behind a head `size` tall centred on (cx, cy), drawn
// before the body so that long hair lies behind the shoulders.
void hairBehind(Canvas& c, double cx, double cy, double size, const Looks& looks, Hair hair);
// A head `size` tall centred on (cx, cy): the face with eyes, brows, nose,
// mouth and a little colour in the cheeks, and the hair over the brow. A
// head gets its hat afterwards.
void head(Canvas& c, double cx, double cy, double size, const Looks& looks, Hair hair);
// A beard and moustache on a head drawn with the same centre and size;
// `length` 1 falls to about the collar.
void beard(Canvas& c, double cx, double cy, double size, const Looks& looks, double length);
// The outline of shoulders and chest from the neck at (cx, top) down to
// `bottom`, `width` across the shoulders, as the current path.
void torsoPath(Canvas& c, double cx, double top, double bottom, double width);
// The neck in skin and the torso in cloth of the given colour.
void torso(Canvas& c, double cx, double top, double bottom, double width, const Rgb& cloth, const Rgb& skin);
struct Point {
  double x, y;
};
// Strokes the current path `width` wide, never thinner than still shows.
void strokeLine(Canvas& c, double width, const Rgb& colour, double alpha = 1.0);
// A closed polygon through the points, each multiplied by `scale`, as the current path.
void polygonPath(Canvas& c, std::initializer_list<Point> points, double scale = 1);
// An arm from the shoulder by the elbow to the hand centred on `grip`: a
// sleeve `width` thick, a cuff at the wrist and the hand.
void arm(Canvas& c, Point shoulder, Point elbow, Point grip, double width, const Rgb& sleeve, const Rgb& cuff,
         const Rgb& skin);
// A hand on its own (over a thing it holds).
void hand(Canvas& c, double x, double y, double size, const Rgb& skin);

// Skin colours, each a blend of palette colours.
Rgb fairSkin();
Rgb tannedSkin();
Rgb darkSkin();

}  // namespace cardart
