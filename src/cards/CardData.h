#pragma once
// One card face of the catalogue. Exactly one record exists per id for the
// whole run: table cards, deck and pile entries, swords, profiles and level
// files all point at the catalogue's record and never copy it, so its shared
// flags (notFound, newMagicCard) are seen by every place that shows the face.
#include <memory>
#include <string>

#include "platform/Image.h"

class TCardData {
 public:
  TCardData();

  // The hammer face only: halves both axes of the current drawing scale.
  void checkSpecScale() const;
  // Draws the face at (x, y) with the current drawing state. `dim` tints it
  // grey unless `noDim` is set; `shallow` lays the given shallow-water frame
  // over it. The hammer face comes out at a quarter of the scale in force, and
  // the scale stays so afterwards, as the pen always does.
  void draw(float x, float y, int shallow = 0, int shallowFrame = 0, int dim = 0, int noDim = 0) const;

  // The card kinds, decided by the id alone.
  bool isSpecCard() const { return id == 105; }
  bool isSword() const { return id >= 202 && id <= 214; }
  bool isMagic() const { return id > 300; }

  float addRot = 0;  // tilt on the pile, -5 to 5 degrees
  int id = 0;
  ImagePtr img;
  int frame = 0;
  std::string nazwa;  // rank name: "A", "K", "Q", "J", "2" to "10"
  int kolor = 0;      // suit number
  int seqN = 0;       // rank order of the play rule: A 14, K 13, Q 12, J 11, else the number
  int newMagicCard = 0;
  int notFound = 1;
};

using TCardDataPtr = std::shared_ptr<TCardData>;

// The rank order of a rank name: "A" 14, "K" 13, "Q" 12, "J" 11, otherwise
// its whole-number value (0 for anything else).
int seqNForName(const std::string& nazwa);

// Whether two rank orders lie next to each other in the play rule: one above
// or one below, the Ace (14) lying between the King (13) and the 2.
bool ranksAdjacent(int seqA, int seqB);
