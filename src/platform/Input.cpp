/*
 * Turns SDL events, drained by poll(), into the state behind the Input singleton: keys held and
 * counted presses, a queue of typed characters, the mouse position in logical coordinates, button
 * state and counted clicks, focus and minimised flags, and one-shot close and Alt+F4 requests.
 * keyHit and mouseHit each return a count and clear it, so every press is reported once. The
 * inject functions build SDL events from the same codes and coordinates and push them onto SDL's
 * queue, so they take effect only at the next poll() and pass through the same handling as real
 * input. Window and render-device events are passed on to graphics() as redraw or resize requests.
 */
#include "platform/Input.h"

#include <SDL.h>

#include "platform/Graphics.h"
#include "platform/TextCodec.h"

namespace {

// Maps SDL key codes to keys:: codes, with 0 for any other key, which pressKey and releaseKey
// ignore; the ranges rely on letters, digits and F1 to F12 being consecutive in both sets.
int fromSdlKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return keys::kA + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return keys::k0 + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return keys::kF1 + (k - SDLK_F1);
  // Covers keypad 1 to 9 only; keypad 0 is matched in the switch below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return keys::kNumpad0 + 1 + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_BACKSPACE: return keys::kBackspace;
    case SDLK_TAB: return keys::kTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return keys::kEnter;
    case SDLK_ESCAPE: return keys::kEscape;
    case SDLK_SPACE: return keys::kSpace;
    case SDLK_PAGEUP: return keys::kPageUp;
    case SDLK_PAGEDOWN: return keys::kPageDown;
    case SDLK_END: return keys::kEnd;
    case SDLK_HOME: return keys::kHome;
    case SDLK_LEFT: return keys::kLeft;
    case SDLK_UP: return keys::kUp;
    case SDLK_RIGHT: return keys::kRight;
    case SDLK_DOWN: return keys::kDown;
    case SDLK_INSERT: return keys::kInsert;
    case SDLK_DELETE: return keys::kDelete;
    case SDLK_KP_0: return keys::kNumpad0;
    case SDLK_LSHIFT: return keys::kLeftShift;
    case SDLK_RSHIFT: return keys::kRightShift;
    case SDLK_LCTRL: return keys::kLeftControl;
    case SDLK_RCTRL: return keys::kRightControl;
    case SDLK_LALT: return keys::kLeftAlt;
    case SDLK_RALT: return keys::kRightAlt;
    default: return 0;
  }
}

SDL_Keycode toSdlKey(int key) {
  // Letters, digits and function keys are computed back; other codes are found by trying each
  // listed SDL key through fromSdlKey. Enter comes back as SDLK_RETURN, the first match; keypad 1
  // to 9 are not listed, so they, like any unmapped code, give SDLK_UNKNOWN.
  if (key >= keys::kA && key <= keys::kA + 25) return SDLK_a + (key - keys::kA);
  if (key >= keys::k0 && key <= keys::k0 + 9) return SDLK_0 + (key - keys::k0);
  if (key >= keys::kF1 && key <= keys::kF1 + 11) return SDLK_F1 + (key - keys::kF1);
  for (SDL_Keycode k : {SDLK_BACKSPACE, SDLK_TAB, SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE, SDLK_PAGEUP, SDLK_PAGEDOWN,
                        SDLK_END, SDLK_HOME, SDLK_LEFT, SDLK_UP, SDLK_RIGHT, SDLK_DOWN, SDLK_INSERT, SDLK_DELETE,
                        SDLK_KP_0, SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL, SDLK_RCTRL, SDLK_LALT, SDLK_RALT}) {
    if (fromSdlKey(k) == key) return k;
  }
  return SDLK_UNKNOWN;
}

// Window coordinates (points) to display pixels, for high-density displays.
void windowToPixels(float& x, float& y) {
  // Uses the window under the mouse, else the one with keyboard focus; with neither, the
  // coordinates pass unchanged.
  SDL_Window* win = SDL_GetMouseFocus();
  if (!win) win = SDL_GetKeyboardFocus();
  if (!win) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(win, &ww, &wh);
  const Graphics& g = graphics();
  // Scales by pixels per point: a window 800 points wide drawn at 1600 pixels turns x 100 into
  // 200. A zero size leaves the values as they are.
  if (ww > 0 && wh > 0 && g.pixelWidth() > 0) {
    x *= static_cast<float>(g.pixelWidth()) / ww;
    y *= static_cast<float>(g.pixelHeight()) / wh;
  }
}

int buttonIndex(Uint8 sdlButton) {
  // Only three buttons are tracked; 0 marks any other, which poll ignores after updating the
  // position.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return mousebuttons::kLeft;
    case SDL_BUTTON_RIGHT: return mousebuttons::kRight;
    case SDL_BUTTON_MIDDLE: return mousebuttons::kMiddle;
    default: return 0;
  }
}

Uint8 toSdlButton(int button) {
  // Any code other than right or middle is sent as the left button.
  switch (button) {
    case mousebuttons::kRight: return SDL_BUTTON_RIGHT;
    case mousebuttons::kMiddle: return SDL_BUTTON_MIDDLE;
    default: return SDL_BUTTON_LEFT;
  }
}

// Characters the keyboard gives as control codes in the typed-character queue.
char32_t controlChar(int key) {
  // The key code itself is queued as the character, so readers of takeChar compare it with these
  // keys constants.
  switch (key) {
    case keys::kBackspace:
    case keys::kEnter:
    case keys::kEscape: return static_cast<char32_t>(key);
    default: return 0;
  }
}

void pushEvent(SDL_Event& e) {
  // Before SDL's event system is up, injected events are dropped.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_PushEvent(&e);
}

}  // namespace

Input& input() {
  static Input instance;
  return instance;
}

void Input::poll() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: closeRequest_ = true; break;
      case SDL_KEYDOWN:
        // A first press sets and counts the key; auto-repeat only queues control characters again,
        // so holding Backspace keeps deleting without adding hits.
        if (!e.key.repeat) pressKey(fromSdlKey(e.key.keysym.sym));
        else if (char32_t c = controlChar(fromSdlKey(e.key.keysym.sym))) chars_.push_back(c);
        break;
      case SDL_KEYUP: releaseKey(fromSdlKey(e.key.keysym.sym)); break;
      case SDL_TEXTINPUT: {
        // One event may hold several UTF-8 code points; each is queued separately.
        std::string text = e.text.text;
        size_t pos = 0;
        while (pos < text.size()) chars_.push_back(textcodec::nextCodePoint(text, pos));
        break;
      }
      case SDL_MOUSEMOTION: {
        float x = static_cast<float>(e.motion.x), y = static_cast<float>(e.motion.y);
        // Window points become display pixels, then the letterbox turns them into logical
        // coordinates.
        windowToPixels(x, y);
        mouseX_ = graphics().letterbox().toLogicalX(x);
        mouseY_ = graphics().letterbox().toLogicalY(y);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        float x = static_cast<float>(e.button.x), y = static_cast<float>(e.button.y);
        windowToPixels(x, y);
        mouseX_ = graphics().letterbox().toLogicalX(x);
        mouseY_ = graphics().letterbox().toLogicalY(y);
        int b = buttonIndex(e.button.button);
        // An unknown button has still moved the pointer but changes no button state.
        if (b == 0) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          buttons_[b] = true;
          // Presses are counted and releases only clear the held flag, so a press and a release in
          // one poll still leave one hit.
          ++buttonHits_[b];
        } else {
          buttons_[b] = false;
        }
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            // A window brought back is being looked at, even where no focus event follows.
            minimised_ = false;
            focused_ = true;
            graphics().requestRedraw();
            break;
          // The system may have lost what the window showed.
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED: graphics().requestRedraw(); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: graphics().displayResized(); break;
          case SDL_WINDOWEVENT_CLOSE: closeRequest_ = true; break;
          default: break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: graphics().requestRedraw(); break;
      default: break;
    }
  }
}

void Input::pressKey(int key) {
  // 0 is an unmapped key, and codes at or past kCount lie outside the arrays.
  if (key <= 0 || key >= keys::kCount) return;
  down_[key] = true;
  ++hits_[key];
  // Alt+F4 counts only when left Alt is already held as F4 goes down; the flag stays set until
  // takeQuitKeys reads it.
  if (key == keys::kF4 && down_[keys::kLeftAlt]) quitKeys_ = true;
  if (char32_t c = controlChar(key)) chars_.push_back(c);
}

void Input::releaseKey(int key) {
  if (key <= 0 || key >= keys::kCount) return;
  down_[key] = false;
}

bool Input::keyDown(int key) const { return key > 0 && key < keys::kCount && down_[key]; }

// Returns the presses since the last call and clears them, so a second call in the same frame
// gives 0.
int Input::keyHit(int key) {
  if (key <= 0 || key >= keys::kCount) return 0;
  int n = hits_[key];
  hits_[key] = 0;
  return n;
}

char32_t Input::takeChar() {
  if (chars_.empty()) return 0;
  char32_t c = chars_.front();
  chars_.pop_front();
  return c;
}

// Only buttons 1 to 3 are valid; anything else reads as not held.
bool Input::mouseDown(int button) const { return button >= 1 && button <= 3 && buttons_[button]; }

int Input::mouseHit(int button) {
  if (button < 1 || button > 3) return 0;
  int n = buttonHits_[button];
  buttonHits_[button] = 0;
  return n;
}

// Counted presses and typed characters go, but keys held stay held.
void Input::flushKeys() {
  hits_.fill(0);
  chars_.clear();
}

void Input::flushMouse() { buttonHits_.fill(0); }

bool Input::takeCloseRequest() {
  // Read once: the flag is cleared as it is returned.
  bool r = closeRequest_;
  closeRequest_ = false;
  return r;
}

bool Input::takeQuitKeys() {
  const bool pressed = quitKeys_;
  quitKeys_ = false;
  return pressed;
}

// Every field returns to its default, held keys and queued characters included.
void Input::reset() { *this = Input(); }

void Input::injectMouseMove(float logicalX, float logicalY) {
  const Letterbox& lb = graphics().letterbox();
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  // Logical coordinates become display pixels, truncated to whole numbers, and poll() then handles
  // the event as it handles real motion.
  e.motion.x = static_cast<Sint32>(lb.toPixelX(logicalX));
  e.motion.y = static_cast<Sint32>(lb.toPixelY(logicalY));
  pushEvent(e);
}

namespace {
void pushButton(int button, bool down, float logicalX, float logicalY) {
  const Letterbox& lb = graphics().letterbox();
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = toSdlButton(button);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(lb.toPixelX(logicalX));
  e.button.y = static_cast<Sint32>(lb.toPixelY(logicalY));
  pushEvent(e);
}
}  // namespace

void Input::injectMouseButton(int button, bool down) {
  // Uses the last position poll() recorded.
  pushButton(button, down, input().mouseX(), input().mouseY());
}

void Input::injectClick(float logicalX, float logicalY, int button) {
  // Move, press and release are queued in that order; after the next poll() mouseHit gives 1 while
  // mouseDown is already false.
  injectMouseMove(logicalX, logicalY);
  pushButton(button, true, logicalX, logicalY);
  pushButton(button, false, logicalX, logicalY);
}

void Input::injectKey(int key, bool down) {
  // Zero-initialised, so repeat is 0 and poll() treats the event as a fresh press; a key with no
  // SDL code becomes SDLK_UNKNOWN and is ignored.
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = toSdlKey(key);
  pushEvent(e);
}

void Input::injectKeyPress(int key) {
  // After the next poll() keyHit gives 1 and keyDown is false; for Backspace, Enter or Escape one
  // control character is also queued.
  injectKey(key, true);
  injectKey(key, false);
}

void Input::injectText(const std::string& utf8) {
  size_t pos = 0;
  // Each code point is sent as its own text event holding that code point's bytes, so poll()
  // queues the characters in order.
  while (pos < utf8.size()) {
    size_t start = pos;
    textcodec::nextCodePoint(utf8, pos);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::string one = utf8.substr(start, pos - start);
    SDL_strlcpy(e.text.text, one.c_str(), sizeof e.text.text);
    pushEvent(e);
  }
}

void Input::injectFocus(bool active) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = active ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  pushEvent(e);
}

void Input::injectExposed() {
  SDL_Event e{};
  // poll() turns this into a redraw request.
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  pushEvent(e);
}

void Input::injectCloseRequest() {
  SDL_Event e{};
  // Sent as SDL_QUIT, which poll() turns into a close request.
  e.type = SDL_QUIT;
  pushEvent(e);
}
