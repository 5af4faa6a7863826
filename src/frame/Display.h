#pragma once
// Opening the display the settings ask for, with the fall-backs of each mode.

// Opens the display: full screen (wide: the desktop's size) or a window,
// with the fall-backs of each.
void openGraphics(int width, int height, int fullScreen, int wideScreen);
// Fits the logical screen into the display (see Letterbox).
void setLetterbox(float width, float height, int mode);
