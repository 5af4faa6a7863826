/*
 * Lays out, hit-tests and draws a bar title's drop-down panel in coordinates relative to the bar.
 * layout must run before entryAt or draw, because it sets the panel bounds, the row height and the
 * fallback font used by entries that name no font.
 */
#include "gui/Menu.h"

#include <algorithm>

#include "gui/Theme.h"
#include "platform/Graphics.h"

namespace {
constexpr float kPad = 8;
ImageFontPtr entryFont(const TMenu::Entry& e, const ImageFontPtr& fallback) { return e.font ? e.font : fallback; }
}  // namespace

void TMenu::layout(float x, float y, const ImageFontPtr& fallback) {
  font = fallback;
  float widest = 0, tallest = 0;
  for (const Entry& e : entries) {
    const ImageFontPtr f = entryFont(e, font);
    if (!f) continue;
    widest = std::max(widest, static_cast<float>(f->textWidth(e.title)));
    tallest = std::max(tallest, static_cast<float>(f->height()));
  }
  // Each row is the tallest entry font plus 8. The panel adds four pads of width and two of
  // height, so two entries in a 16-high font with the widest title 100 give rows of 24 and a 132
  // by 64 panel.
  rowH = tallest + 8;
  dim.x = x;
  dim.y = y;
  dim.w = widest + 4 * kPad;
  dim.h = rowH * static_cast<float>(entries.size()) + 2 * kPad;
  dim.update();
}

bool TMenu::contains(float localX, float localY) const {
  return !entries.empty() && localX >= dim.x1 && localX <= dim.x2 && localY >= dim.y1 && localY <= dim.y2;
}

int TMenu::entryAt(float localX, float localY) const {
  if (!contains(localX, localY) || rowH <= 0) return -1;
  const float inside = localY - dim.y - kPad;
  if (inside < 0) return -1;
  // Rows count down from the top pad. A point in the bottom pad gives a row equal to the entry
  // count, and so returns -1.
  const int row = static_cast<int>(inside / rowH);
  return row < static_cast<int>(entries.size()) ? row : -1;
}

void TMenu::draw(float barX, float barY, const TTheme* theme, int hover, float alpha) const {
  if (entries.empty()) return;
  Graphics& g = graphics();
  const float x = barX + dim.x, y = barY + dim.y;
  g.setBlend(BlendMode::Alpha);
  g.setScale(1, 1);
  g.setColor(255, 255, 255);
  g.setAlpha(alpha);
  if (theme) theme->panel.draw(x, y, dim.w, dim.h);
  const TRGB text = theme ? theme->textColour : TRGB{};
  for (size_t i = 0; i < entries.size(); ++i) {
    const float ry = y + kPad + rowH * static_cast<float>(i);
    if (static_cast<int>(i) == hover && theme) {
      g.setColor(theme->highlightColour.r, theme->highlightColour.g, theme->highlightColour.b);
      g.setAlpha(alpha * theme->highlightAlpha);
      g.drawRect(x + kPad / 2, ry, dim.w - kPad, rowH);
    }
    const ImageFontPtr f = entryFont(entries[i], font);
    if (!f) continue;
    g.setColor(text.r, text.g, text.b);
    g.setAlpha(alpha);
    g.drawText(*f, entries[i].title, x + 2 * kPad, ry + static_cast<int>((rowH - static_cast<float>(f->height())) / 2));
  }
  g.setAlpha(1);
}
