#pragma once
// The card table's backdrops, gfx/backgrounds/background-N.jpg, drawn by one
// file per family (sea, beach, port, battle, wreck, storm, cave, winter).
// Cards lie over the middle of each picture, so every backdrop keeps its
// middle calm and darker than a card and puts its interest at the edges.
#include <cstdint>
#include <string>

#include "Canvas.h"
#include "Generator.h"
#include "Scenery.h"

// Backdrop `id`'s picture in the game folder.
std::string backdropPath(int id);
// A blank canvas of backdrop `id`'s size in the picture manifest.
Canvas backdropCanvas(Output& out, int id);
// Writes backdrop `id` into the game folder.
void saveBackdrop(Output& out, const Canvas& c, int id);

// The open sea under a sky: sky, clouds, water and ripples down to the bottom.
struct Seascape {
  Daylight light;
  double horizon = 250;
  int clouds = 5;
  double cloudOpacity = 1;
  double ripples = 1;
  uint32_t seed = 1;
};
void paintSeascape(Canvas& c, const Seascape& s);
