#pragma once
// Multi-line text: breaking a text into lines at spaces so that no line is
// wider than a column, with four alignments. The layout is computed apart
// from the drawing, so it can be measured without a display.
//
// Only spaces break lines (a line feed is an ordinary character). A word
// wider than the column stands alone on its line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ImageFont.h"

// Alignment codes; an empty or unknown word means LEFT.
enum TextAlign { kAlignRight = 0, kAlignLeft = 1, kAlignCenter = 2, kAlignJustify = 3 };
int alignCode(std::string_view word);
// The alignment code of a word, or -1 when the word is none of the four.
int alignCodeOrNone(std::string_view word);

// How wide a text is and how tall a line of it is.
struct TextMeasure {
  std::function<float(std::string_view)> width;
  float height = 0;  // the text height of "A"
};
// Measures with an image font (nothing measures 0).
TextMeasure fontMeasure(const ImageFontPtr& font);

struct LaidWord {
  std::string text;
  float x = 0;
};

struct LaidLine {
  std::string text;  // the line, without spaces at either end
  float x = 0, y = 0;
  float width = 0;
  // For a justified line: its words one by one with their positions.
  std::vector<LaidWord> words;
};

struct WrappedText {
  std::vector<LaidLine> lines;
  float lineHeight = 0;  // text height plus the line gap
  int height = 0;        // lineHeight x lines, in whole units
};

WrappedText layoutWrappedText(std::string_view text, float x, float y, float width, std::string_view align,
                              const TextMeasure& measure, float lineGap = 0);

// Draws a text wrapped to `width` with the alignment word ("LEFT", "RIGHT",
// "CENTER", "JUSTIFY") and returns the height it used. No font keeps the
// current font; `adh` is accepted and has no effect; `lineGap` is added to the
// line height.
int drawWrappedText(std::string_view text, float x, float y, float width, std::string_view align, float adh = 0,
                    const ImageFontPtr& font = nullptr, float lineGap = 0);
// The same layout with a line struck through the middle of each line instead
// of its text.
int drawStruckText(std::string_view text, float x, float y, float width, std::string_view align, float adh = 0,
                   const ImageFontPtr& font = nullptr, float lineGap = 0);
// The same, with each stroke drawn over the first `part` (0..1) of its line:
// a crossing-out that grows.
int drawStruckText(std::string_view text, float x, float y, float width, std::string_view align, float adh,
                   const ImageFontPtr& font, float lineGap, float part);

// The longest end of `text` that fits `width` with ".." in front ("" when not
// even ".." fits).
std::string textTail(std::string_view text, float width, const TextMeasure& measure);
// Draws textTail in the current font at (x, y) and returns it.
std::string drawTextTail(std::string_view text, float x, float y, float width);
