#pragma once
// The name entry: a small scroll over the screen that asked, on which a
// player types a profile name. Letters appear upper-cased, at most
// kMaxProfileName of them; Enter or "ok" accepts, Escape or "cancel" gives
// "". A character no profile name may hold (the forbidden punctuation, the
// space and every other blank, control, direction and invisible characters)
// is refused as it is typed, and "ok" shows only while the name is one the
// profile manager takes: a name accepted here is never refused afterwards.
// While the name is another player's, "ok" hides and a line says so.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class ContentCheck;
class TProfile;
class TProfileManager;

class TEnterText : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/enterText/enterText.gui";
  static constexpr const char* kPanel = "gfx/gui/enterText/panel.png";
  static constexpr int64_t kBlinkMs = 500;

  TEnterText() { id = "Enter Text"; }

  int setup() override;
  static void checkContent(ContentCheck& check);

  // Shows the entry over `screen` with `start` already typed until it has
  // faded out; the name entered, or "" when cancelled.
  std::string mainloop(TEkran* screen, const std::string& start);
  void prepare(TEkran* screen, const std::string& start);
  int update() override;
  int draw() override;

  // One typed character: Enter (13) accepts, Escape (27) cancels, Backspace
  // (8) takes the last character back; any other is added upper-cased unless
  // a name may not hold it or the name is full.
  void takeChar(char32_t c);
  // Starts closing with the name, unless it cannot be given.
  void goOk();
  // Starts closing with "".
  void goCancel();
  // Another listed player (not `editedProf`) has this name.
  bool nameTaken() const;
  // The profile manager would give this name: "ok" shows and Enter works.
  bool canAccept() const;

  std::string entry;       // the name being typed; the result
  int64_t time = 0;        // clock time of the caret's next blink
  int switch_ = 0;         // the caret is shown
  ImageFontPtr font;       // the entry
  ImageFontPtr font2;      // the prompt
  // The punctuation a name may not hold, one character each, space included.
  std::vector<std::string> forbiddenChars;
  std::string txtEnt;      // the prompt
  std::string txtAlready;  // said while the name is taken
  ImagePtr panel;
  // The profile being renamed (its own name is free for it); none for a new one.
  TProfile* editedProf = nullptr;
  int exists = 0;  // the entry is another player's name
  // The list names are checked against; the run's profile manager when none.
  TProfileManager* manager = nullptr;

 private:
  TProfileManager* _manager() const;
  void _updateButtons();
  bool closing_ = false;
};

// The name entry of the run.
TEnterText& enterText();
