#pragma once
// The catalogue of full-screen backgrounds that levels and the level editor
// refer to by number. The catalogue is read at loading; each picture is loaded
// the first time it is needed and then kept.
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class TRCMFile;

class TBackground {
 public:
  virtual ~TBackground() = default;
  virtual void _loadBackGFX(const TRCMFile& file);
  virtual void loadMe();
  // Loads the picture if it is not loaded yet.
  virtual void check();
  virtual void _drawBackGFX();
  virtual void draw();
  virtual void update() {}

  int id = 0;
  std::string url;  // the description file
  ImagePtr img;

 private:
  bool reported_ = false;  // a missing picture is reported once, not every frame
};

extern std::vector<std::unique_ptr<TBackground>> backgroundList;

void loadBackgrounds();
// The first background with that number, or nothing.
TBackground* getBackground(int id);
