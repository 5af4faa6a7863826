#pragma once
// One artwork set for the 52 standard faces, offered on the card-set screen.
#include <memory>
#include <string>

#include "platform/Image.h"

class TCardSet {
 public:
  int id = 0;        // the number kept in the settings
  std::string url;   // the sprite sheet of the 52 standard faces
  ImagePtr img;      // the preview shown on the card-set screen
};

using TCardSetPtr = std::shared_ptr<TCardSet>;
