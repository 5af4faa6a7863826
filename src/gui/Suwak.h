#pragma once
// A themed horizontal slider ("SLIDER"): `_value` runs from 0 at its left end
// to 1 at its right end. Pressing on it moves the knob there, and the knob
// follows the pointer while the button stays down, even off the slider. Each
// frame that changes the value reports a click by the slider's name.
//
// Declaration: POSITION = "x y width", VALUE = percent (0 to 100).
#include <memory>
#include <string>

#include "gui/GuiObject.h"
#include "gui/SmallObject.h"
#include "gui/Theme.h"

class TGui;

class TSuwak : public TGuiObject, public TThemed {
 public:
  TSuwak() { _class = kSlider; }

  static std::unique_ptr<TSuwak> createFromList(const std::string& name, const TSimpleEntries& properties,
                                                TGui* gui = nullptr);
  void updateMe(float ox, float oy) override;
  void draw(float ox, float oy) override;
  void setValue(float v);

  float _value = 0;
  int _dragging = 0;
};
