#pragma once
// Level files written by tests: table cards by face id and place with their
// obstacles, a deck (first turned first) and a pile (last on top).
#include <functional>
#include <string>
#include <vector>

class TRCMFile;

struct LevelCard {
  int id;
  float x, y;
  int rocks = 0, water = 0, snow = 0, storm = 0, force = 0;
};

// Writes the level file at `path` (background 1); `more` may add keys. Whether it was written.
bool writeLevelFile(const std::string& path, const std::vector<LevelCard>& cards, const std::vector<int>& deck,
                    const std::vector<int>& spot = {}, const std::function<void(TRCMFile&)>& more = {});
