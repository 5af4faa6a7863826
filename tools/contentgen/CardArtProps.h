#pragma once
// The things the court figures hold or wear. A held thing is drawn around
// the point where the hand grips it, `size` long along `angle` (radians; 0
// points up, positive turns clockwise); a worn one sits on a head `size`
// tall centred on (x, y). All are lit from the upper left. The crown, the
// tiara, the tricorn, the cutlass and the ship's wheel are the card emblems
// of CardArt.h, drawn at figure size.
#include "CardArt.h"

namespace cardart::props {

// Long things, gripped a fifth of their length from their foot.
void sword(Canvas& c, double x, double y, double size, double angle);
void sceptre(Canvas& c, double x, double y, double size, double angle);
void axe(Canvas& c, double x, double y, double size, double angle);
void halberd(Canvas& c, double x, double y, double size, double angle);
void pennant(Canvas& c, double x, double y, double size, double angle, const Rgb& flag);
void torch(Canvas& c, double x, double y, double size, double angle);
void oar(Canvas& c, double x, double y, double size, double angle);
void spyglass(Canvas& c, double x, double y, double size, double angle);
void parasol(Canvas& c, double x, double y, double size, double angle, const Rgb& cloth);
// Flowers, held by the stem.
void rose(Canvas& c, double x, double y, double size, double angle);
void tulip(Canvas& c, double x, double y, double size, double angle);
// A folding fan opened upward from the hand.
void fan(Canvas& c, double x, double y, double size, double angle, const Rgb& paper);
// Things centred on the hand (the lantern hangs from it by its ring).
void orb(Canvas& c, double x, double y, double size);
void lantern(Canvas& c, double x, double y, double size);
void conch(Canvas& c, double x, double y, double size);
void chartScroll(Canvas& c, double x, double y, double size, double angle);
void ropeCoil(Canvas& c, double x, double y, double size);
// A parrot perched at (x, y) (its feet), looking the given way (-1 left, 1 right).
void parrot(Canvas& c, double x, double y, double size, double facing);

// Headwear on a head `size` tall centred on (x, y); `facing` as the head's.
void plumedCap(Canvas& c, double x, double y, double size, const Rgb& cloth, const Rgb& plume, double facing);
// The admiral's bicorn, worn athwart, with gold lace and a plume.
void captainsHat(Canvas& c, double x, double y, double size, const Rgb& felt, const Rgb& braid);
void ladysHat(Canvas& c, double x, double y, double size, const Rgb& straw, const Rgb& ribbon, double facing);
void knitCap(Canvas& c, double x, double y, double size, const Rgb& wool);
void bandana(Canvas& c, double x, double y, double size, const Rgb& cloth, double facing);

}  // namespace cardart::props
