#pragma once
// A player who knows every face and the deck's order: a depth-first search
// over the deal, plays before deck turns, positions seen once, bounded by a
// number of positions. It keeps the ending with the fewest cards left (the
// higher total between equals) and stops at the first cleared table.
#include <cstdint>
#include <unordered_set>

#include "solver/SolverTable.h"

class TSearchPlayer {
 public:
  explicit TSearchPlayer(int budget) : budget_(budget) {}
  // Plays the dealt table; the table is left as dealt.
  TLevelOutcome play(TSolverTable& table);
  // Positions the last search looked at.
  int positions() const { return nodes_; }

 private:
  void search(TSolverTable& table);
  void consider(const TLevelOutcome& ending);

  int budget_;
  int nodes_ = 0;
  bool found_ = false;
  bool cleared_ = false;
  TLevelOutcome best_;
  std::unordered_set<uint64_t> seen_;
};
