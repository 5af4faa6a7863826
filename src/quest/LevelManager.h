#pragma once
// The quest's level catalogue. For now it holds the magic-card table that
// dealing reads: how many magic cards each quest level receives.
#include <memory>
#include <string>
#include <vector>

#include "cards/LevelMagic.h"

class TLevelManager {
 public:
  // Reads the magic-card table: row n of "magics::level" + n is level n's count.
  void _setupMagics(const std::string& path = "data/magics.dat");
  // The row for that overall level number, or nothing.
  TLevelMagic* getMagicData(int levelN);

  std::vector<std::unique_ptr<TLevelMagic>> magics;
};

// The level manager of the run.
TLevelManager& levelManager();
