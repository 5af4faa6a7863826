/*
 * Turns an animation scheme into parallel per-animation vectors that share one index. parse splits
 * the scheme on whitespace, starts an animation at each word through dodajNazwe, and appends each
 * number to the last one started. It then records the highest frame number. For "NORMAL(120) 1 2 3
 * OVER 4 5" that gives two animations: positions {1,2,3} at 120 ms and {4,5} at 500 ms, with
 * animFrames 5.
 */
#include "gui/AnimData.h"

#include <algorithm>

#include "core/Strings.h"
#include "gui/Gui.h"
#include "resources/RCMFile.h"

namespace {
// Digits only, so "-3" or "1.5" count as names, not frames.
bool isNumber(std::string_view token) {
  if (token.empty()) return false;
  return std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

int TAnimData::findAnim(std::string_view name) const {
  for (int i = 0; i < anims; ++i)
    if (equalsIgnoreCase(animName[static_cast<size_t>(i)], name)) return i;
  return -1;
}

int TAnimData::getAnimByName(std::string_view name, TGui* gui) const {
  const int found = findAnim(name);
  if (found < 0)
    reportGuiError(gui, "The object has no animation named " + std::string(name));
  return found;
}

int TAnimData::dodajNazwe(const std::string& name, TGui* gui) {
  if (anims >= kMaxAnims) {
    reportGuiError(gui, "An object holds at most 10 animations");
    return -1;
  }
  // Every vector gets its entry here, so all of them share the index returned.
  animName.push_back(name);
  frameN.emplace_back();
  frames.push_back(0);
  maxFrames.push_back(0);
  frameDelta.push_back(kDefaultFrameTime);
  return anims++;
}

int TAnimData::liczbaKlatek() const {
  int most = 0;
  for (const auto& positions : frameN)
    for (int f : positions) most = std::max(most, f);
  return most;
}

void TAnimData::parse(std::string_view scheme, TGui* gui) {
  *this = TAnimData();
  int current = -1;
  size_t i = 0;
  while (i < scheme.size()) {
    while (i < scheme.size() && static_cast<unsigned char>(scheme[i]) <= 32) ++i;
    size_t end = i;
    while (end < scheme.size() && static_cast<unsigned char>(scheme[end]) > 32) ++end;
    if (end == i) break;
    const std::string_view token = scheme.substr(i, end - i);
    i = end;
    if (isNumber(token)) {
      if (current < 0) continue;  // frames before any name belong to nothing
      const int frame = static_cast<int>(std::min<long long>(parseDataNumber(token), 100000));
      auto& positions = frameN[static_cast<size_t>(current)];
      positions.push_back(frame);
      frames[static_cast<size_t>(current)] = static_cast<int>(positions.size());
      maxFrames[static_cast<size_t>(current)] = frames[static_cast<size_t>(current)];
      continue;
    }
    std::string name(token);
    int time = kDefaultFrameTime;
    const size_t open = name.find('(');
    if (open != std::string::npos) {
      const size_t close = name.find(')', open);
      const std::string_view inside =
          std::string_view(name).substr(open + 1, (close == std::string::npos ? name.size() : close) - open - 1);
      if (isNumber(inside)) time = static_cast<int>(std::min<double>(parseDataNumber(inside), 3600000));
      name.resize(open);
    }
    // After a rejected eleventh name current is -1, so the numbers that follow it are dropped.
    current = dodajNazwe(name, gui);
    if (current >= 0) frameDelta[static_cast<size_t>(current)] = std::max(1, time);
  }
  animFrames = liczbaKlatek();
}
