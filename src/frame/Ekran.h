#pragma once
// The base of every screen: its result, its fades and the screen it is drawn over.
//
// A screen is created once for the whole run: `setup` loads its resources,
// each visit starts with the screen's own `prepare`, and its `mainLoop` runs
// frames (clearFrame, update, draw, endFrame) until its closing fade is done;
// most screens let runUntilLeft run those frames for them.
#include <functional>
#include <memory>
#include <string>

#include "core/Timing.h"
#include "platform/Image.h"

class TGui;

class TEkran {
 public:
  TEkran();
  virtual ~TEkran();
  TEkran(const TEkran&) = delete;
  TEkran& operator=(const TEkran&) = delete;

  virtual int setup() { return 0; }
  virtual void drawStandards();
  // Draws the screen's GUI document, if it has one.
  virtual void _drawGui();
  virtual void _drawBlackFade();
  virtual void _drawFade();
  virtual void _drawFade2();
  virtual void _drawMouse();
  virtual int draw() { return 0; }
  virtual void _updatePer() { approach(p, dp, pSpeed); }
  virtual void _updateFade() { approach(fade, dFade, fSpeed); }
  virtual void _updateFade2() { approach(fade2, dFade2, fSpeed2); }
  virtual void _updateAlpha() { approach(alpha, dAlpha, aSpeed); }
  // Gives every widget of the GUI document the screen's `alpha` (as opacity
  // and target), then updates the document.
  virtual void _updateGui();
  virtual int update() { return 0; }
  // Draws the screen into a fresh frame and grabs it.
  virtual ImagePtr _getMyScreen();
  virtual void STANDARD_DATA();
  // Lets the next frame's delta cover only the time from now (after loading).
  virtual void _prepareDelta();

  std::string id = "Screen Object";
  std::string wynik;
  int _exit = 0;
  float alpha = 1, dAlpha = 1;
  float fade = 0, dFade = 0;
  float p = 0, dp = 0;
  float aSpeed = 0.05f, fSpeed = 0.05f, pSpeed = 0.005f;
  float fade2 = 0, dFade2 = 0, fSpeed2 = 0.05f;
  std::unique_ptr<TGui> Gui;  // the screen's GUI document, if it has one
  TEkran* ekran = nullptr;

  // Sets the result and starts the closing fade to black.
  void leave(const std::string& result);
  // The closing fade has arrived: black (fade and dFade at 1) or faded out
  // (alpha and dAlpha at 0).
  bool closed() const;

 protected:
  // One frame of the standard loop: clearFrame, update, draw, endFrame.
  void runFrame();
  // The usual visit after `prepare`: frames until the closing fade has
  // arrived or `_exit` is set. After each frame `afterFrame` reads the
  // frame's input and may `leave`. Returns `wynik`.
  std::string runUntilLeft(const std::function<void()>& afterFrame = nullptr);
};
