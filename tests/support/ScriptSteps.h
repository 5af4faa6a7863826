#pragma once
// A scripted player for tests that run the game's own loops: steps taken in
// order, each once its moment has come, and clicks on a document's widgets.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gui/Gui.h"
#include "platform/Input.h"

// One step: when `ready` holds, `act` once, then the next step.
struct Step {
  std::function<bool()> ready;
  std::function<void()> act;
};

// The steps of `a`, then those of `b`.
inline std::vector<Step> then(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A click on the middle of a widget of a document.
inline void click(TGui& gui, const char* name) {
  TGuiObject* widget = gui.getItem(name);
  ASSERT_NE(widget, nullptr) << name;
  Input::injectClick(widget->dim.x, widget->dim.y);
}
