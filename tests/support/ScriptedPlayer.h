#pragma once
// A scripted player for scenario tests: steps taken in order as each becomes
// ready, and clicks on the widgets of a GUI document.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gui/Gui.h"
#include "gui/GuiObject.h"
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
inline void clickWidget(TGui& gui, const char* name) {
  TGuiObject* widget = gui.getItem(name);
  ASSERT_NE(widget, nullptr) << name;
  Input::injectClick((widget->dim.x1 + widget->dim.x2) / 2, (widget->dim.y1 + widget->dim.y2) / 2);
}
