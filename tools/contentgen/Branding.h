#pragma once
// The game's own marks: the emblem (a ship's wheel crossed by a quill) and
// the lettered logo, shared by the logo file, the partner splash and anything
// else that shows the game's name.
#include "Canvas.h"

// The emblem centred on (cx, cy), `radius` to the tips of the wheel's handles.
void drawEmblem(Canvas& c, double cx, double cy, double radius);
// "Quillmere" in warm gold with a dark outline and a soft shadow, centred on
// (cx, cy) and fitted to `width`; returns the height of the lettering.
double drawTitleLettering(Canvas& c, double cx, double cy, double width, double maxSize);
