#pragma once
// A frame animation declared by a GUI document ("ANIM"). Its scheme is a list
// of animations, each "[ NAME interval LOOP ]" followed by its frame numbers
// (from 1; a 0 shows nothing for that step), for example
//     "[ NORMAL 80 LOOP ] 1 2 3 4 [ WAVE 120 ] 5 6 5"
// "LOOP" makes an animation repeat; without it, it stays on its last frame.
// The picture holds the frames side by side; NORMAL starts at once.
#include <memory>
#include <string>
#include <vector>

#include "gui/GuiObject.h"
#include "gui/SmallObject.h"
#include "platform/Image.h"

class TGui;

struct TRGMAnim {
  std::string id;
  std::vector<int> frame;
  int maxFrames = 0;
  int interwal = 100;
  int loop = 0;
};

class TRGMAnimation : public TGuiObject {
 public:
  TRGMAnimation() { _class = kAnimation; }

  static std::unique_ptr<TRGMAnimation> createFromList(const std::string& name, const TSimpleEntries& properties,
                                                       TGui* gui = nullptr);
  void updateMe(float ox, float oy) override;
  // Reads the animations of a scheme; false (reported) when it is not one.
  bool _pobierzDeklaracje(const std::string& scheme, TGui* gui = nullptr);
  // Loads the strip for the frames the scheme uses.
  void loadGFX(const std::string& path, TGui* gui = nullptr);
  // Reads a scheme and starts NORMAL.
  void interpretujSchemat(const std::string& scheme, TGui* gui = nullptr);
  void playAnim(const std::string& name);
  void playAnim(TRGMAnim* anim);
  void draw(float ox, float oy) override;
  // The frame number shown now (0: none).
  int currentFrame() const;

  ImagePtr gfx;
  int allFrames = 0;
  std::vector<std::unique_ptr<TRGMAnim>> animsList;
  TRGMAnim* aktAnim = nullptr;
  int _frame = 0;
  int _maxFrames = 0;
  long long _animTime = 0;
  int _wykonano = 0;
};
