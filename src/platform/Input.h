#pragma once
// Keyboard, mouse and window state, built from the system's events.
//
// "Hits" count presses since they were last read: reading a key's or a
// button's hits returns the count and clears it. Typed characters queue up,
// with Backspace (8), Enter (13) and Escape (27) among them.
//
// Tests and scripted runs inject events through the same queue the system
// uses, so injected input takes exactly the path of real input.
#include <array>
#include <deque>
#include <string>

#include "platform/Keys.h"

class Input {
 public:
  // Takes every pending system event into the state.
  void poll();

  bool keyDown(int key) const;
  int keyHit(int key);
  // Next typed character (a code point), 0 when none is waiting.
  char32_t takeChar();

  bool mouseDown(int button) const;
  int mouseHit(int button);
  // Pointer position in logical screen coordinates.
  float mouseX() const { return mouseX_; }
  float mouseY() const { return mouseY_; }

  // Forgets pending key hits and typed characters.
  void flushKeys();
  // Forgets pending mouse button hits.
  void flushMouse();
  void flush() {
    flushKeys();
    flushMouse();
  }

  // The window's close button was used; consumed when read.
  bool takeCloseRequest();
  // F4 was pressed while Left Alt was held at that very moment (the quit
  // keys), however quickly the keys came; consumed when read.
  bool takeQuitKeys();
  // Forgets quit keys nobody read within the frame they came in, so they
  // cannot end the game later by surprise.
  void forgetQuitKeys() { quitKeys_ = false; }
  // The window is not active (it lost the focus or was minimised).
  bool suspended() const { return !focused_ || minimised_; }

  // Forgets everything, as at start-up.
  void reset();

  // --- injection: posted as system events, taken by the next poll() ---------
  static void injectMouseMove(float logicalX, float logicalY);
  static void injectMouseButton(int button, bool down);
  // A press and release in the same poll.
  static void injectClick(float logicalX, float logicalY, int button = 1);
  static void injectKey(int key, bool down);
  static void injectKeyPress(int key);
  static void injectText(const std::string& utf8);
  static void injectFocus(bool active);
  // The system asks for the window to be drawn again.
  static void injectExposed();
  static void injectCloseRequest();

 private:
  void pressKey(int key);
  void releaseKey(int key);

  std::array<bool, keys::kCount> down_{};
  std::array<int, keys::kCount> hits_{};
  std::deque<char32_t> chars_;
  std::array<bool, 4> buttons_{};
  std::array<int, 4> buttonHits_{};
  float mouseX_ = 0, mouseY_ = 0;
  bool closeRequest_ = false;
  bool quitKeys_ = false;
  bool focused_ = true;
  bool minimised_ = false;
};

Input& input();
