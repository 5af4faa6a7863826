#pragma once
// The partner pictures shown one after another before anything else.
#include <deque>
#include <string>

#include "frame/Ekran.h"

class ContentCheck;

class TBranding : public TEkran {
 public:
  TBranding() { id = "Branding"; }

  // Loads the pictures that exist among gfx/branding/partnerscreen-1..10.jpg.
  int setup() override;
  // The partner pictures are optional; those that are there must be readable.
  static void checkContent(ContentCheck& check);
  void prepare();
  void mainLoop();
  int update() override;
  int draw() override;

  std::deque<ImagePtr> imgList;
  ImagePtr aktImg;
  long long time = 0;

 private:
  void getNextImg();
};

// The partner screens of the run.
TBranding& branding();
