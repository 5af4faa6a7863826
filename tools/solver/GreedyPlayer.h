#pragma once
// A player who sees only what the table shows: the faces lying face up, the
// pile's top and the layout of the backs. Among the cards that fit it plays
// the one that starts the longest run through the faces it can see, and
// between equals the one that lies on the most cards; with nothing to play it
// turns the deck.
#include <vector>

#include "solver/SolverTable.h"

class TGreedyPlayer {
 public:
  // Plays the dealt table to its end; the table is left as dealt.
  TLevelOutcome play(TSolverTable& table) const;
  // The playable cards, the one this player would choose first (the search
  // tries them in this order, so its first line is this player's).
  static std::vector<TCard*> ranked(const TSolverTable& table);
};
