/*
 * Maps a backdrop id to its JPEG path, takes a canvas sized by the manifest, and saves it at
 * quality 90; paintSeascape layers sky, optional clouds, sea and optional ripples, each seeded
 * from s.seed.
 */
#include "Backgrounds.h"

#include <string>

std::string backdropPath(int id) { return "gfx/backgrounds/background-" + std::to_string(id) + ".jpg"; }

Canvas backdropCanvas(Output& out, int id) { return out.canvas(backdropPath(id)); }

void saveBackdrop(Output& out, const Canvas& c, int id) { out.jpeg(backdropPath(id), c, 90); }

void paintSeascape(Canvas& c, const Seascape& s) {
  paintSky(c, s.light, s.horizon);
  if (s.clouds > 0) cloudLayer(c, s.light, -20, s.horizon, s.clouds, s.seed * 31 + 7, s.cloudOpacity);
  paintSea(c, s.light, s.horizon, c.height());
  if (s.ripples > 0) seaRipples(c, s.light, s.horizon, c.height(), s.seed * 17 + 3, s.ripples);
}
