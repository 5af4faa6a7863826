#include "quest/LevelManager.h"

#include "cards/FileNumbers.h"
#include "core/RunSlot.h"
#include "resources/RCMFile.h"

TLevelManager& levelManager() { return runObject<TLevelManager>("level manager"); }

void TLevelManager::_setupMagics(const std::string& path) {
  magics.clear();
  auto file = loadDataFile(path);
  const int rows = filenumbers::boundedCount(*file, "magics::i", filenumbers::entriesBeside(*file, "magics::i"));
  for (int n = 1; n <= rows; ++n) {
    auto row = std::make_unique<TLevelMagic>();
    row->levelN = n;
    row->ile = filenumbers::toInt(file->getFloat("magics::level" + std::to_string(n)));
    magics.push_back(std::move(row));
  }
}

TLevelMagic* TLevelManager::getMagicData(int levelN) {
  for (const auto& row : magics)
    if (row->levelN == levelN) return row.get();
  return nullptr;
}
