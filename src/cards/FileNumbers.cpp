/*
 * Turns raw floats from data files into bounded whole numbers and coordinates. It also caps any
 * count read from a file at the number of entries or sub-groups that its group really holds.
 */
#include "cards/FileNumbers.h"

#include <algorithm>
#include <cmath>

#include "resources/RCMFile.h"

namespace filenumbers {

int toInt(float value) {
  if (std::isnan(value)) return 0;
  // Clamping before the cast keeps infinities and out-of-range values from a bad conversion. For
  // example, 3.7 gives 3 and -2.9 gives -2.
  return static_cast<int>(std::clamp(value, -1e9f, 1e9f));
}

float toCoordinate(float value) {
  if (std::isnan(value)) return 0;
  return std::clamp(value, -100000.0f, 100000.0f);
}

int boundedCount(const TRCMFile& file, const std::string& countPath, int available) {
  return std::clamp(toInt(file.getFloat(countPath)), 0, std::max(0, available));
}

int listCount(const TRCMFile& file, const std::string& countPath) {
  // The count entry sits in its own group, so one is taken off: a group holding i and three
  // entries allows at most 3.
  return boundedCount(file, countPath, entriesBeside(file, countPath) - 1);
}

int entriesBeside(const TRCMFile& file, const std::string& entryPath) {
  const TRCMGroup* group = file.getGroup(splitPath(entryPath));
  return group ? static_cast<int>(group->_listaWpisow.size()) : 0;
}

int groupsBeside(const TRCMFile& file, const std::string& entryPath) {
  const TRCMGroup* group = file.getGroup(splitPath(entryPath));
  return group ? static_cast<int>(group->_listaGrup.size()) : 0;
}

}  // namespace filenumbers
