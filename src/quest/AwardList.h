#pragma once
// The catalogue of awards, in the order the awards screen lists them: read
// from "data/awards.dat" (each award's id, the lines of its title and
// description in the awards text file, and its badge picture).
#include <string>
#include <vector>

#include "quest/Award.h"

class ContentCheck;

class TAwardList {
 public:
  static constexpr const char* kData = "data/awards.dat";
  static constexpr const char* kTexts = "txt/#LANG#/awards.txt";
  // Lines of the awards text file the screens use.
  static constexpr int kInfoLine = 27, kTitleLine = 28, kBackLine = 29;

  void setup(const std::string& dataPath = kData);
  static void checkContent(ContentCheck& check);
  const TAward* getAwardById(int id) const;

  std::vector<TAward> awards;
};

// The award catalogue of the run.
TAwardList& awardList();
