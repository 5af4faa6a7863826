/*
 * Polls the input layer into the run's single mouse on each update: presses, holds, position and
 * movement. It also keeps a list of pointer shapes, one of them current and drawn at the position.
 */
#include "gui/Mouse.h"

#include "core/RunSlot.h"
#include "core/Strings.h"
#include "gui/Dim.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/Settings.h"

TMouse& mouse() { return runObject<TMouse>("mouse"); }

void TMouse::update() {
  Input& in = input();
  leftPressed = in.mouseHit(mousebuttons::kLeft);
  rightPressed = in.mouseHit(mousebuttons::kRight);
  middleHit = in.mouseHit(mousebuttons::kMiddle);
  middleHold = in.mouseDown(mousebuttons::kMiddle) ? 1 : 0;
  leftHolded = in.mouseDown(mousebuttons::kLeft) ? 1 : 0;
  if (leftHolded) {
    // The hold start time is taken only on the first held frame and is reset on release.
    if (!_leftHolded) {
      _leftHoldedTime = gameClock().millisecs();
      _leftHolded = 1;
    }
  } else {
    _leftHoldedTime = 0;
    _leftHolded = 0;
  }
  // On the frame of a press the button reads as not held, so leftPressed and leftHolded are never
  // both 1.
  if (leftPressed) leftHolded = 0;
  px = x;
  py = y;
  x = static_cast<int>(in.mouseX());
  y = static_cast<int>(in.mouseY());
  // vx and vy are the previous position minus the current one, so moving right by 5 gives vx of
  // -5.
  vx = px - x;
  vy = py - y;
  if (cur) cur->update();
}

void TMouse::draw() {
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  const TSettings* chosen = RunSlot<TSettings>::get();
  // The system cursor is hidden only when settings exist and ask for the custom cursor.
  g.showSystemCursor(!(chosen && chosen->customCursor));
  if (_v == 1 && cur) cur->draw(x, y);
}

int TMouse::inRect(int rx, int ry, int rw, int rh) const {
  return (x >= rx && x <= rx + rw && y >= ry && y <= ry + rh) ? 1 : 0;
}

int TMouse::inDim(const TDim& d) const {
  return (x >= d.x && x <= d.x + d.w && y >= d.y && y <= d.y + d.h) ? 1 : 0;
}

void TMouse::addCursor(std::unique_ptr<TCursor> cursor) {
  cursor->_img->setHandle(static_cast<float>(cursor->_hx), static_cast<float>(cursor->_hy));
  cur = cursor.get();
  listaKursorow.push_back(std::move(cursor));
}

void TMouse::loadCursor(const std::string& id, const std::string& path, int hx, int hy, int frames, int timeDelta) {
  auto cursor = std::make_unique<TCursor>();
  cursor->_id = id;
  cursor->_hx = hx;
  cursor->_hy = hy;
  ImagePtr picture = Image::load(path);
  if (!picture) return;
  if (frames > 1) {
    // Each frame is the picture's width divided by frames, so a 96-wide picture of 3 frames gives
    // 32-wide frames; _maxFrames holds the last frame's index.
    ImagePtr strip = Image::loadStrip(path, picture->width() / frames, picture->height(), 0, frames);
    if (!strip) return;
    cursor->_img = strip;
    cursor->_maxFrames = frames - 1;
    cursor->_timeDelta = timeDelta;
  } else {
    cursor->_img = picture;
  }
  addCursor(std::move(cursor));
}

void TMouse::loadCursor(const std::string& id, const ImagePtr& image, int hx, int hy) {
  if (!image) return;
  auto cursor = std::make_unique<TCursor>();
  cursor->_id = id;
  cursor->_hx = hx;
  cursor->_hy = hy;
  cursor->_img = image;
  addCursor(std::move(cursor));
}

void TMouse::setCursor(const std::string& id) {
  TCursor* found = nullptr;
  for (const auto& c : listaKursorow)
    if (equalsIgnoreCase(c->_id, id)) found = c.get();
  if (found) cur = found;
}

void TMouse::clear() {
  input().flushMouse();
  leftPressed = 0;
  leftHolded = 0;
  rightPressed = 0;
  rightHolded = 0;
}
