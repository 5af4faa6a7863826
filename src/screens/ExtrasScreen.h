#pragma once
// The extras: a gallery of the game's concept art, opened from the main
// menu's "more" pop-up. Thumbnails lie five to a row over a wide backdrop
// that the arrow keys scroll; a click on one shows it big (TShowExtra).
// The thumbnails are loaded for each visit and released when it ends.
#include <memory>
#include <string>
#include <vector>

#include "frame/Ekran.h"
#include "platform/Image.h"

class ContentCheck;
class TRCMFile;
class TTxtFile;

// One picture of the gallery.
class TExtra {
 public:
  ImagePtr img;  // the thumbnail, while the gallery is open
  std::string smallUrl, title, description, url;
  float x = 0, y = 0;  // the thumbnail's centre before scrolling
  float overA = 0, dOverA = 0;
};

using TExtraPtr = std::shared_ptr<TExtra>;

class TExtrasScreen : public TEkran {
 public:
  static constexpr const char* kData = "data/extras.dat";
  static constexpr const char* kTexts = "txt/#LANG#/extras.txt";
  static constexpr const char* kDocument = "gfx/gui/extras/extrasScreen.gui";
  static constexpr const char* kBack = "gfx/backgrounds/background-34.jpg";
  static constexpr int kPerRow = 5;
  static constexpr float kScrollMin = -1023, kScrollStep = 15;

  TExtrasScreen() { id = "Extras"; }
  int setup() override;
  static void checkContent(ContentCheck& check);
  // The gallery's entries from the data file and the texts, placed five to a row.
  static std::vector<TExtraPtr> readExtras(const TRCMFile& data, const TTxtFile* texts);
  void prepare(TEkran* screen);
  // Runs over `screen` until "ok" and the fade-out.
  void mainloop(TEkran* screen);
  int update() override;
  int draw() override;

  ImagePtr back;
  float bx = 0;
  std::vector<TExtraPtr> extrasList;
  TExtraPtr overEx;

 private:
  void _updateOver();
  void _afterFrame();
};

TExtrasScreen& extrasScreen();
