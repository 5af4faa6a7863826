/*
 * Orders the playable cards for a player who sees only the face-up cards, and plays a dealt table
 * with that order. `ranked` scores each move by two things: how long a run `runFrom` can build
 * from it through the free face-up cards, and how many cards lie beneath it. A stable sort by
 * those scores keeps the table's topmost-first order between ties. `play` repeatedly takes the
 * first ranked card, or turns the deck when there is none. It snapshots the table at the start and
 * restores it at the end.
 */
#include "solver/GreedyPlayer.h"

#include <algorithm>
#include <vector>

#include "cards/PlayRules.h"

namespace {

// The longest run through the free face-up cards starting on `from`, each
// fitting the one before; only what the player sees, so no card it would uncover.
int runFrom(const TCardData& from, std::vector<const TCard*>& left, int depth) {
  // The depth cap bounds the search: a run counts at most 8 cards after `from`.
  if (depth >= 8) return 0;
  int best = 0;
  for (size_t i = 0; i < left.size(); ++i) {
    const TCard* next = left[i];
    if (!next || !TPlayRules::fits(*next->cd, from)) continue;
    left[i] = nullptr;
    best = std::max(best, 1 + runFrom(*next->cd, left, depth + 1));
    left[i] = next;
  }
  return best;
}

}  // namespace

std::vector<TCard*> TGreedyPlayer::ranked(const TSolverTable& table) {
  std::vector<TCard*> moves = table.playableCards();
  // With zero or one move there is nothing to order.
  if (moves.size() < 2) return moves;
  std::vector<const TCard*> free;
  for (TCard* card : table.visibleCards())
    if (card->odkryta) free.push_back(card);
  struct Rank {
    TCard* card;
    int run, beneath;
  };
  std::vector<Rank> ranks;
  for (TCard* card : moves) {
    std::vector<const TCard*> left;
    for (const TCard* c : free)
      if (c != card) left.push_back(c);
    ranks.push_back({card, runFrom(*card->cd, left, 0), table.cardsBeneath(*card)});
  }
  std::stable_sort(ranks.begin(), ranks.end(), [](const Rank& a, const Rank& b) {
    return a.run != b.run ? a.run > b.run : a.beneath > b.beneath;
  });
  for (size_t i = 0; i < ranks.size(); ++i) moves[i] = ranks[i].card;
  return moves;
}

TLevelOutcome TGreedyPlayer::play(TSolverTable& table) const {
  const TSolverTable::Snapshot start = table.snapshot();
  for (;;) {
    // A cleared table ends the level even with deck cards left.
    if (table.level().cards.empty()) break;
    const auto moves = ranked(table);
    if (!moves.empty()) table.play(*moves.front());
    else if (!table.turnDeck()) break;
  }
  const TLevelOutcome ending = table.outcome();
  table.restore(start);
  return ending;
}
