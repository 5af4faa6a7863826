/*
 * Keeps one alpha and one target per UTF-8 letter. update steps every alpha toward its target and,
 * once a letter passes border, opens the next letter's target, so the letters start one after
 * another. draw2 lays the letters out from the left edge of the centred whole text, adding each
 * letter's own width.
 */
#include "effects/StoryText.h"

#include <algorithm>

#include "core/Strings.h"
#include "core/Timing.h"
#include "platform/Graphics.h"

TStoryText::TStoryText(std::string text, bool start) : txt(std::move(text)), letters(utf8Letters(txt)) {
  a.assign(letters.size(), 0.0f);
  da.assign(letters.size(), 0.0f);
  // Empty text has no letters, so nothing starts and update reports it finished at once.
  if (start && !da.empty()) da[0] = 1;
}

void TStoryText::showNow() {
  for (size_t i = 0; i < a.size(); ++i) a[i] = da[i] = 1;
  znak = static_cast<int>(a.size());
}

bool TStoryText::update() {
  if (a.empty()) return true;
  // The last letter is shown fully only after all the others, so no further work is needed.
  if (a.back() >= 1) return true;
  for (size_t i = 0; i < a.size(); ++i) {
    approach(a[i], da[i], speed);
    // The next letter opens within the same pass, and the loop reaches it straight after, so it
    // starts moving in that same update.
    if (a[i] > border && i + 1 < a.size() && da[i + 1] == 0) {
      da[i + 1] = 1;
      znak = static_cast<int>(i + 1);
    }
  }
  return a.back() >= 1;
}

void TStoryText::draw(ImageFont& font, float y) const {
  graphics().setColor(0, 0, 0);
  draw2(font, 512, y);
}

void TStoryText::draw2(ImageFont& font, float x, float y) const {
  if (da.empty() || da[0] == 0) return;
  Graphics& g = graphics();
  const float startAlpha = g.alpha();
  // The integer width is halved before conversion, so an odd width rounds the start toward x.
  float left = x - static_cast<float>(font.textWidth(txt) / 2);
  for (size_t i = 0; i < letters.size(); ++i) {
    if (a[i] > 0) {
      // Each letter's alpha is scaled by maxA and by the alpha that was set when drawing began;
      // that alpha is restored afterwards.
      g.setAlpha(a[i] * maxA * startAlpha);
      g.drawText(font, letters[i], left, y);
    }
    left += static_cast<float>(font.textWidth(letters[i]));
  }
  g.setAlpha(startAlpha);
}
