#include "solver/SolverTable.h"

#include <algorithm>
#include <cmath>

#include "cards/PlayRules.h"
#include "platform/Random.h"

namespace {

// The face id `turnDeck` treats as the dice card.
constexpr int kDiceFace = 1000;
// Without shop items: drives end with a trail from the sixth card, the multiplier stops at 5.
constexpr bool kComboFive = false;
constexpr int kMaxMultiplier = 5;

// Folds a value into a running hash; the result depends on the order of the values.
uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdULL;
}

}  // namespace

bool TSolverTable::deal(const std::string& path, uint64_t seed, int shuffle) {
  gameRandom().seed(seed);
  level_ = loadLevelFile(path, shuffle, 0, 0);
  // A missing file or an empty table fails the deal.
  if (!level_ || level_->cards.empty()) return false;
  // Flips are settled before `dealt_` is copied, so snapshots start from the settled faces.
  settleFlips();
  dealt_ = level_->cards;
  treasurePaid_.assign(dealt_.size(), 0);
  beneath_.assign(dealt_.size(), 0);
  // Card i counts each earlier-dealt card j whose centre lies within `kCoverDistance` and whose
  // shape overlaps it. Three cards stacked on one spot count 0, 1 and 2. The distance test runs
  // first as a cheap filter before `overlaps`.
  for (size_t i = 0; i < dealt_.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (std::hypot(dealt_[i]->x - dealt_[j]->x, dealt_[i]->y - dealt_[j]->y) < TCard::kCoverDistance &&
          dealt_[i]->overlaps(*dealt_[j]))
        ++beneath_[i];
  // As the table's start: the first deck card starts the pile when it is empty.
  deckPos_ = 0;
  // An empty spot takes its top from the first deck card; with no deck either, `top_` stays null.
  top_ = level_->spot.empty() ? nullptr : level_->spot.back().get();
  if (!top_) turnDeck();
  return true;
}

// A card in the "SHOW" state ends face up at once. A forced card lying face down turns up unless
// it is a spec card.
void TSolverTable::settleFlips() {
  for (const TCardPtr& card : level_->cards) {
    if (card->state == "SHOW") {
      card->state.clear();
      card->side = 1;
    }
    if (card->forceSide && card->side == 0 && !(card->cd && card->cd->isSpecCard())) card->side = 1;
  }
}

// A linear scan of `dealt_`; -1 for a card not dealt here.
int TSolverTable::indexOf(const TCard& card) const {
  for (size_t i = 0; i < dealt_.size(); ++i)
    if (dealt_[i].get() == &card) return static_cast<int>(i);
  return -1;
}

// Cards not found count as lying on nothing.
int TSolverTable::cardsBeneath(const TCard& card) const {
  const int i = indexOf(card);
  return i < 0 ? 0 : beneath_[static_cast<size_t>(i)];
}

// Walking the cards in reverse gives the most recently laid, topmost card first.
std::vector<TCard*> TSolverTable::playableCards() const {
  std::vector<TCard*> result;
  for (auto it = level_->cards.rbegin(); it != level_->cards.rend(); ++it)
    if (TPlayRules::playable(**it, top_)) result.push_back(it->get());
  return result;
}

std::vector<TCard*> TSolverTable::visibleCards() const {
  std::vector<TCard*> result;
  for (const TCardPtr& card : level_->cards)
    if (card->side == 1 && card->cd) result.push_back(card.get());
  return result;
}

// Applies a legal play and its scoring at once. Points are settled immediately: a coin or play
// points for this drive step, plus any treasure.
bool TSolverTable::play(TCard& card) {
  if (!TPlayRules::playable(card, top_)) return false;
  const int index = indexOf(card);
  if (card.utrudnienie4) {
    // A storm card sends a copy to the pile and stays on the table, calmed.
    card.utrudnienie4 = 0;
    // The storm card stays on the table with its storm cleared, and the cover check runs again.
    level_->CHECK_Cover(0);
  } else {
    TPlayRules::takeOff(*level_, card);
  }
  settleFlips();
  top_ = card.cd.get();
  // `driveN` rises before `paysCoin` reads it, so the check sees the drive including this card.
  ++level_->driveN;
  level_->score += TPlayRules::paysCoin(level_->driveN) ? static_cast<float>(TPlayRules::kDriveCoin)
                                                        : TPlayRules::playPoints(card);
  level_->longestDrive = std::max(level_->longestDrive, level_->driveN);
  // Treasure pays once per dealt card. This matters for a storm card, which can be played again
  // after its storm is cleared.
  if (index >= 0 && card.res && !treasurePaid_[static_cast<size_t>(index)]) {
    treasurePaid_[static_cast<size_t>(index)] = 1;
    level_->score += static_cast<float>(card.res->ammount);
  }
  return true;
}

// Ends the current drive first, then draws the next face.
bool TSolverTable::turnDeck() {
  if (!deckLeft()) return false;
  // `longestDrive` is updated before `driveN` is reset; otherwise the finished drive would be
  // lost.
  level_->longestDrive = std::max(level_->longestDrive, level_->driveN);
  level_->driveMN = TPlayRules::multiplierAfterDrive(level_->driveMN, level_->driveN, kComboFive, kMaxMultiplier);
  level_->driveN = 0;
  const TCardDataPtr& face = level_->deck[deckPos_++];
  // A dice card opens the dice game and never becomes the pile's top.
  if (face->id != kDiceFace && !face->isSword()) top_ = face.get();
  return true;
}

// Treats the running drive as ended without resetting anything, so the table can still be played
// after this call.
TLevelOutcome TSolverTable::outcome() const {
  TLevelOutcome o;
  o.cardsLeft = static_cast<int>(level_->cards.size());
  o.longestDrive = std::max(level_->longestDrive, level_->driveN);
  o.multiplier = TPlayRules::multiplierAfterDrive(level_->driveMN, level_->driveN, kComboFive, kMaxMultiplier);
  o.score = level_->score;
  // Only a cleared table earns the deck bonus: with 3 deck cards left it adds 3 × `kDeckCardCoin`.
  if (o.cardsLeft == 0)
    o.score += static_cast<float>(TPlayRules::kDeckCardCoin * (level_->deck.size() - deckPos_));
  o.total = TPlayRules::levelTotal(o.score, o.cardsLeft, o.multiplier);
  return o;
}

// Hashes the deck position, the top's `seqN`, and each table card's dealt index times two plus its
// storm bit. Score and drive are not part of the key, so positions that differ only in those count
// as one.
uint64_t TSolverTable::positionKey() const {
  uint64_t h = mix(deckPos_, top_ ? static_cast<uint64_t>(top_->seqN) : 0);
  for (const TCardPtr& card : level_->cards)
    h = mix(h, static_cast<uint64_t>(indexOf(*card)) * 2 + (card->utrudnienie4 ? 1 : 0));
  return h;
}

// Captures everything `play` and `turnDeck` change, so `restore` can return the table exactly.
TSolverTable::Snapshot TSolverTable::snapshot() const {
  Snapshot s;
  s.cards = level_->cards;
  // Seven ints per dealt card, in the order `restore` reads them back.
  s.flags.reserve(dealt_.size() * 7);
  for (size_t i = 0; i < dealt_.size(); ++i) {
    const TCard& c = *dealt_[i];
    s.flags.insert(s.flags.end(), {c.side, c.odkryta, c.utrudnienie1, c.utrudnienie2, c.utrudnienie3, c.utrudnienie4,
                                   treasurePaid_[i]});
  }
  s.rocksUnlocked = level_->utrudnienie1Odblokowane;
  s.waterCleared = level_->utrudnienie2Odblokowane;
  s.waterPom = level_->waterPom;
  s.deckPos = deckPos_;
  s.top = top_;
  s.driveN = level_->driveN;
  s.longestDrive = level_->longestDrive;
  s.score = level_->score;
  s.driveMN = level_->driveMN;
  return s;
}

// Writes back every dealt card's flags, including cards no longer on the table, so cards taken off
// come back as they were.
void TSolverTable::restore(const Snapshot& s) {
  level_->cards = s.cards;
  for (size_t i = 0; i < dealt_.size(); ++i) {
    TCard& c = *dealt_[i];
    const int* f = &s.flags[i * 7];
    c.side = f[0];
    c.odkryta = f[1];
    c.utrudnienie1 = f[2];
    c.utrudnienie2 = f[3];
    c.utrudnienie3 = f[4];
    c.utrudnienie4 = f[5];
    treasurePaid_[i] = static_cast<char>(f[6]);
    // States are cleared because `settleFlips` has already finished any flip a state started.
    c.state.clear();
  }
  level_->utrudnienie1Odblokowane = s.rocksUnlocked;
  level_->utrudnienie2Odblokowane = s.waterCleared;
  level_->waterPom = s.waterPom;
  deckPos_ = s.deckPos;
  top_ = s.top;
  level_->driveN = s.driveN;
  level_->longestDrive = s.longestDrive;
  level_->score = s.score;
  level_->driveMN = s.driveMN;
}
