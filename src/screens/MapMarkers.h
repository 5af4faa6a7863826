#pragma once
// How the sea chart shows its stops and the stage markers around them: the
// pictures, the animations (a stop's reveal out of the mist and its "passed"
// pennant; a marker fanning out from its stop, its pulse, its padlock opening
// and its glow under the pointer) and their drawing.
#include "platform/Image.h"
#include "platform/ImageFont.h"

class ContentCheck;
class TMapStage;
class TStage;

class TMapMarkers {
 public:
  static constexpr const char* kMarkers = "gfx/gui/screen-map/markers.png";
  static constexpr const char* kMist = "gfx/gui/screen-map/mist.png";
  static constexpr const char* kPennant = "gfx/gui/screen-map/pennant.png";
  // The marker strip: passed, not passed, special passed, special open, padlock.
  static constexpr int kMarkerSize = 40, kMarkerFrames = 5, kPadlock = 4;

  void setup();
  static void checkContent(ContentCheck& check);

  // A stage marker's frame: `mapShown` once the chart has faded in.
  void updateStage(TStage& stage, bool hovered, bool mapShown) const;
  // Where the marker stands now, fanned out from its stop by its `per`.
  static void stagePosition(const TStage& stage, float& x, float& y);
  // Whether the point lies on the marker's picture.
  bool overStage(const TStage& stage, float x, float y) const;
  void drawStage(const TStage& stage, bool passed, bool specialOpen, float alpha) const;

  // A stop's frame at `now` ms: its reveal (sparks while it runs) and its pennant.
  void updateStop(TMapStage& stop, int now) const;
  void drawStop(const TMapStage& stop, float alpha) const;
  // The mist over a stop still to be found.
  void drawMist(float x, float y, float alpha) const;

  ImagePtr markers, mist, pennant;
  ImageFontPtr labelFont, nameFont;
};
