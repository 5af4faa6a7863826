/*
 * Splits a log entry's paragraphs into the word list the book lays out, totals their length in
 * maxI, and turns a voyage day into its date text.
 */
#include "screens/ShipLog.h"

#include "core/Strings.h"
#include "quest/Profile.h"

void TShipLog::setTexts(std::vector<std::string> paragraphs) {
  teksty = std::move(paragraphs);
  words.clear();
  maxI = 0;
  for (const std::string& paragraph : teksty) {
    size_t start = 0;
    while (start < paragraph.size()) {
      size_t end = paragraph.find(' ', start);
      if (end == std::string::npos) end = paragraph.size();
      // Runs of spaces give empty spans, which are skipped, so only the empty word after each
      // paragraph marks a break.
      if (end > start) {
        words.push_back(paragraph.substr(start, end - start));
        maxI += static_cast<int>(utf8Letters(words.back()).size()) + 1;
      }
      start = end + 1;
    }
    words.emplace_back();
    maxI += 1;
  }
}

std::string TShipLog::buildDate(int day) { return TProfile::CountDateString(day); }
