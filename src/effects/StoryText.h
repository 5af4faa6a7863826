#pragma once
// A line of text that appears letter by letter, each letter fading in and
// starting the next once it is a little visible, like ink soaking in. The
// sea map types the names of the stops and stages this way.
#include <string>
#include <vector>

#include "platform/ImageFont.h"

class TStoryText {
 public:
  TStoryText() = default;
  // The text to show, nothing visible yet; `start` lets its first letter begin.
  explicit TStoryText(std::string text, bool start = true);

  // Draws the letters (UTF-8 aware) at their own alphas in the current
  // colour, centred on x; nothing before the first letter has started.
  void draw2(ImageFont& font, float x, float y) const;
  // The same in black, centred on the screen's middle.
  void draw(ImageFont& font, float y) const;
  // Every letter fully shown at once.
  void showNow();
  // Moves each letter's alpha toward its target by speed x delta; a letter
  // past `border` lets the next one start. True once the last letter is fully shown.
  bool update();

  std::string txt;
  std::vector<std::string> letters;  // the text cut into its characters
  std::vector<float> a, da;          // one alpha and one target per letter
  float maxA = 1;
  float speed = 0.18f;
  float border = 0.3f;
  int znak = 0;  // the letter being written
};
