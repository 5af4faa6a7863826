#pragma once
// Contact sheets: every picture of (parts of) a game folder, scaled down and
// labelled with its file name, laid out on PNG sheets so that anybody can
// look at all the art at once.
//
//   contentgen --contact-sheet OUT.png GAME_DIR [FOLDER...]
//
// FOLDERs (or single pictures) are relative to GAME_DIR (all of it when none
// is given). Pictures
// are grouped by folder in natural order (background-2 before background-10),
// transparent ones shown over a checkerboard. When one sheet would grow too
// tall the rest goes on OUT-2.png, OUT-3.png, ... and the first is OUT-1.png.
#include <string>
#include <vector>

// Writes the sheets; the number written, or -1 when nothing could be.
int writeContactSheets(const std::string& outPng, const std::string& gameDir, const std::vector<std::string>& folders);
