#pragma once
// A themed list of text lines ("TEXTLIST"): the line under the pointer is
// highlighted and reported as pointed at, a clicked line becomes the
// selection and is reported as clicked, both by the line's own text. While the
// pointer is over the list, the Up and Down keys move the selection (a move is
// reported as a click of the new line) and scroll it into view.
//
// Declaration: POSITION = "x y width height", ITEMS = "first|second|third",
// SELECTED = index (from 0; none when absent), FONT, RGB, THEME.
#include <memory>
#include <string>
#include <vector>

#include "gui/GuiObject.h"
#include "gui/SmallObject.h"
#include "gui/Theme.h"
#include "platform/ImageFont.h"

class TGui;

class TTextList : public TGuiSelector, public TThemed {
 public:
  TTextList() { _class = kTextList; }

  static std::unique_ptr<TTextList> createFromList(const std::string& name, const TSimpleEntries& properties,
                                                   TGui* gui = nullptr);
  void updateMe(float ox, float oy) override;
  void draw(float ox, float oy) override;

  void setLines(std::vector<std::string> lines);
  // Selects a line (-1: none) and scrolls it into view.
  void select(int index);
  int rowHeight() const;
  // How many lines fit at once.
  int visibleRows() const;
  // The line at a height within the list, or -1.
  int lineAt(float localY) const;
  ImageFontPtr font() const;

  std::vector<std::string> _lines;
  int _selected = -1;
  int _first = 0;  // the first line shown
  int _hover = -1;
  ImageFontPtr _font;
  bool _ownColour = false;
};
