/*
 * Draws one card face with the shared graphics pen, and turns rank names into the rank order that
 * the play rule uses. draw scales the hammer face down, tints a dimmed face grey, and lays the
 * shallow-water frame over the face. With cheats on and F held, it also prints that frame number
 * with a black shadow. seqNForName and ranksAdjacent work as a pair: names become orders 2 to 14,
 * and two orders are adjacent at a gap of 1 or at the wrap gap of 12.
 */
#include "cards/CardData.h"

#include <string>

#include "cards/CardCatalogue.h"
#include "cards/FileNumbers.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "resources/RCMFile.h"

// Each face draws its pile tilt once, from the game's random source, when it is built.
TCardData::TCardData() : addRot(static_cast<float>(gameRandom().rnd(-5.0, 5.0))) {}

void TCardData::checkSpecScale() const {
  if (!isSpecCard()) return;
  Graphics& g = graphics();
  // The current scale is multiplied, so each call halves it again; the two calls in draw give 0.5
  // × 0.5 = 0.25.
  g.setScale(g.scaleX() * 0.5f, g.scaleY() * 0.5f);
}

void TCardData::draw(float x, float y, int shallow, int shallowFrame, int dim, int noDim) const {
  Graphics& g = graphics();
  checkSpecScale();
  checkSpecScale();
  if (dim && !noDim) {
    g.setColor(200, 200, 200);
    if (img) g.drawImage(*img, x, y, frame);
    g.setColor(255, 255, 255);
  } else if (img) {
    g.drawImage(*img, x, y, frame);
  }
  if (shallow) g.drawImage(cardCatalogue().shallowWaterImage, x - 1, y, shallowFrame);
  // Debugging the water animation: its frame number over the card.
  if (cheatsOn && g.font() && input().keyDown(keys::letter('F'))) {
    const std::string text = std::to_string(shallowFrame);
    int r, gr, b;
    // The pen colour is saved and restored, so the debug text leaves the caller's colour as it
    // was.
    g.getColor(r, gr, b);
    g.setColor(0, 0, 0);
    g.drawText(text, x + 1, y + 1);
    g.setColor(255, 255, 255);
    g.drawText(text, x, y);
    g.setColor(r, gr, b);
  }
}

int seqNForName(const std::string& nazwa) {
  const std::string name = upperAscii(trimBlanks(nazwa));
  if (name == "A") return 14;
  if (name == "K") return 13;
  if (name == "Q") return 12;
  if (name == "J") return 11;
  // Any other name goes through parseDataNumber and toInt, so "10" gives 10 and a NaN or huge
  // value is bounded.
  return filenumbers::toInt(static_cast<float>(parseDataNumber(name)));
}

bool ranksAdjacent(int seqA, int seqB) {
  if (seqA < 2 || seqA > 14 || seqB < 2 || seqB > 14) return false;
  const int gap = seqA > seqB ? seqA - seqB : seqB - seqA;
  // A gap of 12 only arises between 14 and 2. For example, (14, 2) gives 12, which is true, and
  // (13, 2) gives 11, which is false.
  return gap == 1 || gap == 12;
}
