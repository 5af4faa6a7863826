// Line breaking and alignment, measured with a font of fixed-width letters
// (10 units each, lines 20 high), so every position is known exactly.
#include "gui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/Text.h"
#include "platform/Graphics.h"
#include "platform/TextCodec.h"
#include "resources/FontCache.h"
#include "support/GameSession.h"

namespace {

TextMeasure fixed() {
  TextMeasure m;
  m.width = [](std::string_view s) { return 10.0f * static_cast<float>(textcodec::length(s)); };
  m.height = 20;
  return m;
}

std::vector<std::string> lines(const WrappedText& w) {
  std::vector<std::string> out;
  for (const LaidLine& l : w.lines) out.push_back(l.text);
  return out;
}

TEST(WrappedText, BreaksAtSpacesSoThatNoLineIsWiderThanTheColumn) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> expected;
  } cases[] = {
      {"", 100, {""}},
      {"a b", 10, {"a", "b"}},
      {"a b", 30, {"a b"}},
      {"one two three four", 90, {"one two", "three", "four"}},
      {"enormous a b", 40, {"enormous", "a b"}},
      {"a enormous b", 40, {"a", "enormous", "b"}},
      {"a  b", 100, {"a  b"}},
      {"line\nfeed", 200, {"line\nfeed"}},
      {" lead trail ", 100, {"lead trail"}},
  };
  // The cases show that empty text gives one empty line, that a line exactly as wide as the column
  // fits ("a b" is 30), that "one two" (70) fits in 90 while adding "three" would not, that a word
  // too long for the column gets a line of its own, that a double space and a newline are kept,
  // and that leading and trailing spaces are dropped.
  for (const Case& c : cases) {
    const WrappedText w = layoutWrappedText(c.text, 0, 0, c.width, "LEFT", fixed());
    EXPECT_EQ(lines(w), c.expected) << '"' << c.text << "\" in " << c.width;
    // The height is 20 per line, with no gap given.
    EXPECT_EQ(w.height, 20 * static_cast<int>(c.expected.size()));
    // Only a line of one word may be wider than the column.
    for (const LaidLine& l : w.lines) {
      if (l.text.find(' ') != std::string::npos) {
        EXPECT_LE(l.width, c.width) << l.text;
      }
    }
  }
}

TEST(WrappedText, PlacesLinesByAlignmentAndSpacesThemByTheLineGap) {
  struct Case {
    const char* align;
    float first, second;  // x of "abc" and of "de"
  } cases[] = {
      {"LEFT", 50, 50}, {"", 50, 50}, {"sideways", 50, 50}, {"right", 60, 70}, {"CENTER", 55, 60},
  };
  for (const Case& c : cases) {
    // "abc de" is 60 wide and cannot fit in 40, so it takes two lines with a gap of 4. Right: 50 +
    // 40 - 30 = 60 and 50 + 40 - 20 = 70; centre: 50 + 10/2 = 55 and 50 + 20/2 = 60. Unknown words
    // fall back to left.
    const WrappedText w = layoutWrappedText("abc de", 50, 100, 40, c.align, fixed(), 4);
    ASSERT_EQ(w.lines.size(), 2u);
    EXPECT_FLOAT_EQ(w.lines[0].x, c.first) << c.align;
    EXPECT_FLOAT_EQ(w.lines[1].x, c.second) << c.align;
    EXPECT_FLOAT_EQ(w.lines[1].y, 124) << "line height plus the gap";
    // Two lines of 20 plus a gap of 4 each: 48.
    EXPECT_EQ(w.height, 48);
  }
}

TEST(WrappedText, JustifiedLinesSpanTheColumnButTheLastStaysLeft) {
  // In 110, "aa bb cc dd" fits exactly at 110, and "ee ff gggggggg" would need 140, so "ee ff"
  // stands alone.
  const WrappedText w = layoutWrappedText("aa bb cc dd ee ff gggggggg hh", 10, 0, 110, "JUSTIFY", fixed());
  ASSERT_EQ(lines(w), (std::vector<std::string>{"aa bb cc dd", "ee ff", "gggggggg hh"}));
  for (size_t i = 0; i + 1 < w.lines.size(); ++i) {
    const LaidWord& last = w.lines[i].words.back();
    EXPECT_FLOAT_EQ(last.x + 10.0f * static_cast<float>(last.text.size()), 120) << w.lines[i].text;
    EXPECT_FLOAT_EQ(w.lines[i].words.front().x, 10);
  }
  // "ee ff" has 40 of letters in 110, leaving one gap of 70, so "ff" starts at 10 + 20 + 70 = 100.
  EXPECT_FLOAT_EQ(w.lines[1].words[1].x, 100) << "two words: one gap of 70";
  EXPECT_TRUE(w.lines.back().words.empty()) << "the last line is drawn left aligned";
  EXPECT_FLOAT_EQ(w.lines.back().x, 10);
  // "alone here" needs 100 in a width of 60, so "alone" gets a line by itself.
  const WrappedText single = layoutWrappedText("alone here", 10, 0, 60, "JUSTIFY", fixed());
  ASSERT_EQ(single.lines[0].words.size(), 1u);
  EXPECT_FLOAT_EQ(single.lines[0].words[0].x, 10) << "a one-word line stands at x";
}

TEST(WrappedText, AlignmentWordsAndTheTextWidgetsSetAlign) {
  // Words are matched without regard to case, and an empty or unknown word gives left.
  EXPECT_EQ(alignCode("right"), kAlignRight);
  EXPECT_EQ(alignCode("Justify"), kAlignJustify);
  EXPECT_EQ(alignCode(""), kAlignLeft);
  EXPECT_EQ(alignCode("MIDDLE"), kAlignLeft);
  TText t;
  t.setAlign("CENTER");
  t.setAlign("MIDDLE");
  EXPECT_EQ(t._align, kAlignCenter) << "an unknown word leaves the alignment";
}

TEST(TextTail, KeepsTheLongestEndThatFitsWithTwoDotsInFront) {
  // 60 leaves room for six letters: the two dots and "tain". Text that fits still gets the dots.
  EXPECT_EQ(textTail("captain", 60, fixed()), "..tain");
  EXPECT_EQ(textTail("ab", 100, fixed()), "..ab");
  EXPECT_EQ(textTail("żeglarz", 50, fixed()), "..arz") << "letters, not bytes";
  EXPECT_EQ(textTail("abc", 20, fixed()), "..");
  // 20 is exactly the two dots; at 19 nothing is returned.
  EXPECT_EQ(textTail("abc", 19, fixed()), "") << "not even the dots fit";
}

class TextDrawing : public GameSession {};

TEST_F(TextDrawing, DrawnTextUsesTheLayoutsHeightAndStrikesThroughTheMiddle) {
  ASSERT_TRUE(boot());
  ImageFontPtr font = getFont("", 20);
  Graphics& g = graphics();
  g.resetState();
  // "one two" (width 70 with this font's letters assumed under 80) and "three" make two lines,
  // each the font's height plus the gap of 2.
  const int h = drawWrappedText("one two three", 100, 100, 80, "LEFT", 0, font, 2);
  EXPECT_EQ(h, layoutWrappedText("one two three", 100, 100, 80, "LEFT", fontMeasure(font), 2).height);
  EXPECT_EQ(h, 2 * (font->height() + 2));
  g.clearDisplay();
  g.setColor(255, 0, 0);
  drawStruckText("aaaa", 100, 300, 400, "LEFT", 0, font, 0);
  // The trailing 0.5 strikes only the first half: a point a quarter along is red, one three
  // quarters along is not.
  drawStruckText("aaaa", 100, 400, 400, "LEFT", 0, font, 0, 0.5f);
  const Pixels px = g.readPixels();
  const int middle = font->height() / 2, width = font->textWidth("aaaa");
  auto red = [&](int x, int y) { return px.at(x, y)[0] > 200 && px.at(x, y)[1] < 50; };
  EXPECT_TRUE(red(100 + width / 2, 300 + middle));
  // Five units past the end of the text the line is not drawn, so the strike ends with the text.
  EXPECT_FALSE(red(100 + width + 5, 300 + middle));
  EXPECT_TRUE(red(100 + width / 4, 400 + middle));
  EXPECT_FALSE(red(100 + width * 3 / 4, 400 + middle)) << "half struck";
  g.resetState();
}

}  // namespace
