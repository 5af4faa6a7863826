#pragma once
// The Jacks, Queens and Kings of both card sets: who each one is (a table of
// skin, hair, clothes, headwear and the thing held) and how each set frames
// them. The classic set shows a half-length figure mirrored about the card's
// middle on a tinted panel, as classic decks do; the sea-faring set shows one
// half-length portrait of a ship's people under a rope-edged arch of sky.
#include "CardArt.h"

namespace cardart {

// The court picture of the face of the given suit and rank index (10 J,
// 11 Q, 12 K) in the given set, for a card whose picture starts at (ox, oy).
// The corner index is the face's to draw; throws GeneratorError for a rank
// that is not a court rank.
void courtPicture(Canvas& c, double ox, double oy, FaceStyle style, int suit, int rankIndex);

}  // namespace cardart
