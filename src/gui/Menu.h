#pragma once
// The drop-down list of a bar title: entries with a caption and the command
// they report when clicked.
#include <string>
#include <vector>

#include "gui/Dim.h"
#include "platform/ImageFont.h"

class TTheme;

class TMenu {
 public:
  struct Entry {
    std::string title;
    std::string command;
    ImageFontPtr font;
  };

  // Sizes the panel for its entries, its top-left corner at (x, y) relative to the bar.
  void layout(float x, float y, const ImageFontPtr& fallback);
  // The entry at a point relative to the bar, or -1.
  int entryAt(float localX, float localY) const;
  bool contains(float localX, float localY) const;
  void draw(float barX, float barY, const TTheme* theme, int hover, float alpha) const;
  bool empty() const { return entries.empty(); }

  std::vector<Entry> entries;
  TDim dim;  // relative to the bar
  float rowH = 0;
  ImageFontPtr font;  // for entries that name none
};
