#pragma once
// The digit font of the card table's counters (the drive and the score): a
// strip of eleven glyphs, the digits 0 to 9 and a point, each drawn from its
// top centre and followed by its own advance.
#include <string>

#include "platform/Image.h"

class ContentCheck;

class CyfryFont {
 public:
  static constexpr const char* kStrip = "gfx/cyfry.png";
  static constexpr int kFrameW = 30, kFrameH = 34, kFrames = 11;
  static constexpr int kPointFrame = 10;

  // Loads the strip, handled at the top centre of each glyph.
  static void load();
  // Names the strip, for the content check.
  static void checkContent(ContentCheck& check);

  // The decimal text of `value`, glyph by glyph from (x, y), the top centre
  // of the first glyph.
  static void drawNumbers(int value, float x, float y);
  // The same centred on x = centreX.
  static void drawNumbersCentred(int value, float centreX, float y);
  // The sum of the glyphs' advances.
  static int numbersWidth(int value);
  // The height of a glyph.
  static int numbersHeight();
  // The advance after a glyph of the strip.
  static int glyphWidth(int frame);

  ImagePtr strip;
};

// The digit font of the run.
CyfryFont& cyfryFont();
