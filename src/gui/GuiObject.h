#pragma once
// The base of every widget a GUI document declares.
//
// Each frame the document calls update(ox, oy): the widget finds out whether
// the pointer is over it and whether it was clicked (or its key hit), runs
// its kind's own update (updateMe) and moves its opacity and scale toward
// their targets. draw(ox, oy) draws it; ox, oy offset everything (a widget
// inside a window gets the window's position).
#include <string>

#include "gui/Dim.h"

class Graphics;

class TGuiObject {
 public:
  // Widget kind codes (`_class`); 4, 5 and 6 are not used.
  enum Kind {
    kButton = 0,
    kTextList = 1,
    kWindow = 2,
    kText = 3,
    kAnimation = 7,
    kSlider = 8,
    kTextEntry = 9,
    kBar = 10,
    kControl = 11,
  };

  TGuiObject() = default;
  virtual ~TGuiObject() = default;
  TGuiObject(const TGuiObject&) = delete;
  TGuiObject& operator=(const TGuiObject&) = delete;

  // Shifts the bounds and their cached corners.
  virtual void move(float dx, float dy);
  // Moves so that dim.x, dim.y become (x, y), by whole units.
  virtual void setPosition(float x, float y);
  // Visible, active, and no pointer state.
  virtual void clear();
  virtual void update(float ox, float oy);
  // The kind's own update (updateMe), with whole-number offsets.
  virtual void updateClass(float ox, float oy);
  // `_scale` and `_alpha` toward their targets by `wzr` per 1/60 s.
  virtual void updateParams();
  virtual void wygasAlpha() { _dAlpha = 0; }
  virtual void wygasScale() { _dScale = 0; }
  // A red debugging outline along the bounds.
  virtual void _drawFrame();
  virtual void draw(float ox, float oy) {}
  virtual void setKey(int key) { _key = key; }
  virtual void setRGB(int r, int g, int b) { rgb = newRGB(r, g, b); }
  virtual void setState(int visible, int active) {
    _v = visible;
    _a = active;
  }
  // Widgets recompute their bounds here (after a caption or picture changed).
  virtual void countDims() {}
  virtual void countDims2() {}

  // The kind-specific step of update(); nothing in the base.
  virtual void updateMe(float ox, float oy) {}

  // Reads the "VISIBLE" and "ACTIVE" properties every kind shares; other
  // properties are left to the kind.
  void readStateProperty(const std::string& key, const std::string& value);
  // Alpha blending, scale 1, white and the widget's opacity: where drawing a
  // widget starts.
  Graphics& beginDraw() const;
  // Whether the pointer position lies within the bounds moved by (ox, oy), edges included.
  bool pointerWithin(float ox, float oy) const;
  // Whether `rgb` holds a colour (a document may say "-1" for none).
  bool hasRGB() const { return rgb.r >= 0; }

  std::string _id;
  int _v = 1;
  int _a = 1;
  int _class = kButton;
  TDim dim;
  float _alpha = 1, _dAlpha = 1;
  float _scale = 1, _dScale = 1;
  TRGB rgb;
  int _over = 0;
  int _clicked = 0;
  int _holded = 0;
  float wzr = 0.03f;
  int _key = 0;
};

// A widget holding several choices (bars, text lists, windows with their
// controls): the document reports the choice clicked or pointed at by the
// choice's own name.
class TGuiSelector : public TGuiObject {
 public:
  virtual void _clean() {
    _clickedOp.clear();
    _overOp.clear();
  }

  std::string _clickedOp;
  std::string _overOp;
};
