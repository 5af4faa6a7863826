#pragma once
// The one place where the GUI toolkit and the message pop-up ask for sounds:
// "over" when the pointer enters a widget, "click" when one is clicked.
//
// The sound manager connects its players here when it starts and the
// requests reach it from then on; until then, and outside a run, they do nothing.
#include <functional>

namespace guisound {

void over();
void click();

// Routes the requests to these functions (empty functions: nothing).
void connect(std::function<void()> overSound, std::function<void()> clickSound);
void disconnect();

}  // namespace guisound
