#pragma once
// One shape of the game's own pointer: a picture (or animation strip) whose
// handle is the hot spot placed on the pointer position.
#include <string>

#include "platform/Image.h"

class TCursor {
 public:
  // Advances an animated pointer: 1 when the frame changed.
  int update();
  void draw(int x, int y) const;

  std::string _id;
  ImagePtr _img;
  long long _time = 0;
  int _timeDelta = 0;
  int _frame = 0;
  int _maxFrames = 0;
  int _hx = 0, _hy = 0;
};
