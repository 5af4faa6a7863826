#pragma once
// A text declared by a GUI document ("TEXT"): wrapped to its width (no
// wrapping when the declaration gives none), aligned, optionally shadowed.
#include <memory>
#include <string>

#include "gui/GuiObject.h"
#include "gui/SmallObject.h"
#include "platform/ImageFont.h"

class TGui;

class TText : public TGuiObject {
 public:
  static constexpr float kNoWrap = 10000000;

  TText() { _class = kText; }

  // Sets the alignment from "LEFT", "RIGHT", "CENTER" or "JUSTIFY"; any other
  // word leaves it as it is.
  void setAlign(std::string_view word);
  // Lays out (and draws) the text at its position; the height used.
  int countH();
  void draw(float x, float y) override;
  void updateMe(float x, float y) override {}
  static std::unique_ptr<TText> createFromList(const std::string& name, const TSimpleEntries& properties,
                                               TGui* gui = nullptr);
  // The text, or the line a reference "[file|n]" names.
  static std::string odczytajTekst(const std::string& reference);
  std::string alignWord() const;

  int _align = 1;
  std::string _txt;
  float _adh = 0;
  float _adW = 0;
  ImageFontPtr _font;
  int _shadow = 0;
  TRGB shRGB;
};
