#include "effects/CyfryFont.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "platform/Graphics.h"
#include "resources/ContentCheck.h"

CyfryFont& cyfryFont() { return runObject<CyfryFont>("counter digits"); }

namespace {

// The advances of the glyphs, in strip order: 0 to 9, then the point.
constexpr int kAdvances[CyfryFont::kFrames] = {16, 18, 18, 16, 17, 16, 16, 18, 18, 18, 18};

// The strip frame of a character of a number's text, or -1.
int frameOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return c == '.' ? CyfryFont::kPointFrame : -1;
}

}  // namespace

void CyfryFont::load() {
  ImagePtr strip = Image::loadStrip(basePath + kStrip, kFrameW, kFrameH, 0, kFrames);
  if (strip) strip->setHandle(kFrameW / 2.0f, 0);
  cyfryFont().strip = strip;
}

void CyfryFont::checkContent(ContentCheck& check) {
  check.needPicture(kStrip, "loading", "counter digits", {kFrameW, kFrameH, kFrames});
}

int CyfryFont::glyphWidth(int frame) { return frame >= 0 && frame < kFrames ? kAdvances[frame] : 0; }

void CyfryFont::drawNumbers(int value, float x, float y) {
  const ImagePtr& strip = cyfryFont().strip;
  if (!strip) return;
  for (char c : std::to_string(value)) {
    const int frame = frameOf(c);
    // A minus sign has no glyph: it is left out, and so is its advance.
    if (frame < 0) continue;
    graphics().drawImage(*strip, x, y, frame);
    x += static_cast<float>(glyphWidth(frame));
  }
}

void CyfryFont::drawNumbersCentred(int value, float centreX, float y) {
  // Each glyph stands centred on its advance: the first one's half is added back.
  int first = 0;
  for (char c : std::to_string(value))
    if (frameOf(c) >= 0) {
      first = glyphWidth(frameOf(c));
      break;
    }
  drawNumbers(value, centreX - static_cast<float>(numbersWidth(value)) / 2 + static_cast<float>(first) / 2, y);
}

int CyfryFont::numbersWidth(int value) {
  int width = 0;
  for (char c : std::to_string(value)) width += glyphWidth(frameOf(c));
  return width;
}

int CyfryFont::numbersHeight() {
  const CyfryFont* font = RunSlot<CyfryFont>::get();
  return font && font->strip ? font->strip->height() : kFrameH;
}
