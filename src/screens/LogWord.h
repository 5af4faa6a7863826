#pragma once
// One word (or an entry's date title) laid out on a page of the ship's log,
// written letter by letter as the quill passes.
#include <string>
#include <vector>

class ImageFont;

class TLogWord {
 public:
  TLogWord() = default;
  TLogWord(std::string word, int x, int y, int siteSide, bool title, int startI);

  // Draws the letters written so far: nothing before the word's `startI`,
  // then one more letter for every step of `written`, the whole word past
  // its end. Sets `xx` to where the next letter goes (the quill follows it).
  void draw(ImageFont& font, int written);
  // Letters of the word, each counted once.
  int length() const { return static_cast<int>(letters.size()); }

  std::string st;
  std::vector<std::string> letters;
  int x = 0, y = 0;
  int site = 0, siteSide = 0;  // the spread, and 0 left page / 1 right page
  bool title = false;          // a date title, in the title font
  int startI = 0;              // the book's letter count before it
  int xx = 0;
};
