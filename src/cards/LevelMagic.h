#pragma once
// How many magic cards one quest level receives, by the level's number counted
// over the whole quest (stage x 10 + level - 10).
class TLevelMagic {
 public:
  int levelN = 0;
  int ile = 0;  // how many magic cards that level shows
};
