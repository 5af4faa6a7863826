#pragma once
// The few run-wide things the GUI toolkit takes from the rest of the game: the
// window theme of widgets whose document names none, the fonts declared
// outside any document, the sounds of pointing at and clicking a widget, and
// whoever listens for broken documents. The run owns it; the loading screen
// fills in the theme and the sound manager the sounds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TRGMFont;
class TTheme;

class TGuiShared {
 public:
  TGuiShared();
  ~TGuiShared();

  std::shared_ptr<TTheme> defaultTheme;
  std::vector<std::unique_ptr<TRGMFont>> fonts;
  std::function<void()> overSound, clickSound;
  std::function<void(const std::string& text)> errorListener;
};

// The shared GUI state of the run, or nothing outside a run (tools and fuzz
// targets read documents without one).
TGuiShared* guiShared();
// The default theme of the run, or none.
std::shared_ptr<TTheme> defaultTheme();
