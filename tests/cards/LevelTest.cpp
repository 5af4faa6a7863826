/*
 * Checks how a level file becomes a dealt table. It covers what the deal changes for shop items,
 * quest positions and magic cards, which cards end free or covered, how snapshots and editor saves
 * round-trip, and how malformed files are clamped. LevelFixture seeds the random source, picks the
 * card set, loads the catalogue, switches the language to "en" (TearDown puts the old one back)
 * and sets up the shop's items. Each test then writes level files into its own temporary folder
 * with writeLevel or writeText and loads them with loadLevelFile. Tests that depend on a quest
 * position or on owned items call selectProfile before loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "cards/CardCatalogue.h"
#include "cards/Level.h"
#include "core/Globals.h"
#include "core/RunSlot.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "quest/ShopItems.h"
#include "resources/RCMFile.h"
#include "resources/Settings.h"
#include "screens/Options.h"
#include "support/GameSession.h"
#include "support/LevelFiles.h"
#include "support/LogCapture.h"

namespace {

using CardSpec = LevelCard;

// n cards side by side, far enough apart never to overlap.
std::vector<CardSpec> row(int n, float y = 200) {
  std::vector<CardSpec> cards;
  // Faces wrap after 52, and positions step by 100 from x = 60: row(3) gives ids 1, 2, 3 at x 60,
  // 160, 260.
  for (int i = 0; i < n; ++i) cards.push_back({i % 52 + 1, 60.0f + 100 * i, y});
  return cards;
}

// Counts the table cards for which the predicate holds.
int countCards(const TLevel& level, const std::function<bool(const TCard&)>& test) {
  return static_cast<int>(std::count_if(level.cards.begin(), level.cards.end(), [&](const TCardPtr& c) { return test(*c); }));
}

std::vector<int> faceIds(const std::vector<TCardDataPtr>& faces) {
  std::vector<int> ids;
  for (const TCardDataPtr& f : faces) ids.push_back(f->id);
  return ids;
}

std::vector<int> tableIds(const TLevel& level) {
  std::vector<int> ids;
  // A card without a face is listed as 0, so such cards still keep their place in the comparison.
  for (const TCardPtr& c : level.cards) ids.push_back(c->cd ? c->cd->id : 0);
  return ids;
}

// The shipped catalogue and the shop's items without a display, a profile
// manager with no profile selected, and a folder for level files.
class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed fixes every deal; tests that loop over seeds reseed it themselves.
    gameRandom().seed(11);
    options_->setupCardSet();
    loadCardCatalogue();
    // The language is a global, so it is saved here and restored in TearDown.
    previousLanguage_ = language;
    language = "en";
    shop_->setup(TShopItems::kData, false);
  }
  void TearDown() override { language = previousLanguage_; }
  std::string previousLanguage_;

  ScopedRunObject<TSettings> settings_;
  ScopedRunObject<TCardCatalogue> catalogue_;
  ScopedRunObject<TOptions> options_;
  ScopedRunObject<TLevelManager> levelManager_;
  ScopedRunObject<TProfileManager, TLevelPlayers> profileManager_;
  ScopedRunObject<TShopItems> shop_;

  // Selects a quest profile at that position owning the items named.
  TProfile& selectProfile(int stage, int level, const std::vector<std::string>& powers = {}) {
    // A fresh profile replaces whatever was selected. Items are matched on pwrID, and a name the
    // shop does not sell fails the test but is skipped.
    auto profile = std::make_shared<TProfile>();
    profile->stageID = stage;
    profile->levelID = level;
    // The shop's own items, as a player who bought them owns them.
    for (const std::string& power : powers) {
      const auto& items = allShopItems();
      const auto item = std::find_if(items.begin(), items.end(), [&](const TShopItemPtr& i) { return i->pwrID == power; });
      EXPECT_NE(item, items.end()) << power << " is not sold in the shop";
      if (item != items.end()) profile->items.push_back(*item);
    }
    // The reference returned lets a test change the profile after selecting it, as the magic test
    // does with tryb.
    profileManager_->profile = profile;
    return *profile;
  }

  std::string writeLevel(const std::vector<CardSpec>& cards, const std::vector<int>& deck,
                         const std::vector<int>& spot = {},
                         const std::function<void(TRCMFile&)>& more = {}) {
    // The counter gives each call its own file name (level1.lvl, level2.lvl, and so on), so
    // earlier files are never overwritten. The optional callback adds keys of its own.
    const std::string path = folder_ / ("level" + std::to_string(++files_) + ".lvl");
    EXPECT_TRUE(writeLevelFile(path, cards, deck, spot, more));
    return path;
  }

  std::string writeText(const std::string& text) {
    // Raw text, for files the level writer would never produce.
    const std::string path = folder_ / ("level" + std::to_string(++files_) + ".lvl");
    std::ofstream(path) << text;
    return path;
  }

  TempFolder folder_;
  int files_ = 0;
};

using Level = LevelFixture;

TEST_F(Level, ShopItemsChangeTheDeal) {
  struct Case {
    std::vector<std::string> items;
    int tableSize, flyOut, forced, extraDeck, waterOut, rocksOut;
  };
  // Each CARDS-OUT item sends two cards flying, four together. The ODKRYCIE counts fit ten and
  // twenty percent of the table, rounded down: 20 cards give 2, 4 or 6, 30 cards give 3 + 6 = 9,
  // and 9 cards at ten percent give none. DECK-CARDS adds 5 to the deck.
  const Case cases[] = {
      {{}, 20, 0, 0, 0, 0, 0},
      {{"2-CARDS-OUT"}, 20, 2, 0, 0, 0, 0},
      {{"4-CARDS-OUT"}, 20, 2, 0, 0, 0, 0},
      {{"2-CARDS-OUT", "4-CARDS-OUT"}, 20, 4, 0, 0, 0, 0},
      {{"ODKRYCIE-10"}, 20, 0, 2, 0, 0, 0},
      {{"ODKRYCIE-20"}, 20, 0, 4, 0, 0, 0},
      {{"ODKRYCIE-10", "ODKRYCIE-20"}, 20, 0, 6, 0, 0, 0},
      {{"ODKRYCIE-10", "ODKRYCIE-20"}, 30, 0, 9, 0, 0, 0},
      {{"ODKRYCIE-10"}, 9, 0, 0, 0, 0, 0},
      {{"DECK-CARDS"}, 20, 0, 0, 5, 0, 0},
      {{"WATER-CARDS"}, 20, 0, 0, 0, 2, 0},
      {{"HAMMER-CARDS"}, 20, 0, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.items) + " on " + std::to_string(c.tableSize) + " cards");
    // The first three cards carry water, the next three rocks.
    auto cards = row(c.tableSize);
    for (int i = 0; i < 6 && i < c.tableSize; ++i) (i < 3 ? cards[i].water : cards[i].rocks) = 1;
    const std::string path = writeLevel(cards, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    selectProfile(2, 1, c.items);

    TLevelPtr level = loadLevelFile(path, 1, 0, 0);
    EXPECT_EQ(countCards(*level, [](const TCard& k) { return k.bedzieLeciec1 == 1; }), c.flyOut);
    EXPECT_EQ(countCards(*level, [](const TCard& k) { return k.forceSide == 1; }), c.forced);
    // Ten faces are written, and the deck also holds whatever dice cards the deal added, counted
    // in diceCards.
    EXPECT_EQ(level->deck.size(), 10u + level->diceCards + c.extraDeck);
    // Water and rock cards chosen to fly off are the last ones of their kind.
    EXPECT_EQ(countCards(*level, [](const TCard& k) { return k.bedzieLeciec && k.utrudnienie2; }), c.waterOut);
    EXPECT_EQ(countCards(*level, [](const TCard& k) { return k.bedzieLeciec && k.utrudnienie1; }), c.rocksOut);
    if (c.waterOut) {
      // Card 0 is the first of the three water cards, so it is never among the last two chosen;
      // card 3 plays the same part for the rocks.
      EXPECT_EQ(level->cards[0]->bedzieLeciec, 0);
    }
    if (c.rocksOut) {
      EXPECT_EQ(level->cards[3]->bedzieLeciec, 0);
    }
    // Cards that fly off carry no obstacle.
    EXPECT_EQ(countCards(*level, [](const TCard& k) { return k.bedzieLeciec1 && (k.utrudnienie1 || k.utrudnienie2); }), 0);
  }
}

// The two later cards overlap the first one from below and lie on top of it. Across twelve seeds
// the first deck card must be adjacent in rank to a free face-up card.
TEST_F(Level, StartCardMakesTheFirstDeckCardFitAFreeCard) {
  // A pyramid of three: two free cards on top of one covered card.
  const std::vector<CardSpec> cards = {{1, 300, 200}, {2, 252, 260}, {3, 348, 260}};
  selectProfile(2, 1, {"START-CARD"});
  for (int seed = 1; seed <= 12; ++seed) {
    gameRandom().seed(static_cast<uint64_t>(seed));
    TLevelPtr level = loadLevelFile(writeLevel(cards, {20, 21, 22, 23}), 1, 0, 0);
    ASSERT_FALSE(level->deck.empty());
    const int first = level->deck.front()->seqN;
    const bool fits = std::any_of(level->cards.begin(), level->cards.end(), [&](const TCardPtr& c) {
      return c->odkryta && c->side == 1 && ranksAdjacent(c->cd->seqN, first);
    });
    EXPECT_TRUE(fits) << "seed " << seed;
  }
}

// With an empty deck, or with every card held by rocks so that none is free, setFirstCardAsEasy
// leaves the deck's order as it was.
TEST_F(Level, EasyFirstCardWithoutDeckOrFreeCardChangesNothing) {
  TLevelPtr empty = loadLevelFile(writeLevel(row(3), {}), 0, 0, 0);
  empty->setFirstCardAsEasy();
  EXPECT_TRUE(empty->deck.empty());

  // Every card under locked rocks: none is free and face up.
  auto rocks = row(3);
  for (CardSpec& c : rocks) c.rocks = 1;
  TLevelPtr locked = loadLevelFile(writeLevel(rocks, {30, 31}), 0, 0, 0);
  locked->setFirstCardAsEasy();
  EXPECT_EQ(faceIds(locked->deck), (std::vector<int>{30, 31}));
  EXPECT_EQ(locked->cards.size(), 3u);
}

TEST_F(Level, DiceCardStaysOffTheTopUnlessTheDeckHoldsNothingElse) {
  for (int seed = 1; seed <= 8; ++seed) {
    gameRandom().seed(static_cast<uint64_t>(seed));
    // 9 is the deck's only face that is not a dice card, so it comes first on every seed.
    TLevelPtr level = loadLevelFile(writeLevel(row(4), {1000, 9, 1000}), 1, 0, 0);
    ASSERT_EQ(level->deck.size(), 3u + level->diceCards);
    EXPECT_EQ(level->deck.front()->id, 9) << "seed " << seed;
  }

  LogCapture log;
  // With dice cards alone, one of them stays on top, and the deal logs exactly one line about it.
  TLevelPtr dice = loadLevelFile(writeLevel(row(4), {1000, 1000}), 1, 0, 0);
  ASSERT_FALSE(dice->deck.empty());
  EXPECT_EQ(dice->deck.front()->id, 1000);
  EXPECT_EQ(log.countContaining("The deck holds nothing but event cards"), 1);
}

TEST_F(Level, DriveMultiplierNeverLoadsBelowOne) {
  // Stored values below 1 (0, 0.5 and -3) load as 1, while 2.5 loads as it is.
  for (auto [stored, loaded] : {std::pair{0.0f, 1.0f}, {0.5f, 1.0f}, {-3.0f, 1.0f}, {2.5f, 2.5f}}) {
    const float value = stored;  // a structured binding cannot be captured by every compiler we build with
    const std::string path = writeLevel(row(2), {5}, {}, [&](TRCMFile& f) { f.setFloat("level::data::driveMN", value); });
    EXPECT_FLOAT_EQ(loadLevelFile(path, 0, 1, 1)->driveMN, loaded) << stored;
  }
}

// Every field set here must survive a save and a load. The second save has to match the first byte
// for byte.
TEST_F(Level, SnapshotRoundTripsUnchanged) {
  selectProfile(3, 2);
  TLevelPtr dealt = loadLevelFile("data/levels/level-02.lvl", 1, 1, 1);
  dealt->score = 123.5f;
  dealt->undos = 2;
  dealt->locked = 1;
  dealt->driveN = 4;
  dealt->driveMN = 2.5f;
  dealt->newRecord = 1;
  dealt->longestDrive = 7;
  dealt->soundID = 3;
  dealt->spot = {getCardDataById(5), getCardDataById(214)};
  dealt->deck.push_back(getCardDataById(1000));
  dealt->cards[4]->forceSide = 1;
  dealt->cards[7]->utrudnienie4 = 1;
  cardCatalogue().pomWaterX = 3.25f;
  const std::string first = folder_ / "first.lvl", second = folder_ / "second.lvl";
  // _save returns 1 once the file is written; the second argument 0 asks for the full snapshot
  // rather than the editor form.
  ASSERT_EQ(dealt->_save(first, 0), 1);

  // Cleared so that the check below proves the load restores pomWaterX into the shared catalogue
  // from the snapshot.
  cardCatalogue().pomWaterX = 0;
  TLevelPtr restored = loadLevelFile(first, 0, 1, 1);
  ASSERT_EQ(restored->_save(second, 0), 1);
  EXPECT_EQ(files::readAll(first), files::readAll(second));
  EXPECT_EQ(tableIds(*restored), tableIds(*dealt));
  EXPECT_EQ(faceIds(restored->deck), faceIds(dealt->deck));
  EXPECT_EQ(faceIds(restored->spot), (std::vector<int>{5, 214}));
  EXPECT_FLOAT_EQ(cardCatalogue().pomWaterX, 3.25f);
  EXPECT_EQ(restored->allCardsCount, dealt->allCardsCount);
}

TEST_F(Level, EditorFormKeepsOnlyTheLayoutKeys) {
  TLevelPtr level = loadLevelFile("data/levels/level-01.lvl", 0, 0, 0);
  level->undos = 3;
  const std::string path = folder_ / "edited.lvl";
  // With 1, only layout keys are written: deckDim as two values and soundId stay, while undos and
  // driveMN go.
  ASSERT_EQ(level->_save(path, 1), 1);
  auto file = loadDataFile(path);
  EXPECT_EQ(file->valueCount("level::data::deckDim"), 2);
  EXPECT_EQ(file->valueCount("level::data::soundId"), 1);
  EXPECT_EQ(file->valueCount("level::data::undos"), 0);
  EXPECT_EQ(file->valueCount("level::data::driveMN"), 0);
  EXPECT_EQ(file->getInt("level::cards::i"), 28);

  // An unwritable path makes _save return 0.
  EXPECT_EQ(level->_save(folder_ / "no/such/folder/level.lvl", 1), 0) << "a failed write is not reported as done";
}

TEST_F(Level, DealFromAFixedSeedIsTheSameEveryRun) {
  selectProfile(2, 3);
  // Collects the table ids, the deck ids and the sword count, so any difference in the deal shows
  // up.
  auto deal = [](uint64_t seed) {
    gameRandom().seed(seed);
    TLevelPtr level = loadLevelFile("data/levels/level-05.lvl", 1, 1, 1);
    std::vector<int> all = tableIds(*level);
    for (int id : faceIds(level->deck)) all.push_back(id);
    all.push_back(level->swordsN);
    return all;
  };
  const auto first = deal(42);
  EXPECT_EQ(deal(42), first);
  // A different seed has to give a different deal, or the seed could be having no effect.
  EXPECT_NE(deal(43), first);
}

TEST_F(Level, BrokenSnapshotLoadsWhatItHolds) {
  // The counts are out of range: 1e30, 4000000000 and -4. Faces 999 and -5 do not exist, one
  // position is nan and 1e39, forceSide is 12, and driveMN and score are nan and inf.
  const std::string path = writeText(
      "level {\n"
      "\tdata {\n\t\tdriveMN = nan\n\t\tscore = inf\n\t}\n"
      "\tdeck {\n\t\ti = 1e30\n\t\tdeckCard1 = 999\n\t\tdeckCard2 = 7\n\t\tdeckCard3 = -5\n\t}\n"
      "\tcards {\n\t\ti = 4000000000\n"
      "\t\tcard1 {\n\t\t\tid = 999\n\t\t\tdim = 100, 100\n\t\t}\n"
      "\t\tcard2 {\n\t\t\tid = 8\n\t\t\tdim = nan, 1e39\n\t\t}\n"
      "\t\tcard3 {\n\t\t\tid = 9\n\t\t\tdim = 600, 300\n\t\t\tforceSide = 12\n\t\t}\n"
      "\t}\n"
      "\tspot {\n\t\ti = -4\n\t\tspotCard1 = 3\n\t}\n"
      "}\n");
  TLevelPtr level = loadLevelFile(path, 0, 1, 1);
  // Of the listed deck entries only 7 is a known face, and card 999 is dropped from the table.
  EXPECT_EQ(faceIds(level->deck), (std::vector<int>{7}));
  EXPECT_EQ(tableIds(*level), (std::vector<int>{8, 9}));
  EXPECT_TRUE(std::isfinite(level->cards[0]->x) && std::isfinite(level->cards[0]->y));
  // The stray position is made finite and forceSide 12 comes out as 1. The negative spot count
  // leaves the spot empty despite spotCard1, and driveMN and score become 1 and 0.
  EXPECT_EQ(level->cards[1]->forceSide, 1);
  EXPECT_TRUE(level->spot.empty());
  EXPECT_FLOAT_EQ(level->driveMN, 1);
  EXPECT_FLOAT_EQ(level->score, 0);
}

TEST_F(Level, CoverCheckDecidesWhichCardsAreFree) {
  struct Case {
    const char* what;
    std::vector<CardSpec> cards;
    std::vector<int> side, free;  // per card, after the deal
    int rocksUnlocked;
  };
  // side and free hold one entry per card left after the deal. A hammer that goes free leaves the
  // table, so those cases list fewer cards than they write. In the second case the centres lie
  // about 153 apart (90 across, 124 down).
  const Case cases[] = {
      {"a later card on top covers", {{1, 100, 100}, {2, 100, 160}}, {0, 1}, {0, 1}, 0},
      {"overlapping 150 or more apart never covers", {{1, 200, 200}, {2, 290, 324}}, {1, 1}, {1, 1}, 0},
      {"rocks hold a free card down", {{1, 100, 100, 1}}, {0}, {0}, 0},
      {"a free hammer leaves and unlocks the rocks", {{1, 100, 100, 1}, {105, 400, 100}}, {1}, {1}, 1},
      {"a covered hammer stays", {{1, 100, 100, 1}, {105, 400, 100}, {2, 400, 150}}, {0, 0, 1}, {0, 0, 1}, 0},
      {"the hammer's leaving frees what it covered", {{1, 100, 100}, {105, 100, 150}}, {1}, {1}, 1},
      {"snow holds while water is left", {{1, 100, 100, 0, 0, 1}, {2, 400, 100, 0, 1}}, {0, 1}, {0, 1}, 0},
      {"snow without water opens", {{1, 100, 100, 0, 0, 1}}, {1}, {1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TLevelPtr level = loadLevelFile(writeLevel(c.cards, {40}), 0, 0, 0);
    ASSERT_EQ(level->cards.size(), c.side.size());
    for (size_t i = 0; i < c.side.size(); ++i) {
      EXPECT_EQ(level->cards[i]->side, c.side[i]) << "card " << i;
      EXPECT_EQ(level->cards[i]->odkryta, c.free[i]) << "card " << i;
    }
    // Both hammer cases that end with the hammer leaving report 1 here, even the one with no rocks
    // on the table.
    EXPECT_EQ(level->utrudnienie1Odblokowane, c.rocksUnlocked);
  }
}

TEST_F(Level, ColumnsTakeTheLevelsResourcesFirst) {
  const std::vector<CardSpec> cards = {{1, 100, 100}, {2, 100, 160}, {3, 400, 100}, {4, 700, 100}};
  const std::string path = writeLevel(cards, {9}, {}, [](TRCMFile& f) {
    f.setFloat("level::resources::i", 1);
    f.setFloat("level::resources::res1::id", 1);
    f.setFloat("level::resources::res1::ammount", 250);
  });
  // Card 1 lies under card 0 at the same x, so the columns are cards 0, 2 and 3. The level's one
  // resource of 250 goes to the first column, each other column gets 10, and card 1 gets none.
  TLevelPtr level = loadLevelFile(path, 0, 0, 0);
  ASSERT_EQ(level->columns.size(), 3u);
  EXPECT_EQ(level->columns[0], level->cards[0]);
  EXPECT_EQ(level->columns[1], level->cards[2]);
  EXPECT_EQ(level->allColumns, 3);
  EXPECT_EQ(level->cards[0]->res->ammount, 250);
  EXPECT_EQ(level->cards[2]->res->ammount, 10);
  EXPECT_EQ(level->cards[3]->res->ammount, 10);
  EXPECT_FALSE(level->cards[1]->res);
  EXPECT_EQ(level->COUNT_level_value(), 3 * 10 + 4 * 3);
}

TEST_F(Level, ShuffleDealsTheFirstFacesAndLeavesFixedCardsInPlace) {
  // Cards 0 and 5 become faces 104 and 105, and card 30 is laid 50 below the hammer so that it
  // covers it.
  std::vector<CardSpec> cards = row(8);
  cards[0].id = 104;
  cards[5].id = 105;
  cards[5].y = 600;  // kept covered, so the hammer stays on the table
  cards.push_back({30, cards[5].x, 650});
  TLevelPtr level = loadLevelFile(writeLevel(cards, {40, 41}), 1, 0, 0);
  const auto ids = tableIds(*level);
  EXPECT_EQ(ids[0], 104);
  EXPECT_EQ(ids[5], 105);
  std::multiset<int> dealt;
  for (size_t i = 0; i < ids.size(); ++i)
    if (i != 0 && i != 5) dealt.insert(ids[i]);
  // The seven other positions are dealt faces 1 to 7, whatever faces the file wrote for them.
  EXPECT_EQ(dealt, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Level, SwordsArePlacedOnlyWhereTheQuestAllows) {
  // The storm card is the only card a sword may take.
  const std::vector<CardSpec> cards = {
      {1, 60, 200, 1}, {2, 160, 200, 0, 1}, {3, 260, 200, 0, 0, 1}, {4, 360, 200, 0, 0, 0, 1}};
  const std::string path = writeLevel(cards, {20});
  selectProfile(1, 2);
  // At stage 1, level 2 the storm card takes a sword: it loses utrudnienie4, and the level reports
  // jestWildCards.
  TLevelPtr forced = loadLevelFile(path, 1, 0, 1);
  EXPECT_EQ(forced->swordsN, 1);
  ASSERT_TRUE(forced->cards[3]->cd->isSword());
  EXPECT_EQ(forced->cards[3]->utrudnienie4, 0);
  EXPECT_EQ(forced->jestWildCards, 1);

  selectProfile(1, 1);
  // At stage 1, level 1 no seed places a sword.
  for (int seed = 1; seed <= 10; ++seed) {
    gameRandom().seed(static_cast<uint64_t>(seed));
    TLevelPtr none = loadLevelFile(path, 1, 0, 1);
    EXPECT_EQ(countCards(*none, [](const TCard& k) { return k.cd->isSword(); }), 0);
  }
}

TEST_F(Level, MagicCardsFollowTheTableAndTheProfile) {
  // The magics file gives three levels, with 2 as the value for level 2.
  std::ofstream(folder_ / "magics.dat") << "magics {\n\ti = 3\n\tlevel1 = 0\n\tlevel2 = 2\n\tlevel3 = 0\n}\n";
  levelManager_->_setupMagics(folder_ / "magics.dat");
  ASSERT_EQ(levelManager_->magics.size(), 3u);

  TProfile& profile = selectProfile(1, 2);  // overall level 2: two magic cards
  profile.magicCards = {getCardDataById(305)};
  profile.awaitingMagicCards = {getCardDataById(310)};
  const std::string path = writeLevel(row(20), {30});
  TLevelPtr level = loadLevelFile(path, 1, 1, 0);
  const auto ids = tableIds(*level);
  auto shows = [&](int id) { return std::count(ids.begin(), ids.end(), id); };
  // Face 305 is the magic face of face 5, so owning it takes face 5 off the table.
  EXPECT_EQ(shows(305), 1) << "an owned magic card replaces its face";
  EXPECT_EQ(shows(5), 0);
  EXPECT_EQ(shows(310), 1) << "an awaiting magic card comes back";
  EXPECT_GE(level->COUNT_magicCards(), 2);
  EXPECT_LE(level->COUNT_magicCards(), 3);

  // FREE-PLAY, or having no profile at all, leaves the table with no magic cards.
  profile.tryb = "FREE-PLAY";
  EXPECT_EQ(loadLevelFile(path, 1, 1, 0)->COUNT_magicCards(), 0) << "no magic cards in free play";
  profileManager_->profile.reset();
  EXPECT_EQ(loadLevelFile(path, 1, 1, 1)->COUNT_magicCards(), 0) << "nor without a player";
}

TEST_F(Level, CandidateListsOfferEachValueOnce) {
  // Faces 5 and 18 are both fives; 6 and 19 both sixes.
  std::vector<CardSpec> cards = row(5);
  cards[0].id = 5;
  cards[1].id = 18;
  cards[2].id = 6;
  cards[3].id = 19;
  cards[4].id = 214;
  TLevelPtr level = loadLevelFile(writeLevel(cards, {1}), 0, 0, 0);
  // The two fives and the two sixes give one candidate per value in each list. The full list
  // returns four of the five cards, and the sword face 214 is the fifth.
  EXPECT_EQ(level->getAllAvailableForSwordsCardsList().size(), 2u);
  EXPECT_EQ(level->getAllAvailableForMagicCardsList().size(), 2u);
  EXPECT_EQ(level->getAllCardsList().size(), 4u);
  EXPECT_TRUE(TLevel::getRandomCardsFromList(0, level->cards).empty());
  // Asking for 0 cards gives none, and asking for 9 of 5 gives all 5.
  EXPECT_EQ(TLevel::getRandomCardsFromList(9, level->cards).size(), 5u);
}

TEST_F(Level, DeckGeometry) {
  TLevelPtr level = loadLevelFile(writeLevel(row(1), {1, 2, 3}), 0, 0, 0);
  EXPECT_FLOAT_EQ(level->deckX, 478);
  EXPECT_FLOAT_EQ(level->deckY, 670);
  EXPECT_FLOAT_EQ(level->deckHolderX, 334);
  EXPECT_FLOAT_EQ(level->deckHolderY, 598);
  EXPECT_FLOAT_EQ(level->deckSpotX, 616);
  EXPECT_FLOAT_EQ(level->deckSpotY, 677);
  const struct {
    int entries;
    float x;
  } steps[] = {{0, 399}, {1, 412.6f}, {2, 412.6f + 12.66f}, {100, 399 + 13.6f * 15 - 0.94f * 105}};
  for (const auto& s : steps) {
    EXPECT_NEAR(level->COUNT_FirstDeckCardDim_ByInd(s.entries).x, s.x, 0.01) << s.entries;
    EXPECT_FLOAT_EQ(level->COUNT_FirstDeckCardDim_ByInd(s.entries).y, 676);
  }
  // The level's deck holds three cards, so its first-card position is the one for three entries.
  EXPECT_FLOAT_EQ(level->COUNT_firstDeckCardDim().x, level->COUNT_FirstDeckCardDim_ByInd(3).x);
}

TEST_F(Level, EmptyLevelForTheEditor) {
  // The editor's empty level has no cards and a deck of all 52 standard faces in id order.
  TLevelPtr level = createEmptyLevel();
  EXPECT_EQ(level->backGroundId, 1);
  EXPECT_TRUE(level->cards.empty());
  ASSERT_EQ(level->deck.size(), 52u);
  for (int i = 0; i < 52; ++i) EXPECT_EQ(level->deck[static_cast<size_t>(i)]->id, i + 1);
}

TEST_F(Level, ShippedLevelsAreSoundLayouts) {
  std::set<std::string> obstacles;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator("data/levels")) {
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    ++files;
    auto raw = loadDataFile(path);
    const int count = raw->getInt("level::cards::i");
    EXPECT_GE(count, 20);
    EXPECT_LE(count, 40);
    TLevelPtr level = loadLevelFile(path, 0, 0, 0);
    // A hammer that goes free leaves the table and adds one to utrudnienie1Odblokowane, so the sum
    // gives back the file's count.
    EXPECT_EQ(static_cast<int>(level->cards.size()) + level->utrudnienie1Odblokowane, count)
        << "every card names a face of the catalogue";
    EXPECT_GE(raw->getInt("level::deck::i"), 10);
    EXPECT_EQ(static_cast<int>(level->deck.size()), raw->getInt("level::deck::i"));
    for (int n = 1; n <= count; ++n) {
      const std::string key = "level::cards::card" + std::to_string(n) + "::";
      for (int k = 1; k <= 4; ++k)
        if (raw->getInt(key + "utrudnienie" + std::to_string(k))) obstacles.insert("obstacle " + std::to_string(k));
      if (raw->getInt(key + "forceSide")) obstacles.insert("forced");
      if (raw->getInt(key + "id") == 105) obstacles.insert("hammer");
      if (raw->getInt(key + "id") == 104) obstacles.insert("fixed");
    }
    // Cards that overlap on the screen stand close enough to cover each other.
    for (int a = 1; a <= count; ++a)
      for (int b = a + 1; b <= count; ++b) {
        // Reads coordinate v (0 for x, 1 for y) of card n's dim.
        auto at = [&](int n, int v) { return raw->getFloat("level::cards::card" + std::to_string(n) + "::dim", v); };
        const float dist = std::hypot(at(a, 0) - at(b, 0), at(a, 1) - at(b, 1));
        // Pairs nearer than kCoverDistance may overlap freely; only pairs at or beyond it must
        // keep their outlines apart, since such pairs never cover each other.
        if (dist >= TCard::kCoverDistance) {
          EXPECT_FALSE(cardOutlinesOverlap(at(a, 0), at(a, 1), 0, at(b, 0), at(b, 1), 0)) << a << " and " << b;
        }
      }
  }
  EXPECT_GE(files, 4);
  // Across all shipped files, every obstacle kind, forced side, hammer and fixed card appears at
  // least once.
  EXPECT_EQ(obstacles, (std::set<std::string>{"obstacle 1", "obstacle 2", "obstacle 3", "obstacle 4", "forced",
                                              "hammer", "fixed"}));
}

}  // namespace
