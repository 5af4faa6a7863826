#pragma once
// Message boxes. Off-screen runs (and runs with QUILLMERE_NO_DIALOGS=1) never
// block on a box: the message goes to the standard error instead.
#include <string>

namespace dialogs {

void messageBox(const std::string& title, const std::string& text, bool serious);

// Whether boxes are shown on the screen (false: they are only printed).
bool interactive();
void setInteractive(bool on);

}  // namespace dialogs
