#pragma once
// One dealt level played without a screen: the game's own level loader deals
// it, the game's own cover check decides which cards lie free and face up,
// and TPlayRules decides what may be played and what it earns. What the table
// animates (flips, flights, coins, trails) happens here at once, as it ends.
// A snapshot taken before a move brings the table back, so a search can try
// moves and take them back.
#include <cstdint>
#include <string>
#include <vector>

#include "cards/Level.h"

// A level's figures at its end, as the level-end summary reads them.
struct TLevelOutcome {
  int cardsLeft = 0;
  int longestDrive = 0;
  float multiplier = 1;
  float score = 0;  // the points and coins earned on the table
  int total = 0;    // (score + the cards-left bonus) x the multiplier
};

class TSolverTable {
 public:
  // Deals the level file with the game's generator seeded by `seed`;
  // `shuffle` 0 lays it out exactly as written (the tutorial's levels).
  // False when the file gives no table cards.
  bool deal(const std::string& path, uint64_t seed, int shuffle);

  // The cards that may go onto the pile now, topmost first.
  std::vector<TCard*> playableCards() const;
  // The cards a player sees the faces of (face up, free or not).
  std::vector<TCard*> visibleCards() const;
  bool deckLeft() const { return deckPos_ < level_->deck.size(); }
  const TCardData* top() const { return top_; }
  const TLevel& level() const { return *level_; }
  // How many cards lie beneath this one (the layout a player sees).
  int cardsBeneath(const TCard& card) const;

  // Plays a playable table card; false (nothing changes) when it may not go.
  bool play(TCard& card);
  // Turns the next deck card; a long drive's trail raises the multiplier first.
  bool turnDeck();
  // The figures if the level ended now (the last drive's trail landed).
  TLevelOutcome outcome() const;

  // A key of the position: the cards on the table, their storms, the deck and the top.
  uint64_t positionKey() const;

  struct Snapshot {
    std::vector<TCardPtr> cards;
    std::vector<int> flags;  // per dealt card: side, free, the four obstacles, treasure paid
    int rocksUnlocked = 0, waterCleared = 0, waterPom = 0;
    size_t deckPos = 0;
    const TCardData* top = nullptr;
    int driveN = 0, longestDrive = 0;
    float score = 0, driveMN = 1;
  };
  Snapshot snapshot() const;
  void restore(const Snapshot& s);

 private:
  // The flips the cover check started end at once; forced cards turn up.
  void settleFlips();
  int indexOf(const TCard& card) const;

  TLevelPtr level_;
  std::vector<TCardPtr> dealt_;      // every card as dealt, for indexes and snapshots
  std::vector<char> treasurePaid_;   // per dealt card
  std::vector<int> beneath_;         // per dealt card
  size_t deckPos_ = 0;
  const TCardData* top_ = nullptr;
};
