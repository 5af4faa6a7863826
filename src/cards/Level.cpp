/*
 * Loads, deals, saves and queries one level layout: its table cards, its deck, its spot list and
 * the resources on its columns. _load reads the file in a fixed order (standards, deck, cards,
 * specs, resources, spot). Then init deals and shuffles, and init_COLUMNS and init_RESOURCES
 * attach a resource to each column card. Cover checks go through CHECK_Cover, where each TCard
 * updates itself against the shared cards list and may take itself out through removeCard. When a
 * TCardTable is in the run, it takes over freed swords and the hammer. The level player, when
 * present, decides tutorial rules, shop powers, swords and magic cards.
 */
#include "cards/Level.h"

#include <algorithm>
#include <cmath>

#include "cards/CardCatalogue.h"
#include "cards/CardTable.h"
#include "cards/FileNumbers.h"
#include "cards/LevelPlayer.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "resources/Background.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"

namespace {

using filenumbers::toInt;

constexpr int kHammerFace = 105;
constexpr int kFixedFace = 104;
constexpr int kDiceFace = 1000;

// A card without a face reports id 0, which matches none of the special face constants.
int faceId(const TCard& card) { return card.cd ? card.cd->id : 0; }

bool hasObstacle(const TCard& card) {
  return card.utrudnienie1 || card.utrudnienie2 || card.utrudnienie3 || card.utrudnienie4;
}

// A standard face that can be dealt, replaced and matched by value.
bool ordinaryFace(const TCard& card) { return card.cd && card.cd->id < 100; }

// Only orders 2 to 14 count, so a face whose name parsed to 0 is excluded.
bool rankInPlay(const TCard& card) { return card.cd && card.cd->seqN >= 2 && card.cd->seqN <= 14; }

float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// Gives an index from 0 to size-1; every caller here checks that size is at least 1 first.
int pick(int size) { return gameRandom().rand(0, size - 1); }

}  // namespace

// --- loading and saving --------------------------------------------------------------

TLevelPtr loadLevelFile(const std::string& path, int shuffle, int magic, int swords) {
  auto level = std::make_shared<TLevel>();
  level->_load(path, shuffle, magic, swords);
  return level;
}

TLevelPtr createEmptyLevel() {
  auto level = std::make_shared<TLevel>();
  level->backGroundId = 1;
  // Only ids 1 to 52 enter the deck, in catalogue order; init(0, 0, 1) then deals nothing, because
  // shuffle is 0.
  for (const TCardDataPtr& face : cardCatalogue().normalCardDatas)
    if (face->id >= 1 && face->id <= 52) level->deck.push_back(face);
  level->init(0, 0, 1);
  return level;
}

void TLevel::_load(const std::string& path, int shuffle, int magic, int swords) {
  source_ = path;
  auto file = loadDataFile(path);
  _loadStandards(*file);
  _loadDeck(*file);
  _loadCards(*file);
  _loadSpecs(*file);
  _loadResources(*file);
  _loadSpot(*file);
  // init needs cards and deck already loaded, and columns are built after it so that dropped
  // faceless cards never become columns.
  init(shuffle, magic, swords);
  init_COLUMNS();
  init_RESOURCES();
  // A zero or missing allColumnsCount is replaced by the number of columns just built.
  if (allColumns == 0) allColumns = static_cast<int>(columns.size());
}

void TLevel::_loadStandards(const TRCMFile& file) {
  // The deck stands where the table draws it, whatever the file says.
  deckX = 478;
  deckY = 670;
  numerRewersu = toInt(file.getFloat("level::data::numerRewersu"));
  backGroundId = toInt(file.getFloat("level::data::background"));
  score = finiteOr(file.getFloat("level::data::score"), 0);
  soundID = toInt(file.getFloat("level::data::soundId"));
  locked = toInt(file.getFloat("level::data::locked"));
  undos = toInt(file.getFloat("level::data::undos"));
  driveN = toInt(file.getFloat("level::data::driveN"));
  // A non-finite driveMN falls back to 1, and anything below 1 is raised to it; for example, 0.5
  // becomes 1.
  driveMN = finiteOr(file.getFloat("level::data::driveMN"), 1);
  if (driveMN < 1) driveMN = 1;
  allCardsCount = toInt(file.getFloat("level::data::allCardsCount"));
  allColumns = toInt(file.getFloat("level::data::allColumnsCount"));
  newRecord = toInt(file.getFloat("level::data::newRecord"));
  // pomWaterX is catalogue state, not level state, so each load overwrites it for everyone who
  // reads it.
  cardCatalogue().pomWaterX = finiteOr(file.getFloat("level::data::pomWaterX"), 0);
  longestDrive = toInt(file.getFloat("level::data::longestDrive"));
}

void TLevel::_loadDeck(const TRCMFile& file) {
  deck = _loadFaceList(file, "level::deck::i", "level::deck::deckCard");
}

std::vector<TCardDataPtr> TLevel::_loadFaceList(const TRCMFile& file, const std::string& countKey,
                                                const std::string& entryKey) {
  std::vector<TCardDataPtr> faces;
  // The count may not exceed the entries of its group; for example, a count of 60 beside 10
  // entries reads at most 10 keys.
  const int count = filenumbers::boundedCount(file, countKey, filenumbers::entriesBeside(file, countKey));
  int unknown = 0;
  std::string firstUnknown;
  for (int n = 1; n <= count; ++n) {
    const std::string key = entryKey + std::to_string(n);
    const int idInFile = toInt(file.getFloat(key));
    // Ids with no face are skipped rather than stored as null, so every face the list returns is
    // non-null.
    if (TCardDataPtr face = getCardDataById(idInFile)) {
      faces.push_back(face);
    } else if (unknown++ == 0) {
      firstUnknown = key + " = " + std::to_string(idInFile);
    }
  }
  facesLeftOut_ += unknown;
  if (unknown)
    logWarning("level", "Level '" + source_ + "': " + std::to_string(unknown) +
                            " entries name no card face and are left out (first: " + firstUnknown + ")");
  return faces;
}

void TLevel::_loadCards(const TRCMFile& file) {
  cards.clear();
  const int held = filenumbers::groupsBeside(file, "level::cards::i");
  // held counts the sub-groups beside the count. A file that claims more cards than it has groups,
  // or more than kMaxTableCards, is cut to the smaller number.
  const int count = filenumbers::boundedCount(file, "level::cards::i", std::min(held, kMaxTableCards));
  if (held > kMaxTableCards)
    logWarning("level", "Level '" + source_ + "' holds " + std::to_string(held) + " table cards: only the first " +
                            std::to_string(kMaxTableCards) + " are laid out");
  for (int n = 1; n <= count; ++n) {
    const std::string key = "level::cards::card" + std::to_string(n) + "::";
    auto card = std::make_shared<TCard>();
    card->myLevel = this;
    // An id the catalogue lacks leaves cd null; init later removes such cards in
    // _dropFacelessCards unless dealing gives them a face.
    card->cd = getCardDataById(toInt(file.getFloat(key + "id")));
    card->x = filenumbers::toCoordinate(file.getFloat(key + "dim", 0));
    card->y = filenumbers::toCoordinate(file.getFloat(key + "dim", 1));
    // Each flag is reduced to 0 or 1, so any non-zero value in the file reads as set.
    card->forceSide = toInt(file.getFloat(key + "forceSide")) != 0 ? 1 : 0;
    card->utrudnienie1 = toInt(file.getFloat(key + "utrudnienie1")) != 0 ? 1 : 0;
    card->utrudnienie2 = toInt(file.getFloat(key + "utrudnienie2")) != 0 ? 1 : 0;
    card->utrudnienie3 = toInt(file.getFloat(key + "utrudnienie3")) != 0 ? 1 : 0;
    card->utrudnienie4 = toInt(file.getFloat(key + "utrudnienie4")) != 0 ? 1 : 0;
    // This loop only ever sets jestRocks and jestIce; it never clears them.
    if (card->utrudnienie1) jestRocks = 1;
    if (card->utrudnienie2) jestIce = 1;
    cards.push_back(card);
  }
}

void TLevel::_loadSpecs(const TRCMFile& file) {
  utrudnienie1Odblokowane = toInt(file.getFloat("level::specs::utrudnienie1")) != 0 ? 1 : 0;
  utrudnienie2Odblokowane = toInt(file.getFloat("level::specs::utrudnienie2")) != 0 ? 1 : 0;
}

void TLevel::_loadResources(const TRCMFile& file) {
  resources.clear();
  const int count =
      filenumbers::boundedCount(file, "level::resources::i", filenumbers::groupsBeside(file, "level::resources::i"));
  for (int n = 1; n <= count; ++n) {
    const std::string key = "level::resources::res" + std::to_string(n) + "::";
    const int kind = toInt(file.getFloat(key + "id"));
    // Resources stay in file order, and init_RESOURCES gives the n-th of them to the n-th column.
    resources.push_back(createResource(getResourceDataById(kind), toInt(file.getFloat(key + "ammount")), 0, 0));
  }
}

void TLevel::_loadSpot(const TRCMFile& file) { spot = _loadFaceList(file, "level::spot::i", "level::spot::spotCard"); }

// Success is 1 only when save itself returns exactly 1.
int TLevel::_save(const std::string& path, int editor) const { return _toDataFile(editor)->save(path) == 1 ? 1 : 0; }

// With editor set, play-state fields (locked, undos, drive counts, records, pomWaterX) are not
// written, so the file keeps the layout only.
std::unique_ptr<TRCMFile> TLevel::_toDataFile(int editor) const {
  auto file = newDataFile();
  auto number = [&](const std::string& key, float value, int index = 0) { file->setFloat(key, value, index); };
  // The deck position is written as deckDim, while _loadStandards ignores that key and sets 478,
  // 670.
  number("level::data::deckDim", deckX, 0);
  number("level::data::deckDim", deckY, 1);
  number("level::data::numerRewersu", static_cast<float>(numerRewersu));
  number("level::data::background", static_cast<float>(backGroundId));
  number("level::data::score", score);
  number("level::data::soundId", static_cast<float>(soundID));
  if (!editor) {
    number("level::data::locked", static_cast<float>(locked));
    number("level::data::undos", static_cast<float>(undos));
    number("level::data::driveN", static_cast<float>(driveN));
    number("level::data::driveMN", driveMN);
    number("level::data::allCardsCount", static_cast<float>(allCardsCount));
    number("level::data::allColumnsCount", static_cast<float>(allColumns));
    number("level::data::newRecord", static_cast<float>(newRecord));
    number("level::data::pomWaterX", cardCatalogue().pomWaterX);
    number("level::data::longestDrive", static_cast<float>(longestDrive));
  }
  number("level::specs::utrudnienie1", static_cast<float>(utrudnienie1Odblokowane));
  number("level::specs::utrudnienie2", static_cast<float>(utrudnienie2Odblokowane));

  // Each count is written before its entries, which are numbered from 1 to match the keys the
  // loaders read.
  number("level::deck::i", static_cast<float>(deck.size()));
  for (size_t n = 0; n < deck.size(); ++n)
    number("level::deck::deckCard" + std::to_string(n + 1), static_cast<float>(deck[n]->id));

  number("level::cards::i", static_cast<float>(cards.size()));
  for (size_t n = 0; n < cards.size(); ++n) {
    const TCard& card = *cards[n];
    const std::string key = "level::cards::card" + std::to_string(n + 1) + "::";
    // A faceless card is written with id 0.
    number(key + "id", static_cast<float>(faceId(card)));
    number(key + "dim", card.x, 0);
    number(key + "dim", card.y, 1);
    number(key + "forceSide", static_cast<float>(card.forceSide));
    number(key + "utrudnienie1", static_cast<float>(card.utrudnienie1));
    number(key + "utrudnienie2", static_cast<float>(card.utrudnienie2));
    number(key + "utrudnienie3", static_cast<float>(card.utrudnienie3));
    number(key + "utrudnienie4", static_cast<float>(card.utrudnienie4));
  }

  number("level::spot::i", static_cast<float>(spot.size()));
  for (size_t n = 0; n < spot.size(); ++n)
    number("level::spot::spotCard" + std::to_string(n + 1), static_cast<float>(spot[n]->id));
  return file;
}

// --- dealing --------------------------------------------------------------------------

void TLevel::init(int shuffle, int magic, int swords) {
  // Background 0 becomes 1, so getBackground always receives a non-zero id.
  if (backGroundId == 0) backGroundId = 1;
  TLevelPlayer* player = levelPlayer();
  // Tutorial layouts are played exactly as laid out.
  if (player && player->questStage() == 0) shuffle = magic = swords = 0;
  // Without a player there is nobody to own swords or magic cards.
  if (!player) magic = swords = 0;

  background = getBackground(backGroundId);
  if (background) background->check();

  // A layout containing the hammer face starts with obstacle 1 locked whatever the file said;
  // _hammerFreed unlocks it.
  for (const TCardPtr& card : cards)
    if (faceId(*card) == kHammerFace) utrudnienie1Odblokowane = 0;

  dealtFresh = shuffle;
  // Order matters here. Dice cards join the deck before it is shuffled, faces are dealt before
  // swords pick from them, and shop items and magic cards act on the dealt table.
  if (shuffle) {
    SHUFFLE_DICE_CARDS();
    SHUFFLE_CARDS();
    if (swords) SHUFFLE_SWORDS();
    SHUFFLE_DECK(1);
    _applyShopItems();
    if (magic) CHECK_magicCards();
  }
  // This runs after dealing, because SHUFFLE_CARDS gives a face to faceless cards too; without a
  // shuffle, faceless cards from the file are dropped here.
  _dropFacelessCards();

  // A non-zero allCardsCount from the file is kept; zero becomes the table size after dropping.
  if (allCardsCount == 0) allCardsCount = static_cast<int>(cards.size());
  // initial is 1 here, so a hammer freed by this check leaves without the table's flight.
  CHECK_Cover(1);
  COUNT_deckHolder();
  jestWildCards = 0;
  for (const TCardPtr& card : cards)
    if (faceId(*card) >= 200) jestWildCards = 1;

  if (shuffle && player) {
    // These powers act only on a fresh shuffle with a player present. Each one marks up to two
    // cards carrying its obstacle, searched from the end of the list.
    if (player->ownsPower("WATER-CARDS")) _markLastWithObstacle(2, 2);
    if (player->ownsPower("HAMMER-CARDS")) _markLastWithObstacle(1, 2);
    if (player->ownsPower("START-CARD")) setFirstCardAsEasy();
  }
}

void TLevel::_applyShopItems() {
  TLevelPlayer* player = levelPlayer();
  if (!player) return;
  if (player->ownsPower("2-CARDS-OUT")) removeFrontCards(2);
  if (player->ownsPower("4-CARDS-OUT")) removeFrontCards(2);
  const bool reveal10 = player->ownsPower("ODKRYCIE-10");
  const bool reveal20 = player->ownsPower("ODKRYCIE-20");
  // Owning both reveal powers forces 30 % of the cards at once, rather than 10 % and 20 % one
  // after the other.
  if (reveal10 && reveal20) forceSide(0.3);
  else if (reveal20) forceSide(0.2);
  else if (reveal10) forceSide(0.1);
  if (player->ownsPower("DECK-CARDS")) addListToDeck(getRandomCardDatas(5));
}

// Walks backward from the end of the list and sets bedzieLeciec on the last n cards carrying the
// obstacle. obstacle 1 tests utrudnienie1, and any other value tests utrudnienie2.
void TLevel::_markLastWithObstacle(int obstacle, int n) {
  for (auto it = cards.rbegin(); it != cards.rend() && n > 0; ++it) {
    TCard& card = **it;
    const int flag = obstacle == 1 ? card.utrudnienie1 : card.utrudnienie2;
    if (!flag) continue;
    card.bedzieLeciec = 1;
    --n;
  }
}

// These are added to facesLeftOut_ along with the unknown deck and spot entries.
void TLevel::_dropFacelessCards() {
  const auto before = cards.size();
  std::erase_if(cards, [](const TCardPtr& card) { return !card->cd; });
  facesLeftOut_ += static_cast<int>(before - cards.size());
  if (cards.size() != before)
    logWarning("level", "Level '" + source_ + "': " + std::to_string(before - cards.size()) +
                            " table cards name no card face and are left out");
}

void TLevel::SHUFFLE_DICE_CARDS() {
  // Values 1 to 4 carry on (4 in 10), and diceCards is then 0 or 1, so a dice card joins the deck
  // in about 2 deals of 10, provided the catalogue has that face.
  if (gameRandom().rand(1, 10) >= 5) return;
  diceCards = gameRandom().rand(0, 1);
  TCardDataPtr dice = getCardDataById(kDiceFace);
  for (int i = 0; i < diceCards && dice; ++i) deck.push_back(dice);
}

void TLevel::SHUFFLE_CARDS() {
  const auto& faces = cardCatalogue().normalCardDatas;
  // Faces are dealt round robin from at most the first 52 catalogue faces. For example, 60 cards
  // get faces 0 to 51 and then 0 to 7 again. Fixed and hammer faces keep their face.
  const size_t dealt = std::min<size_t>(faces.size(), 52);
  size_t k = 0;
  for (const TCardPtr& card : cards) {
    const int face = faceId(*card);
    if (face == kFixedFace || face == kHammerFace || dealt == 0) continue;
    card->cd = faces[k];
    k = (k + 1) % dealt;
  }
  const int n = static_cast<int>(cards.size());
  if (n == 0) return;
  // The table is shuffled in 100 passes of 2n random swaps. A swap that touches a fixed or hammer
  // card is skipped, so those never move.
  for (int pass = 0; pass < 100; ++pass) {
    for (int swap = 0; swap < 2 * n; ++swap) {
      TCard& a = *cards[static_cast<size_t>(pick(n))];
      TCard& b = *cards[static_cast<size_t>(pick(n))];
      const int fa = faceId(a), fb = faceId(b);
      if (fa == kFixedFace || fa == kHammerFace || fb == kFixedFace || fb == kHammerFace) continue;
      std::swap(a.cd, b.cd);
    }
  }
}

void TLevel::SHUFFLE_SWORDS() {
  TLevelPlayer* player = levelPlayer();
  const int stage = player ? player->questStage() : 0;
  const int levelNumber = player ? player->questLevelNumber() : 0;
  const bool firstSwordLevel = stage == 1 && levelNumber == 2;
  // Stage 1 levels numbered below 2 get no swords. Level 2 of stage 1 always gets one, unless the
  // owned-sword checks below skip the deal.
  if (stage == 1 && levelNumber < 2) return;
  const int owned = player ? player->swordsOwned() : 0;
  // rand(1, 100) < 33 skips 32 times in 100 for owners of 3 to 6 swords, and < 66 skips 65 times
  // in 100 for owners of 7 or more.
  if (owned >= 3 && owned <= 6 && gameRandom().rand(1, 100) < 33) return;
  if (owned >= 7 && gameRandom().rand(1, 100) < 66) return;
  // Outside the first sword level, a roll of 9 or 10 from 0 to 10 skips the deal, which is 2
  // chances in 11.
  if (!firstSwordLevel && gameRandom().rand(0, 10) > 8) return;

  swordsN = 0;
  // This gives zero or one sword, except on the first sword level, where it is exactly one.
  int count = gameRandom().rand(0, 1);
  if (firstSwordLevel) count = 1;
  auto candidates = getAllAvailableForSwordsCardsList();
  for (int i = 0; i < count && !candidates.empty(); ++i) {
    const size_t chosen = static_cast<size_t>(pick(static_cast<int>(candidates.size())));
    TCardPtr card = candidates[chosen];
    // The chosen card is erased from the candidates, so no card turns twice; the candidates
    // already hold at most one card per rank.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    card->changeToSword();
    // A sword card carries no obstacle, whatever the layout gave it.
    card->utrudnienie1 = card->utrudnienie2 = card->utrudnienie3 = card->utrudnienie4 = 0;
    ++swordsN;
  }
}

void TLevel::SHUFFLE_DECK(int shuffle) {
  // rest is a copy of the deck. With shuffle 0 the order is kept, and only the dice rule below
  // applies.
  std::vector<TCardDataPtr> rest = deck;
  if (shuffle) {
    deck.clear();
    while (!rest.empty()) {
      const size_t chosen = static_cast<size_t>(pick(static_cast<int>(rest.size())));
      deck.push_back(rest[chosen]);
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
  }
  auto isDice = [](const TCardDataPtr& face) { return face->id == kDiceFace; };
  // A dice card never starts in front while another face exists: the first non-dice face moves to
  // the front, and the rest keep their order.
  if (deck.empty() || !isDice(deck.front())) return;
  auto firstOther = std::find_if_not(deck.begin(), deck.end(), isDice);
  if (firstOther != deck.end()) {
    TCardDataPtr face = *firstOther;
    deck.erase(firstOther);
    deck.insert(deck.begin(), face);
    return;
  }
  // When every face is a dice card, the player is told, and the deck stays as it is.
  dialogs::messageBox("Quillmere", "The deck holds nothing but event cards: one of them lies on top.", false);
}

void TLevel::removeFrontCards(int n) {
  // From the end of the list, the first n cards without an obstacle or a pending flight get
  // bedzieLeciec1.
  for (auto it = cards.rbegin(); it != cards.rend() && n > 0; ++it) {
    TCard& card = **it;
    if (hasObstacle(card) || card.bedzieLeciec || card.bedzieLeciec1) continue;
    card.bedzieLeciec1 = 1;
    --n;
  }
}

void TLevel::forceSide(double fraction) {
  // A hair above the product, so that 30 % of 30 cards is 9 and not 8.99.
  const int n = static_cast<int>(static_cast<double>(cards.size()) * fraction + 1e-9);
  // Candidates leave out obstacle 1, obstacle 3 and the hammer face, so fewer than n cards are
  // forced when candidates run short.
  for (const TCardPtr& card : getRandomCardsFromList(n, getAvailableForFORCECards())) card->forceSide = 1;
}

void TLevel::setFirstCardAsEasy() {
  // Makes the deck's front face playable on an open card. Cards about to fly are set aside, the
  // cover check finds the open cards, one is picked, and the deck front becomes a face one rank
  // beside it.
  if (deck.empty() || cards.empty()) return;
  const std::vector<TCardPtr> all = cards;
  std::erase_if(cards, [](const TCardPtr& card) { return card->bedzieLeciec || card->bedzieLeciec1; });
  CHECK_Cover(1);

  std::vector<TCardPtr> open;
  for (const TCardPtr& card : cards)
    if (card->side == 1 && card->odkryta == 1 && rankInPlay(*card)) open.push_back(card);
  if (!open.empty()) {
    const TCard& chosen = *open[static_cast<size_t>(pick(static_cast<int>(open.size())))];
    int step = gameRandom().rand(0, 1) == 0 ? -1 : 1;
    // Orders 2 and 14 step inward: an open 2 gets a 3 and an open Ace gets a King. Other ranks go
    // one up or one down at random.
    if (chosen.cd->seqN == 2) step = 1;
    if (chosen.cd->seqN == 14) step = -1;
    // When no face has the wanted order, the deck front stays as it was.
    if (TCardDataPtr face = getCardDataBySeqN(chosen.cd->seqN + step)) deck.front() = face;
  }

  // Back to the full table, less any card the check took off it.
  std::vector<TCardPtr> restored;
  // Cards marked to fly return even though the check never saw them. Other cards return only if
  // they are still listed, and all keep their original order.
  for (const TCardPtr& card : all)
    if (card->bedzieLeciec || card->bedzieLeciec1 || std::find(cards.begin(), cards.end(), card) != cards.end())
      restored.push_back(card);
  cards = std::move(restored);
  CHECK_Cover(1);
}

void TLevel::CHECK_magicCards() {
  TLevelPlayer* player = levelPlayer();
  // Nothing happens without a player, outside a quest, or once 52 magic cards have been found.
  if (!player || !player->playsQuest() || player->magicCardsFound() >= 52) return;
  // Ordinary faces whose magic twin has already been found turn into it first, and these count
  // toward the wanted number.
  CHECK_found_magicCards();

  const int wanted = player->magicCardsWanted();

  auto shown = [this](const TCardDataPtr& magic) {
    return std::any_of(cards.begin(), cards.end(), [&](const TCardPtr& card) { return card->cd == magic; });
  };
  // Up to 101 attempts each add a random magic face not yet on the table, until COUNT_magicCards
  // reaches magicCardsWanted. The loop ends early when no face or no candidate card is left.
  for (int attempt = 0; attempt < 101 && COUNT_magicCards() < wanted; ++attempt) {
    std::vector<TCardDataPtr> available;
    for (const TCardDataPtr& magic : player->magicCardsToFind())
      if (!shown(magic)) available.push_back(magic);
    if (available.empty()) break;
    if (!addMagicCard(available[static_cast<size_t>(pick(static_cast<int>(available.size())))])) break;
  }
  // Waiting magic faces are added afterwards, even beyond the wanted number.
  for (const TCardDataPtr& waiting : player->magicCardsWaiting())
    if (waiting && !shown(waiting)) addMagicCard(waiting);
}

void TLevel::CHECK_found_magicCards() {
  TLevelPlayer* player = levelPlayer();
  if (!player) return;
  for (const TCardPtr& card : cards) {
    if (!ordinaryFace(*card)) continue;
    // Adding 300 to the ordinary face id gives the id of its magic twin; any result is above 300,
    // which isMagic treats as magic.
    if (TCardDataPtr magic = player->foundMagicCard(card->cd->id + 300)) card->cd = magic;
  }
}

bool TLevel::addMagicCard(const TCardDataPtr& magic) {
  auto candidates = getAllAvailableForMagicCardsList();
  if (candidates.empty() || !magic) return false;
  // The magic face replaces the face of a random candidate: an ordinary, in-play face with no
  // obstacle 1 or 2, one candidate per rank.
  candidates[static_cast<size_t>(pick(static_cast<int>(candidates.size())))]->cd = magic;
  return true;
}

void TLevel::addListToDeck(const std::vector<TCardDataPtr>& faces) {
  for (const TCardDataPtr& face : faces)
    if (face) deck.push_back(face);
}

// --- columns and resources --------------------------------------------------------------

bool TLevel::CHECK_card_column(const TCard& card) const {
  // Only cards earlier in the list are tested, because the loop stops at the card itself. So a
  // card is a column when no earlier card within kCoverDistance overlaps it.
  for (const TCardPtr& other : cards) {
    if (other.get() == &card) return true;
    if (std::hypot(other->x - card.x, other->y - card.y) < TCard::kCoverDistance && card.overlaps(*other))
      return false;
  }
  return true;
}

void TLevel::init_COLUMNS() {
  columns.clear();
  for (const TCardPtr& card : cards)
    if (CHECK_card_column(*card)) columns.push_back(card);
}

void TLevel::init_RESOURCES() {
  // kinds is at least 1, so rand(1, kinds) has a valid range even with an empty resource
  // catalogue.
  const int kinds = std::max(1, static_cast<int>(resourceDatas().size()));
  for (size_t i = 0; i < columns.size(); ++i) {
    TCard& column = *columns[i];
    TResourcePtr res;
    // Columns take the loaded resources in order; any column past them gets a random kind with an
    // amount of 10.
    if (i < resources.size()) {
      res = resources[i];
    } else {
      const int kind = gameRandom().rand(1, kinds);
      res = createResource(getResourceDataById(kind), 10, 0, 0);
    }
    // The resource moves to its column's position, overriding whatever position it held.
    res->x = column.x;
    res->y = column.y;
    column.res = res;
  }
}

// --- queries ------------------------------------------------------------------------------

TCardPtr TLevel::getCardByIndex(int i) const {
  // An out-of-range index gives null instead of failing.
  if (i < 0 || i >= static_cast<int>(cards.size())) return nullptr;
  return cards[static_cast<size_t>(i)];
}

TCardDataPtr TLevel::getCardDataBySeqN(int n) const { return getNormalCardDataBySeqN(n); }

// Compares rank orders, not face ids, so lists built with this check hold at most one card per
// rank.
bool TLevel::listHaveThatCard(const std::vector<TCardPtr>& list, const TCard& card) {
  if (!card.cd) return false;
  return std::any_of(list.begin(), list.end(),
                     [&](const TCardPtr& other) { return other->cd && other->cd->seqN == card.cd->seqN; });
}

std::vector<TCardPtr> TLevel::getAllAvailableForSwordsCardsList() const {
  std::vector<TCardPtr> list;
  for (const TCardPtr& card : cards)
    if (ordinaryFace(*card) && rankInPlay(*card) && !card->utrudnienie1 && !card->utrudnienie2 &&
        !card->utrudnienie3 && !listHaveThatCard(list, *card))
      list.push_back(card);
  return list;
}

std::vector<TCardPtr> TLevel::getAllAvailableForMagicCardsList() const {
  std::vector<TCardPtr> list;
  for (const TCardPtr& card : cards)
    if (ordinaryFace(*card) && rankInPlay(*card) && !card->utrudnienie1 && !card->utrudnienie2 &&
        !listHaveThatCard(list, *card))
      list.push_back(card);
  return list;
}

std::vector<TCardPtr> TLevel::getAvailableForFORCECards() const {
  std::vector<TCardPtr> list;
  for (const TCardPtr& card : cards)
    if (!card->utrudnienie1 && !card->utrudnienie3 && faceId(*card) != kHammerFace) list.push_back(card);
  return list;
}

std::vector<TCardPtr> TLevel::getAllAvailableToForceCards() const {
  std::vector<TCardPtr> list;
  for (const TCardPtr& card : cards)
    if (!card->utrudnienie1 && !card->utrudnienie2 && !card->utrudnienie3) list.push_back(card);
  return list;
}

std::vector<TCardPtr> TLevel::getAllCardsList() const {
  std::vector<TCardPtr> list;
  for (const TCardPtr& card : cards)
    if (ordinaryFace(*card) && !card->utrudnienie1 && !card->utrudnienie2) list.push_back(card);
  return list;
}

std::vector<TCardPtr> TLevel::getRandomCards(int n) const { return getRandomCardsFromList(n, getAllAvailableToForceCards()); }

// Draws without replacement, so each card appears at most once, and fewer than n come back when
// the list is shorter.
std::vector<TCardPtr> TLevel::getRandomCardsFromList(int n, const std::vector<TCardPtr>& list) {
  std::vector<TCardPtr> source = list, result;
  while (static_cast<int>(result.size()) < n && !source.empty()) {
    const size_t chosen = static_cast<size_t>(pick(static_cast<int>(source.size())));
    result.push_back(source[chosen]);
    source.erase(source.begin() + static_cast<std::ptrdiff_t>(chosen));
  }
  return result;
}

int TLevel::COUNT_magicCards() const {
  return static_cast<int>(
      std::count_if(cards.begin(), cards.end(), [](const TCardPtr& card) { return card->cd && card->cd->isMagic(); }));
}

int TLevel::CHECK_WaterExist() {
  // waterPom is stored here and refreshed at the start of every cover walk.
  waterPom = std::any_of(cards.begin(), cards.end(), [](const TCardPtr& card) { return card->utrudnienie2 != 0; });
  return waterPom;
}

void TLevel::drawBackGround() {
  // Looked up again, so a reloaded background catalogue never leaves a stale entry.
  background = getBackground(backGroundId);
  if (!background) return;
  background->check();
  background->draw();
}

void TLevel::CHECK_Cover(int initial) {
  // Every card of the table is checked once per walk, in list order; a card
  // that leaves during the walk (a freed hammer, a sword picked up) is not
  // checked after it has gone, and no card is skipped for it. A card that left
  // may have freed the cards it covered, which lie earlier in the list: the
  // walk then runs once more over what is left.
  for (bool again = !cards.empty(); again;) {
    again = false;
    CHECK_WaterExist();
    const std::vector<TCardPtr> pass = cards;
    for (const TCardPtr& card : pass) {
      if (!holdsCard(*card)) continue;
      const size_t before = cards.size();
      // Each card checks itself against the live list, so a card it removes is already gone for
      // the cards after it.
      card->CHECK_Cover(cards, initial);
      if (cards.size() != before) again = !cards.empty();
    }
  }
}

bool TLevel::holdsCard(const TCard& card) const {
  // Compares addresses, so only this exact object counts, not another card with the same face.
  return std::any_of(cards.begin(), cards.end(), [&card](const TCardPtr& c) { return c.get() == &card; });
}

TCardPtr TLevel::removeCard(const TCard& card) {
  auto it = std::find_if(cards.begin(), cards.end(), [&card](const TCardPtr& c) { return c.get() == &card; });
  if (it == cards.end()) return nullptr;
  TCardPtr removed = *it;
  cards.erase(it);
  return removed;
}

// Runs from a card's own cover check. It unlocks obstacle 1 and takes the hammer out of both the
// columns and the card list; the table's flight follows only when initial is 0.
void TLevel::_hammerFreed(TCard* card, int initial) {
  utrudnienie1Odblokowane = 1;
  std::erase_if(columns, [card](const TCardPtr& c) { return c.get() == card; });
  TCardPtr hammer = removeCard(*card);
  if (hammer && !initial)
    if (TCardTable* table = cardTable()) table->hammerLeaves(hammer);
}

void TLevel::_swordFreed(TCard* card) {
  // The table is told only while the card is still held, with runCover false, because CHECK_Cover
  // walks again itself after a removal.
  if (TCardTable* table = cardTable(); table && holdsCard(*card)) table->pickSword(card->shared_from_this(), false);
}

void TLevel::CHECK_front_Swords() {
  TCardTable* table = cardTable();
  if (!table) return;
  const std::vector<TCardPtr> pass = cards;
  bool picked = false;
  for (const TCardPtr& card : pass)
    if (card->cd && card->cd->isSword() && card->odkryta && holdsCard(*card)) {
      table->pickSword(card, false);
      picked = true;
    }
  // A single cover check with initial 0 follows all the picks, so a hammer freed by it flies off
  // the table.
  if (picked) CHECK_Cover(0);
}

// --- deck geometry ------------------------------------------------------------------------

void TLevel::COUNT_deckHolder() {
  deckHolderX = deckX - 144;
  deckHolderY = deckY - 72;
  COUNT_spotDim();
}

TDim TLevel::COUNT_spotDim() {
  deckSpotX = deckX + 138;
  deckSpotY = deckY + 7;
  TDim point;
  point.x = deckSpotX;
  point.y = deckSpotY;
  return point;
}

// Passes deck.size() as the index, which gives the slot just past the last deck card.
TDim TLevel::COUNT_firstDeckCardDim() const { return COUNT_FirstDeckCardDim_ByInd(static_cast<int>(deck.size())); }

TDim TLevel::COUNT_FirstDeckCardDim_ByInd(int i) const {
  // The step shrinks by 0.94 per card and stays at 0 once it would go negative. For example, i = 2
  // gives deckHolderX + 65 + 13.6 + 12.66.
  float x = deckHolderX + 65, step = 13.6f;
  for (int n = 0; n < i; ++n) {
    x += step;
    step = std::max(0.0f, step - 0.94f);
  }
  TDim point;
  point.x = x;
  point.y = deckY + 6;
  return point;
}

void checkLevelFile(ContentCheck& check, const std::string& path, const std::string& from, const std::string& key) {
  // A missing file is reported, and no load is tried.
  if (!files::isFile(path)) {
    check.problem(path, "missing", from, key);
    return;
  }
  check.reading(path, from, key, [&] {
    // Loaded with no shuffle, magic or swords, so the check sees the layout as stored.
    TLevelPtr level = loadLevelFile(path, 0, 0, 0);
    // The background id is checked only when a background list is in the run slot.
    if (RunSlot<TBackgroundList>::get() && !getBackground(level->backGroundId))
      check.problem(path, "names background " + std::to_string(level->backGroundId) + ", which the catalogue lacks",
                    path, "level::data::background");
  });
}
