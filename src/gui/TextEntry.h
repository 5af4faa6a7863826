#pragma once
// A one-line text input declared by a GUI document ("TEXTENTRY"): it takes
// one typed character a frame (Backspace removes the last one, Return
// confirms: the entry then reports a click), shows the end of a text too wide
// for it after "..", and blinks a block caret.
#include <memory>
#include <string>

#include "gui/GuiObject.h"
#include "gui/SmallObject.h"
#include "platform/ImageFont.h"

class TGui;

class TTextEntry : public TGuiObject {
 public:
  TTextEntry() { _class = kTextEntry; }

  void draw(float x, float y) override;
  void updateMe(float x, float y) override;
  void setInterwal(int ms) { _interwal = ms > 0 ? ms : 1; }
  const std::string& getTxt() const { return _txt; }
  void setTxt(const std::string& text) { _txt = text; }
  static std::unique_ptr<TTextEntry> createFromList(const std::string& name, const TSimpleEntries& properties,
                                                    TGui* gui = nullptr);
  // Sizes the entry and its caret for `_font` and starts the caret.
  void setupMetrics();

  std::string _txt;
  ImageFontPtr _font;
  int _maxZnakow = 10;
  float _curWidth = 0, _curHeight = 0;
  long long _czas = 0;
  int _trigger = 0;
  int _interwal = 300;
};

std::unique_ptr<TTextEntry> newTextEntry(const std::string& id, const ImageFontPtr& font, int x, int y, int width,
                                         int maxChars, TRGB colour, int active, int visible);
