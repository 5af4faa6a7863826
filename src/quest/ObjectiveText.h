#pragma once
// One line of a stage's objectives: the description with its threshold put
// in, and whether it is met. The summary lists them with ticks; the
// objectives panels draw them on their scroll, crossed out when reached; the
// table lists them under the stage's title.
#include <string>

#include "platform/Image.h"
#include "platform/ImageFont.h"

class TObjectiveText {
 public:
  // The line from the description of the objective's kind, split at
  // "#VALUE#"; a kind-1 line (perfect levels) takes `perfectsWord` after the
  // number instead of the description's second part.
  static TObjectiveText make(const std::string& description, int value, const std::string& perfectsWord, int kind);

  // The summary's line at (x, y): its tick (`on` or `off` by `win`) and its
  // text; the height used.
  int draw(float x, float y, float width, const ImageFontPtr& font, float alpha, const ImagePtr& on,
           const ImagePtr& off) const;
  // The panels' line: wrapped to `width`, struck through over `crossed` (0..1)
  // of its length when reached; the height used.
  int draw2(float x, float y, float width, const ImageFontPtr& font, float alpha, float crossed) const;
  // The table's line: wrapped to `width`, white over a dark copy two pixels
  // right and down, struck through when reached; the height used.
  int draw3(float x, float y, float width, const ImageFontPtr& font, float alpha) const;

  // Wrapped text in white over a dark copy two pixels right and down, as the
  // table's objectives panel writes it; the height used.
  static int drawShadowed(const std::string& text, float x, float y, float width, const char* align,
                          const ImageFontPtr& font, float alpha);

  std::string txt1, txt2;
  int value = 0;
  int win = 0;
  std::string txt;
};
