#pragma once
// Lays the player's ship's log out on the book's spreads: each entry's date
// title centred on its page, then its words line by line, a new line for each
// paragraph, the left page first, then the right, then the next spread. Word
// widths come from the caller, so the layout is the same for any font.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/LogSite.h"

struct TLogEntryText {
  std::string title;
  std::vector<std::string> words;  // an empty word ends a paragraph
};

struct TLogMetrics {
  std::function<int(std::string_view)> titleWidth, textWidth;
  int titleHeight = 24;
  int lineHeight = 21;  // the text font's height of a sample line, less 2
};

class TLogLayout {
 public:
  // The pages' text columns and where a page is full.
  static constexpr int kLeftX = 180, kLeftEnd = 510, kRightX = 550, kRightEnd = 860;
  static constexpr int kTitleCentre = 175;  // from the page's left edge
  static constexpr int kTop = 90, kBottom = 520, kEntryBottom = 480;

  // Every spread of the book; the spreads holding the entry `newEntry` (an
  // index into `entries`, -1 for none) write its letters. `newSite` becomes
  // the spread where that entry starts (0 without one).
  static std::vector<TLogSite> build(const std::vector<TLogEntryText>& entries, int newEntry,
                                     const TLogMetrics& metrics, int& newSite);
};
