#pragma once
// One entry of the ship's log catalogue: a short text tied to a stage,
// written into the book when the stage begins or when it ends. Its words are
// kept in order with an empty word closing each paragraph; the book lays
// them out on its pages for every player who has the entry.
#include <memory>
#include <string>
#include <vector>

class TShipLog {
 public:
  // The paragraphs become `words` (each paragraph split at spaces, then an
  // empty word) and `maxI` (each word's letters + 1, each paragraph 1 more).
  void setTexts(std::vector<std::string> paragraphs);
  // The calendar date text of that day of the voyage.
  static std::string buildDate(int day);

  // Stage ids 100 and above are not stages: 100 the first stages of the
  // voyage, 101 and above a chapter (its map stop is the id - 100).
  static constexpr int kFirstStages = 100;

  int id = 0;
  std::vector<std::string> teksty;  // the paragraphs
  std::vector<std::string> words;   // every paragraph's words, an empty word after each
  int atBeginOrEnd = 0;             // 0: written when the stage begins, 1: when it ends
  int stageId = 0;
  int maxI = 0;
};

using TShipLogPtr = std::shared_ptr<TShipLog>;
