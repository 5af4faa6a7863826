/*
 * Draws a laid-out word partly or wholly from the book's count of written letters, keeping in xx
 * the point where the quill's next letter lands.
 */
#include "screens/LogWord.h"

#include "core/Strings.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"

TLogWord::TLogWord(std::string word, int x0, int y0, int side, bool isTitle, int start)
    : st(std::move(word)), letters(utf8Letters(st)), x(x0), y(y0), siteSide(side), title(isTitle), startI(start), xx(x0) {}

void TLogWord::draw(ImageFont& font, int written) {
  xx = x;
  if (written <= startI) return;
  const int shown = written - startI >= length() ? length() : written - startI;
  Graphics& g = graphics();
  // A whole word is drawn as one string, so xx comes from the width of the full text rather than
  // from the letter widths added up.
  if (shown == length()) {
    g.drawText(font, st, static_cast<float>(x), static_cast<float>(y));
    xx = x + font.textWidth(st);
    return;
  }
  for (int i = 0; i < shown; ++i) {
    g.drawText(font, letters[static_cast<size_t>(i)], static_cast<float>(xx), static_cast<float>(y));
    xx += font.textWidth(letters[static_cast<size_t>(i)]);
  }
}
