// The table's rules: what may be played, what a play and a refusal change,
// which cards are free and face up, how the deck answers a click and how a
// level ends by the cards left.
#include <gtest/gtest.h>

#include "cards/CardCatalogue.h"
#include "effects/CaptionEffects.h"
#include "effects/Captions.h"
#include "effects/Emitters.h"
#include "platform/Input.h"
#include "quest/ProfileManager.h"
#include "table/Flights.h"
#include "table/TableFixture.h"

namespace {

// Face ids of the first suit: id n is the rank n (1 the Ace, 11 to 13 the court).
constexpr int A = 1, K = 13;

using TableRules = TableTest;

// checkSequence is called directly. Ranks join only one step apart, and the Ace wraps one step
// each way: K on A and A on K pass, while 2 on K and A on 3, two steps apart across the Ace, fail.
// 7 on 7 shows that equal ranks never join.
TEST_F(TableRules, ThePlayRuleJoinsNeighbouringRanksWithTheAceBetweenKingAndTwo) {
  const struct {
    int played, onTop;
    bool accepted;
  } cases[] = {{2, A, true}, {A, 2, true}, {K, A, true}, {A, K, true}, {8, 7, true}, {6, 7, true},
               {7, 7, false}, {2, K, false}, {A, 3, false}, {12, A, false}};
  for (const auto& c : cases) {
    const TCardDataPtr played = getCardDataById(c.played), top = getCardDataById(c.onTop);
    EXPECT_EQ(TMainGame::checkSequence(*played, *top), c.accepted) << c.played << " on " << c.onTop;
    // Suits play no part: the same rank of another suit answers alike.
    EXPECT_EQ(TMainGame::checkSequence(*getCardDataById(c.played + 13), *top), c.accepted);
  }
}

// Both useCard calls run before any frame, so the second play must be judged against the flying 3,
// which getFirstCard returns, while spot still holds only the starting 2.
TEST_F(TableRules, ASecondQuickPlayIsJudgedAgainstTheFirstWhileItFlies) {
  TMainGame& t = play(cardRow({3, 4, 6}), {20, 21}, {2});
  t.useCard(card(3));
  ASSERT_FALSE(flights().empty());
  EXPECT_EQ(t.getFirstCard()->id, 3) << "the card in flight is the top";
  EXPECT_TRUE(t.level->spot.size() == 1) << "nothing has landed yet";
  // 4 follows 3 and leaves the table at once; 6 is two ranks from the now-flying 4, so it stays.
  t.useCard(card(4));
  EXPECT_EQ(card(4), nullptr) << "4 on the flying 3 is accepted";
  t.useCard(card(6));
  EXPECT_NE(card(6), nullptr) << "6 on the flying 4 is refused";
  // Once settled, both flights have landed in play order behind the 2, and the two accepted plays
  // count as a drive of 2.
  ASSERT_TRUE(settle());
  ASSERT_EQ(t.level->spot.size(), 3u);
  EXPECT_EQ(t.level->spot[1]->id, 3);
  EXPECT_EQ(t.level->spot[2]->id, 4);
  EXPECT_EQ(t.level->driveN, 2);
}

// The pile starts on 7, so the table's 7 is refused. Only the flash (negA) and the shake change:
// no flight, score, drive or undo record.
TEST_F(TableRules, ARefusedPlayChangesNothingButTheFlash) {
  TMainGame& t = play(cardRow({7, 9}), {20}, {7});
  const TCardPtr seven = card(7);
  t.useCard(seven);
  EXPECT_FLOAT_EQ(seven->negA, 1);
  EXPECT_NE(seven->shakeP, 0);
  EXPECT_TRUE(t.level->holdsCard(*seven));
  EXPECT_TRUE(flights().empty());
  EXPECT_EQ(t.level->spot.size(), 1u);
  EXPECT_FLOAT_EQ(t.level->score, 0);
  EXPECT_EQ(t.level->driveN, 0);
  EXPECT_TRUE(t.undoList.empty());
  // The flash fades by itself.
  frames(30);
  EXPECT_FLOAT_EQ(seven->negA, 0);
}

// A single frame handles the injected click; by its end the card has left the level and its
// flyingCard is the first flight in the list.
TEST_F(TableRules, AClickOnAPlayableCardStartsItsFlightInTheSameFrame) {
  TMainGame& t = play(cardRow({5}), {20}, {4});
  const TCardPtr five = card(5);
  Input::injectClick(five->x, five->y);
  t.frame();
  EXPECT_FALSE(t.level->holdsCard(*five));
  EXPECT_EQ(five->flyingCard, flights().flyingCards.front().get());
}

// After x and y, the flags mark in order rock, water, snow, storm and forced. The forced 9 lies
// under the 10 placed over it.
TEST_F(TableRules, CoverAndFaceUpWithObstacles) {
  // A forced card under another: face up once the table plays, never free.
  TMainGame& t = play({{9, 300, 300, 0, 0, 0, 0, 1}, {10, 300, 360}, {40, 700, 300, 0, 1}, {41, 800, 500, 0, 0, 1}},
                      {20, 21}, {22});
  const TCardPtr forced = card(9), snow = card(41), water = card(40);
  // The wait lasts until the deal has turned the forced card face up and it has no state left, so
  // the check below sees it settled.
  ASSERT_TRUE(runUntil([&] { return forced->side == 1 && forced->state.empty(); }));
  EXPECT_EQ(forced->odkryta, 0);
  t.useCard(forced);
  EXPECT_TRUE(t.level->holdsCard(*forced)) << "a covered card cannot be played";
  // Snow waits for the water.
  EXPECT_EQ(snow->side, 0);
  EXPECT_EQ(snow->odkryta, 0);
  EXPECT_EQ(water->odkryta, 1);
  // The last water card (40, an Ace) is played on a 2.
  t.level->spot.push_back(getCardDataById(2));
  t.useCard(water);
  EXPECT_FALSE(t.level->holdsCard(*water));
  // Playing the last water card unlocks the second obstacle. That shows the ice caption, empties
  // the undo history and lets the snow card turn face up and free with its flag cleared.
  EXPECT_EQ(t.level->utrudnienie2Odblokowane, 1);
  EXPECT_TRUE(showsCaption(captionSlot::kIceCleared));
  EXPECT_TRUE(t.undoList.empty()) << "the ice caption empties the undo history";
  ASSERT_TRUE(runUntil([&] { return snow->side == 1 && snow->state.empty(); }));
  EXPECT_EQ(snow->odkryta, 1);
  EXPECT_EQ(snow->utrudnienie3, 0);
}

// The 6 carries the rock flag. The hammer 105 lies under the 7, so playing the 7 onto the starting
// 8 uncovers it.
TEST_F(TableRules, RocksHoldUntilTheHammerLeaves) {
  // The hammer lies under a card; the rock card is free but held face down.
  TMainGame& t = play({{6, 150, 300, 1}, {105, 600, 300}, {7, 600, 360}}, {20}, {8});
  const TCardPtr rock = card(6);
  EXPECT_EQ(rock->side, 0);
  EXPECT_EQ(t.level->utrudnienie1Odblokowane, 0);
  t.useCard(card(7));
  EXPECT_EQ(t.level->utrudnienie1Odblokowane, 1);
  EXPECT_EQ(card(105), nullptr) << "the freed hammer leaves the table";
  EXPECT_TRUE(showsCaption(captionSlot::kHammerFound));
  EXPECT_TRUE(t.undoList.empty()) << "nothing before the hammer can be undone";
  ASSERT_TRUE(runUntil([&] { return rock->side == 1 && rock->state.empty(); }));
  EXPECT_EQ(rock->utrudnienie1, 0);
  // After settling, the pile's top is still the 7.
  ASSERT_TRUE(settle());
  EXPECT_EQ(t.level->spot.back()->id, 7) << "the hammer never reaches the pile";
}

// layLevel runs the cover check itself, and the freed hammer is removed during that walk.
TEST_F(TableRules, TheCoverWalkNeitherSkipsNorRepeatsWhenACardLeaves) {
  // The hammer (second) leaves during the walk; the card after it is still
  // checked, and the card it covered comes free in the same check.
  TLevelPtr level = layLevel({{3, 200, 300}, {105, 200, 360}, {4, 500, 300}, {5, 500, 360}}, {20}, {21});
  // The hammer's removal leaves the 3, the 4 and the 5 at indices 0 to 2.
  ASSERT_EQ(level->cards.size(), 3u);
  EXPECT_EQ(level->cards[0]->odkryta, 1) << "what the hammer covered is free";
  EXPECT_EQ(level->cards[1]->odkryta, 0) << "the 4 under the 5";
  EXPECT_EQ(level->cards[2]->odkryta, 1);
}

// Cards left map to an end: 0 gives PERFECT, 1 or 2 give CAPTION with the bag or map reward, 3 or
// 4 give CAPTION with no reward, and 5 or 7 give END. A drive of 3 is set first so the END cases
// can show that it is dropped.
TEST_F(TableRules, TheLevelEndsByTheCardsLeft) {
  const struct {
    int left;
    const char* state;
    int caption;  // the reward caption shown, or -1
  } cases[] = {{0, "PERFECT", captionSlot::kPerfect}, {1, "CAPTION", captionSlot::kBag},
               {2, "CAPTION", captionSlot::kMap}, {3, "CAPTION", -1}, {4, "CAPTION", -1}, {5, "END", -1},
               {7, "END", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    // Captions are cleared so that each case's checks see only its own captions.
    captionList().clear();
    std::vector<int> faces;
    for (int i = 0; i < c.left; ++i) faces.push_back(3 + i);
    TMainGame& t = play(cardRow(faces), {}, {20});
    t.level->driveN = 3;
    t.END_LEVEL();
    EXPECT_EQ(t.state, c.state);
    if (c.caption >= 0) EXPECT_TRUE(showsCaption(c.caption));
    // The bag and map captions are checked absent in every case but their own.
    for (int slot : {captionSlot::kBag, captionSlot::kMap})
      if (slot != c.caption) EXPECT_FALSE(showsCaption(slot));
    if (c.left >= 5) EXPECT_EQ(t.level->driveN, 0) << "the drive is dropped";
    // It ends once: asking again changes nothing.
    const std::string state = t.state;
    t.END_LEVEL();
    EXPECT_EQ(t.state, state);
  }
}

// Each case sets the drive and clicks the deck once. A drive of 7 or 8 ends with a trail emitter
// instead of a turned card, a drive of 5 or less turns one, and an empty deck ends the level
// unless a long drive must end first.
TEST_F(TableRules, TheDeckAnswersAClickByTheDrive) {
  const struct {
    const char* what;
    int drive;
    std::vector<int> deck;
    bool trail, turned, ended;
  } cases[] = {
      {"a drive of 8 ends with its trail, no card turned", 8, {20, 21, 22}, true, false, false},
      {"a drive of 5 starts no trail: a card is turned", 5, {20, 21, 22}, false, true, false},
      {"no drive: a card is turned", 0, {20, 21, 22}, false, true, false},
      {"an empty deck with no drive ends the level", 0, {}, false, false, true},
      {"an empty deck with a short drive ends the level", 3, {}, false, false, true},
      {"an empty deck with a long drive ends the drive first", 7, {}, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TMainGame& t = play(cardRow({30, 31, 32, 33, 34, 35}, 150), c.deck, {26});
    // Emitters left from the deal are cleared, so the check sees only this click's trail.
    emitterList().clear();
    t.level->driveN = c.drive;
    frames(40);  // past the click guard of the deal
    t.deckClicked();
    EXPECT_EQ(!emitterList().empty(), c.trail);
    EXPECT_EQ(flights().any("FROM-DECK-TO-SPOT"), c.turned);
    // The deck shrinks by one only when a card is turned.
    EXPECT_EQ(t.level->deck.size(), c.deck.size() - (c.turned ? 1 : 0));
    EXPECT_EQ(t.state == "END", c.ended);
    // A trail or a turned card both reset the drive to 0.
    if (c.trail || c.turned) EXPECT_EQ(t.level->driveN, 0);
  }
}

// The first click at a drive of 8 sends a trail. The immediate second click falls inside the
// guard, and after 32 more frames the third turns a card, leaving 2 of the 3.
TEST_F(TableRules, AfterATrailTheNextClickTurnsACardAndClicksCloserThanHalfASecondAreIgnored) {
  TMainGame& t = play(cardRow({30, 31, 32, 33, 34, 35}, 150), {20, 21, 22}, {26});
  t.level->driveN = 8;
  frames(40);
  t.deckClicked();
  ASSERT_FALSE(emitterList().empty());
  t.deckClicked();
  EXPECT_FALSE(flights().any("FROM-DECK-TO-SPOT")) << "within 500 ms";
  frames(32);
  t.deckClicked();
  EXPECT_TRUE(flights().any("FROM-DECK-TO-SPOT"));
  EXPECT_EQ(t.level->deck.size(), 2u);
}

TEST_F(TableRules, ADeckClickRaisesTheLevelsAndThePlayersLongestDrive) {
  // A profile is created when none is current, so the player's best can be set.
  if (!currentProfile()) profileManager().createNewProfile();
  ASSERT_NE(currentProfile(), nullptr);
  currentProfile()->longestDrive = 6;
  TMainGame& t = play(cardRow({30, 31, 32, 33, 34, 35}, 150), {20, 21, 22, 23}, {26});
  frames(40);
  t.level->driveN = 4;
  t.deckClicked();
  EXPECT_EQ(t.level->longestDrive, 4);
  EXPECT_EQ(currentProfile()->longestDrive, 6) << "a shorter drive keeps the player's best";
  EXPECT_EQ(t.level->newRecord, 0);
  // 40 frames carry the next click past the guard again.
  frames(40);
  t.level->driveN = 9;
  t.deckClicked();
  EXPECT_EQ(t.level->longestDrive, 9);
  EXPECT_EQ(currentProfile()->longestDrive, 9);
  EXPECT_EQ(t.level->newRecord, 1);
}

// Clearing the table with a drive of 7 pending sends its trail before PERFECT, and the deck is
// emptied. The trail lands after the end, so the multiplier rises to 1.3 while the pile and the
// deck stay as they were.
TEST_F(TableRules, ATableClearedWithALongDriveEndsOnceAndTheLateTrailTurnsNoCard) {
  TMainGame& t = play(cardRow({3}), {20, 21, 22}, {2});
  t.level->driveN = 7;
  t.useCard(card(3));
  ASSERT_TRUE(runUntil([&] { return t.state.rfind("PERFECT", 0) == 0; }));
  EXPECT_FALSE(emitterList().empty()) << "the drive ended with its trail first";
  EXPECT_TRUE(t.level->deck.empty()) << "the deck flies off after a perfect clear";
  const size_t pile = t.level->spot.size();
  // The trail lands after the level has ended: the multiplier grows, nothing turns.
  ASSERT_TRUE(runUntil([] { return emitterList().empty(); }));
  EXPECT_NEAR(t.level->driveMN, 1.3f, 1e-4);
  EXPECT_EQ(t.level->spot.size(), pile);
  EXPECT_FALSE(flights().any("FROM-DECK-TO-SPOT"));
  EXPECT_TRUE(t.state.rfind("PERFECT", 0) == 0 || t.state == "END");
}

}  // namespace
