/*
 * Advances and draws one pointer shape: update steps the frame on the game clock, draw resets the
 * graphics state and draws the current frame.
 */
#include "gui/Cursor.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"

int TCursor::update() {
  if (_timeDelta <= 0 || _maxFrames <= 0) return 0;
  const long long now = gameClock().millisecs();
  if (now < _time) return 0;
  _time = now + _timeDelta;
  // The frame restarts at 0 once it passes _maxFrames.
  if (++_frame > _maxFrames) _frame = 0;
  return 1;
}

void TCursor::draw(int x, int y) const {
  if (!_img) return;
  Graphics& g = graphics();
  g.setColor(255, 255, 255);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setAlpha(1);
  g.drawImage(*_img, static_cast<float>(x), static_cast<float>(y), _maxFrames > 0 ? _frame : 0);
}
