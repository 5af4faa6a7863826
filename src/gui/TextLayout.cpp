/*
 * Breaks a text into lines using plain arithmetic, then draws from that result. layoutWrappedText
 * appends a space, splits at every space, and grows each line until the trimmed candidate would
 * exceed the width. It then places each line by its alignment and gives the words of justified
 * lines their own positions. The draw functions choose a font, measure through fontMeasure and
 * render the laid lines, or strokes across them. textTail separately finds the longest end of a
 * text that fits behind "..".
 */
#include "gui/TextLayout.h"

#include "core/Strings.h"
#include "platform/Graphics.h"
#include "platform/TextCodec.h"

namespace {

// Every space splits, so "a  b " gives "a", "", "b" and a final "".
std::vector<std::string> splitAtSpaces(std::string_view text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(' ', start);
    if (at == std::string_view::npos) {
      words.emplace_back(text.substr(start));
      return words;
    }
    words.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string trimSpaces(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

// Truncates toward zero: 3.7 gives 3 and -2.5 gives -2.
float whole(float v) { return static_cast<float>(static_cast<int>(v)); }

}  // namespace

int alignCodeOrNone(std::string_view word) {
  const std::string w = upperAscii(word);
  if (w == "RIGHT") return kAlignRight;
  if (w == "LEFT") return kAlignLeft;
  if (w == "CENTER") return kAlignCenter;
  if (w == "JUSTIFY") return kAlignJustify;
  return -1;
}

int alignCode(std::string_view word) {
  const int code = alignCodeOrNone(word);
  return code < 0 ? kAlignLeft : code;
}

TextMeasure fontMeasure(const ImageFontPtr& font) {
  TextMeasure m;
  // The lambda captures its own copy of the font handle.
  m.width = [font](std::string_view s) { return font ? static_cast<float>(font->textWidth(s)) : 0.0f; };
  // With no font everything measures 0, so with a width of 0 or more every word fits on one line.
  m.height = font ? static_cast<float>(font->height()) : 0;
  return m;
}

WrappedText layoutWrappedText(std::string_view text, float x, float y, float width, std::string_view align,
                              const TextMeasure& measure, float lineGap) {
  const int code = alignCode(align);
  WrappedText out;
  out.lineHeight = measure.height + lineGap;
  // The appended space makes the last word "", which only adds a space to the current line that
  // trimming removes.
  const std::vector<std::string> words = splitAtSpaces(std::string(text) + " ");

  auto place = [&](const std::string& raw, bool last) {
    LaidLine line;
    line.text = trimSpaces(raw);
    line.width = measure.width(line.text);
    // The line's top follows from how many lines came before it: the third line sits at y plus
    // twice lineHeight.
    line.y = y + out.lineHeight * static_cast<float>(out.lines.size());
    line.x = x;
    if (code == kAlignRight) {
      // Right alignment: a width of 100 and a line of 37.5 give x + 62.
      line.x = x + whole(width - line.width);
    } else if (code == kAlignCenter) {
      // Centring: a width of 100 and a line of 37 give x + 50 - 18 = x + 32.
      line.x = x + whole(width / 2) - whole(line.width / 2);
    } else if (code == kAlignJustify && !last) {
      const std::vector<std::string> parts = splitAtSpaces(line.text);
      float inked = 0;
      for (const std::string& p : parts) inked += measure.width(p);
      // Leftover width is shared evenly between words: a width of 100 and three words measuring 60
      // in all give gaps of 20.
      const float gap = parts.size() > 1 ? (width - inked) / static_cast<float>(parts.size() - 1) : 8;
      float before = 0;
      for (size_t j = 0; j < parts.size(); ++j) {
        // Each word's x is the start plus the gaps before it plus the widths of the words before
        // it.
        line.words.push_back({parts[j], x + static_cast<float>(j) * gap + before});
        before += measure.width(parts[j]);
      }
    }
    out.lines.push_back(std::move(line));
  };

  std::string current;
  // Recomputed from `current` after each word, so empty words from leading double spaces leave the
  // line empty.
  bool empty = true;
  for (const std::string& word : words) {
    const std::string candidate = empty ? word : current + " " + word;
    // A word that does not fit starts the next line; on an empty line it
    // stays (however wide), so no line is ever left blank for it. Spaces at
    // the ends need no room: they are trimmed when the line is drawn.
    if (!empty && measure.width(trimSpaces(candidate)) > width) {
      place(current, false);
      // The word that did not fit starts the new line.
      current = word;
    } else {
      current = candidate;
    }
    empty = current.empty();
  }
  // The last line is always placed, so even an empty text yields one line, and its height is
  // lineHeight.
  place(current, true);
  // Truncates: a lineHeight of 17.5 over 3 lines gives 52.
  out.height = static_cast<int>(out.lineHeight * static_cast<float>(out.lines.size()));
  return out;
}

namespace {

// No font given falls back to the font currently set on the graphics.
ImageFontPtr fontOrCurrent(const ImageFontPtr& font) { return font ? font : graphics().font(); }

}  // namespace

int drawWrappedText(std::string_view text, float x, float y, float width, std::string_view align, float /*adh*/,
                    const ImageFontPtr& font, float lineGap) {
  const ImageFontPtr f = fontOrCurrent(font);
  const WrappedText laid = layoutWrappedText(text, x, y, width, align, fontMeasure(f), lineGap);
  // With no font at all, the lines are laid out but not drawn, and the height returned comes from
  // lineGap alone.
  if (f) {
    Graphics& g = graphics();
    for (const LaidLine& line : laid.lines) {
      // Lines that are not justified, and the last line of a justified text, are drawn whole.
      if (line.words.empty()) {
        g.drawText(*f, line.text, line.x, line.y);
      } else {
        for (const LaidWord& w : line.words) g.drawText(*f, w.text, w.x, line.y);
      }
    }
  }
  return laid.height;
}

int drawStruckText(std::string_view text, float x, float y, float width, std::string_view align, float adh,
                   const ImageFontPtr& font, float lineGap, float part) {
  const ImageFontPtr f = fontOrCurrent(font);
  const TextMeasure measure = fontMeasure(f);
  const WrappedText laid = layoutWrappedText(text, x, y, width, align, measure, lineGap);
  // Clamped: 1.5 becomes 1 and -0.2 becomes 0.
  part = part < 0 ? 0 : (part > 1 ? 1 : part);
  Graphics& g = graphics();
  for (const LaidLine& line : laid.lines) {
    float left = line.x, span = line.width;
    if (!line.words.empty()) {
      // On a justified line the stroke runs from the first word to the end of the last, across the
      // stretched width.
      left = line.words.front().x;
      span = line.words.back().x + measure.width(line.words.back().text) - left;
    }
    // An empty line or a part of 0 draws no stroke.
    if (span <= 0 || part <= 0) continue;
    // The stroke sits half the text height below the line's top.
    const float middle = line.y + measure.height / 2;
    g.drawLine(left, middle, left + span * part, middle);
  }
  return laid.height;
}

int drawStruckText(std::string_view text, float x, float y, float width, std::string_view align, float adh,
                   const ImageFontPtr& font, float lineGap) {
  return drawStruckText(text, x, y, width, align, adh, font, lineGap, 1);
}

std::string textTail(std::string_view text, float width, const TextMeasure& measure) {
  const std::u32string letters = textcodec::toUtf32(text);
  // Drops one code point at a time from the front, so the first candidate that fits is the longest
  // tail; with i equal to the size, the last try is ".." alone. Even a text that would fit whole
  // comes back with ".." in front.
  for (size_t i = 0; i <= letters.size(); ++i) {
    const std::string candidate = ".." + textcodec::fromUtf32(std::u32string_view(letters).substr(i));
    if (measure.width(candidate) <= width) return candidate;
  }
  return "";
}

std::string drawTextTail(std::string_view text, float x, float y, float width) {
  const ImageFontPtr f = graphics().font();
  const std::string tail = textTail(text, width, fontMeasure(f));
  // Draws only with a font and only when something fits.
  if (f && !tail.empty()) graphics().drawText(*f, tail, x, y);
  return tail;
}
