/*
 * Builds and draws objective lines. make splits the description at "#VALUE#" and rebuilds txt with
 * the number. The three draw methods letter that txt for the summary, the panels and the table,
 * and each returns the height used so callers can stack lines.
 */
#include "quest/ObjectiveText.h"

#include "gui/TextLayout.h"
#include "platform/Graphics.h"
#include <algorithm>

TObjectiveText TObjectiveText::make(const std::string& description, int value, const std::string& perfectsWord,
                                    int kind) {
  TObjectiveText line;
  const std::string marker = "#VALUE#";
  const size_t at = description.find(marker);
  // Without the marker the whole description comes first and the number is appended. With it,
  // "Reach #VALUE# points" and 500 give "Reach 500 points".
  line.txt1 = at == std::string::npos ? description : description.substr(0, at);
  line.txt2 = at == std::string::npos ? "" : description.substr(at + marker.size());
  if (kind == 1) line.txt2 = perfectsWord;
  line.value = value;
  // txt is rebuilt from the parts, so a kind-1 line reads txt1, the number, then perfectsWord.
  line.txt = line.txt1 + std::to_string(value) + line.txt2;
  return line;
}

int TObjectiveText::draw(float x, float y, float width, const ImageFontPtr& font, float alpha, const ImagePtr& on,
                         const ImagePtr& off) const {
  Graphics& g = graphics();
  g.setAlpha(alpha);
  g.setColor(255, 255, 255);
  // win picks the tick image; the text starts 34 pixels right of it and wraps in the rest of the
  // width.
  g.drawImage(win ? on : off, x, y);
  g.setColor(42, 42, 42);
  const int h = drawWrappedText(txt, x + 34, y + 2, width - 34, "LEFT", 0, font);
  g.setColor(255, 255, 255);
  // A line never takes less than 28 pixels, even when its text is shorter.
  return std::max(h, 28);
}

int TObjectiveText::draw2(float x, float y, float width, const ImageFontPtr& font, float alpha, float crossed) const {
  Graphics& g = graphics();
  g.setAlpha(alpha);
  g.setColor(42, 42, 42);
  const int h = drawWrappedText(txt, x, y, width, "LEFT", 0, font);
  // Only met lines are struck, and crossed 0 skips the strike.
  if (win && crossed > 0) {
    g.setColor(198, 40, 40);
    drawStruckText(txt, x, y, width, "LEFT", 0, font, 0, crossed);
  }
  g.setColor(255, 255, 255);
  return h;
}

int TObjectiveText::drawShadowed(const std::string& text, float x, float y, float width, const char* align,
                                 const ImageFontPtr& font, float alpha) {
  Graphics& g = graphics();
  g.setColor(0, 0, 0);
  g.setAlpha(alpha * 0.7f);
  // The dark copy is drawn first so the white text lands on top; only the second call's height is
  // returned.
  drawWrappedText(text, x + 2, y + 2, width, align, 0, font);
  g.setColor(255, 255, 255);
  g.setAlpha(alpha);
  return drawWrappedText(text, x, y, width, align, 0, font);
}

int TObjectiveText::draw3(float x, float y, float width, const ImageFontPtr& font, float alpha) const {
  Graphics& g = graphics();
  const int h = drawShadowed(txt, x, y, width, "LEFT", font, alpha);
  if (win) {
    // Light enough to read over the dark panel.
    g.setColor(240, 90, 70);
    // The strike is drawn over the whole line at once, with no partial crossing as in draw2.
    drawStruckText(txt, x, y, width, "LEFT", 0, font);
  }
  g.setColor(255, 255, 255);
  return h;
}
