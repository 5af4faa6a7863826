#pragma once
// The catalogue of full-screen backgrounds that levels and the level editor
// refer to by number. The catalogue is read at loading; each picture is loaded
// the first time it is needed and then kept.
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class ContentCheck;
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

class TBackgroundList {
 public:
  std::vector<std::unique_ptr<TBackground>> list;
};

// The background catalogue of the run.
TBackgroundList& backgroundList();

// Reads the catalogue "data/backgrounds.dat" (the pictures wait for first use).
void loadBackgrounds();
// Checks the catalogue, every description file and every picture they name.
void checkBackgrounds(ContentCheck& check);
// The first background with that number, or nothing (also outside a run).
TBackground* getBackground(int id);
