#pragma once
// A leaf hanging from a vine or a branch, swaying to and fro about its stem.
// Leaf files list them: "liscie::i" holds the number of leaves and leaf k
// (from 1) is the group "liscie::l" + k with its position "x", "y", the
// picture's handle "hx", "hy" (the stem), its largest turn "rot" in degrees,
// its "speed" (sway phase per frame unit) and its picture "img".
#include <string>
#include <vector>

#include "platform/Image.h"

class ContentCheck;
class TEkran;

class TLisc {
 public:
  // The phase swings between -1 and +1, turning back at each end.
  void update();
  // Turned by sin(90 degrees x phase) x rot about its stem.
  void draw() const;

  float x = 0, y = 0;
  float p = 0;   // sway phase
  float dP = 0;  // the end it swings toward; 0 before the first update
  int hx = 0, hy = 0;
  ImagePtr img;
  float rot = 0;
  float speed = 0;
  TEkran* ekran = nullptr;
};

// The leaves of a leaf file; a leaf whose picture is missing is kept (it
// draws nothing) and the picture reported once.
std::vector<TLisc> loadLiscie(const std::string& path);
// Names the leaf file and every picture it lists, for the content check.
void checkLiscie(ContentCheck& check, const std::string& path, const std::string& from);
