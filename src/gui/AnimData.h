#pragma once
// The named frame animations of an animated button ("ANIM_BUTTON"), read from
// its scheme: "NORMAL(120) 1 2 3 OVER 4 5 ACTIVE 6": a name (optionally with
// its frame time in milliseconds in parentheses, 500 without) followed by the
// frame numbers, counted from 1, that it shows in turn.
#include <string>
#include <string_view>
#include <vector>

class TGui;

class TAnimData {
 public:
  static constexpr int kMaxAnims = 10;
  static constexpr int kDefaultFrameTime = 500;

  // Index of the animation of that name (any letter case); -1, reported, when absent.
  int getAnimByName(std::string_view name, TGui* gui = nullptr) const;
  // Index of the animation of that name, or -1, without a report.
  int findAnim(std::string_view name) const;
  // Adds an animation and returns its index; -1, reported, past the tenth.
  int dodajNazwe(const std::string& name, TGui* gui = nullptr);
  // Frames the strip must hold: the highest frame number any animation shows.
  int liczbaKlatek() const;
  // Reads a scheme, replacing what was there.
  void parse(std::string_view scheme, TGui* gui = nullptr);

  std::vector<std::vector<int>> frameN;  // animation x position -> frame number (from 1)
  std::vector<int> frames;               // positions of each animation
  std::vector<int> maxFrames;            // the same, kept for callers that ask for it by this name
  int anims = 0;
  std::vector<std::string> animName;
  int animFrames = 0;
  long long animTime = 0;       // clock time of the next frame change
  std::vector<int> frameDelta;  // milliseconds per frame of each animation
};
