#pragma once
// Messages about broken GUI documents: a message box (not marked serious)
// naming the document and what is wrong. Loading goes on after every one.
#include <functional>
#include <string>

void guiError(const std::string& text);

// Sees every message of the run as it is shown (a designer's console, tests).
// An empty function removes the listener; outside a run there is none.
using GuiErrorListener = std::function<void(const std::string& text)>;
void setGuiErrorListener(GuiErrorListener listener);
