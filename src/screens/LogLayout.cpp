#include "screens/LogLayout.h"

#include <algorithm>

namespace {

// Where the next word goes: the spread, the page and the point on it.
struct Pen {
  int site = 0, side = 0, x = TLogLayout::kLeftX, y = TLogLayout::kTop;
  int left() const { return side == 0 ? TLogLayout::kLeftX : TLogLayout::kRightX; }
  int right() const { return side == 0 ? TLogLayout::kLeftEnd : TLogLayout::kRightEnd; }
  void nextPage() {
    if (side == 0) {
      side = 1;
    } else {
      side = 0;
      ++site;
    }
    x = left();
    y = TLogLayout::kTop;
  }
  void newLine(int height) {
    x = left();
    y += height;
    if (y > TLogLayout::kBottom) nextPage();
  }
};

}  // namespace

std::vector<TLogSite> TLogLayout::build(const std::vector<TLogEntryText>& entries, int newEntry,
                                        const TLogMetrics& m, int& newSite) {
  std::vector<TLogSite> sites(1);
  Pen pen;
  int count = 0;  // letters laid out so far, each word counting its length + 1
  int entryStart = -1, entryEnd = -1;
  const int space = std::max(1, m.textWidth(" "));
  auto place = [&](const std::string& word, int x, bool title) {
    while (static_cast<int>(sites.size()) <= pen.site) {
      sites.emplace_back();
      sites.back().site = static_cast<int>(sites.size()) - 1;
    }
    sites[static_cast<size_t>(pen.site)].words.emplace_back(word, x, pen.y, pen.side, title, count);
    TLogWord& placed = sites[static_cast<size_t>(pen.site)].words.back();
    placed.site = pen.site;
    count += placed.length() + 1;
  };

  for (size_t k = 0; k < entries.size(); ++k) {
    const TLogEntryText& entry = entries[k];
    if (static_cast<int>(k) == newEntry) entryStart = count;
    place(entry.title, pen.left() + kTitleCentre - m.titleWidth(entry.title) / 2, true);
    pen.y += m.titleHeight + 10;
    pen.x = pen.left();
    if (pen.y > kBottom) pen.nextPage();
    bool paragraphEnded = false;
    for (const std::string& word : entry.words) {
      if (word.empty()) {
        ++count;
        paragraphEnded = true;
        continue;
      }
      const int width = m.textWidth(word);
      // A word wider than the page stands alone on its line rather than
      // being moved on for ever.
      if (paragraphEnded || (pen.x > pen.left() && pen.x + width > pen.right())) pen.newLine(m.lineHeight);
      paragraphEnded = false;
      place(word, pen.x, false);
      pen.x += width + space;
    }
    if (static_cast<int>(k) == newEntry) entryEnd = count;
    pen.y += m.lineHeight + 15;
    pen.x = pen.left();
    if (pen.y > kEntryBottom) pen.nextPage();
  }

  newSite = 0;
  if (entryStart >= 0) {
    bool first = true;
    for (TLogSite& site : sites) {
      if (site.words.empty()) continue;
      const int siteFirst = site.words.front().startI;
      const int siteEnd = site.words.back().startI + site.words.back().length() + 1;
      if (siteEnd <= entryStart || siteFirst >= entryEnd) continue;
      site.startI = std::max(siteFirst, entryStart);
      site.maxI = std::min(siteEnd, entryEnd);
      site.sti = site.startI;
      if (first) newSite = site.site;
      first = false;
    }
  }
  // A page turned to with nothing on it is never left at the end of the book.
  while (sites.size() > 1 && sites.back().words.empty()) sites.pop_back();
  return sites;
}
