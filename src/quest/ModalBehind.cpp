/*
 * Helpers shared by the quest's modal panels: one call advances every running effect list by a
 * frame, and another letters centred text with a shadow and an outline.
 */
#include "quest/ModalBehind.h"

#include "effects/Captions.h"
#include "effects/Emitter.h"
#include "effects/FireWork.h"
#include "effects/Particle.h"
#include "platform/Graphics.h"

#include <utility>

void updateEffectsBehind() {
  updateEmitters();
  updateParticles();
  TFireWork::updateAll();
  updateCaptions();
}

void drawOutlinedCentred(const ImageFontPtr& font, std::string_view text, float x, float y, float alpha) {
  if (!font) return;
  Graphics& g = graphics();
  const float left = x - font->textWidth(text) / 2.0f;
  // The caller's colour is saved here and restored after the black shadow and brown outline
  // passes, so the final text is drawn in it.
  int r = 255, gr = 255, b = 255;
  g.getColor(r, gr, b);
  g.setColor(0, 0, 0);
  g.setAlpha(alpha * 0.5f);
  // The shadow goes first, three pixels down and right, at half alpha, so the outline and the text
  // cover it.
  g.drawText(*font, text, left + 3, y + 3);
  g.setColor(40, 22, 10);
  g.setAlpha(alpha);
  for (const auto& [dx, dy] : {std::pair{-2, 0}, std::pair{2, 0}, std::pair{0, -2}, std::pair{0, 2}})
    g.drawText(*font, text, left + dx, y + dy);
  g.setColor(r, gr, b);
  g.drawText(*font, text, left, y);
}
