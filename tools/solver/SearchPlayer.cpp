/*
 * Plays a table depth first, trying the greedy order before a deck turn, and keeps the best ending
 * `consider` has seen. `play` resets the per-search state, then `search` recurses with a snapshot
 * and restore around each move.
 */
#include "solver/SearchPlayer.h"

#include "solver/GreedyPlayer.h"

TLevelOutcome TSearchPlayer::play(TSolverTable& table) {
  nodes_ = 0;
  found_ = cleared_ = false;
  best_ = TLevelOutcome{};
  seen_.clear();
  const TSolverTable::Snapshot start = table.snapshot();
  search(table);
  table.restore(start);
  return best_;
}

void TSearchPlayer::consider(const TLevelOutcome& ending) {
  // The first ending is always taken; after that, fewer cards left wins, then the higher total.
  if (!found_ || ending.cardsLeft < best_.cardsLeft ||
      (ending.cardsLeft == best_.cardsLeft && ending.total > best_.total))
    best_ = ending;
  found_ = true;
  cleared_ = best_.cardsLeft == 0;
}

void TSearchPlayer::search(TSolverTable& table) {
  // The budget applies only once some ending is found, so the search never returns empty-handed.
  if (cleared_ || (found_ && nodes_ >= budget_)) return;
  ++nodes_;
  // Repeats still count toward the budget but are not expanded.
  if (!seen_.insert(table.positionKey()).second) return;
  const auto moves = TGreedyPlayer::ranked(table);
  if (moves.empty() && !table.deckLeft()) {
    consider(table.outcome());
    return;
  }
  // A cleared table with deck left ends the level at once.
  if (table.level().cards.empty()) {
    consider(table.outcome());
    return;
  }
  for (TCard* card : moves) {
    const TSolverTable::Snapshot before = table.snapshot();
    table.play(*card);
    search(table);
    table.restore(before);
    if (cleared_ || (found_ && nodes_ >= budget_)) return;
  }
  // A deck turn is tried only after every play from this position.
  if (table.deckLeft()) {
    const TSolverTable::Snapshot before = table.snapshot();
    table.turnDeck();
    search(table);
    table.restore(before);
  }
}
