// The undo button: each record kind taken back, with the level's figures and
// the cards' order as they were, and the undo refused while it could not be
// taken back cleanly.
#include <gtest/gtest.h>

#include "cards/CardCatalogue.h"
#include "table/Flights.h"
#include "table/ResourceList.h"
#include "table/TableFixture.h"

namespace {

using Undo = TableTest;

std::vector<int> tableFaces(const TLevel& level) {
  std::vector<int> ids;
  for (const TCardPtr& c : level.cards) ids.push_back(c->cd->id);
  return ids;
}

TEST_F(Undo, APlayedCardGoesBackToItsPlaceWithTheFiguresBeforeIt) {
  // The 4 lies on the 5 and under the 9; playing it frees the 5.
  TMainGame& t = play({{5, 300, 300}, {4, 300, 360}, {9, 700, 300}, {10, 300, 420}}, {20}, {3});
  t.level->cards.pop_back();  // a card above the 4 that is gone already
  t.level->CHECK_Cover(1);
  t.level->score = 40;
  t.level->driveN = 2;
  t.level->driveMN = 1.5f;
  const std::vector<int> before = tableFaces(*t.level);
  t.useCard(card(4));
  ASSERT_TRUE(settle());
  t.level->driveMN = 2.0f;  // as if a trail had landed meanwhile
  ASSERT_TRUE(runUntil([&] { return card(5)->side == 1 && card(5)->state.empty(); }));
  t.undo();
  ASSERT_TRUE(settle());
  EXPECT_EQ(tableFaces(*t.level), before) << "back in its place in the drawing order";
  EXPECT_EQ(t.level->spot.size(), 1u);
  EXPECT_FLOAT_EQ(t.level->score, 40);
  EXPECT_EQ(t.level->driveN, 2);
  EXPECT_FLOAT_EQ(t.level->driveMN, 1.5f);
  EXPECT_EQ(t.level->undos, 0);
  EXPECT_EQ(card(5)->odkryta, 0) << "the card it covered is covered again";
  EXPECT_EQ(card(5)->side, 0);
  EXPECT_EQ(card(4)->odkryta, 1);
}

TEST_F(Undo, EachRecordKindIsTakenBack) {
  const struct {
    const char* what;
    std::vector<TableCard> cards;
    std::vector<int> deck;
    std::function<void(TMainGame&)> act;
    std::function<void(TMainGame&)> check;
    float score = 12;  // the score taken back to (set to 12 before the act)
  } cases[] = {
      {"a storm taken off a card comes back onto it",
       {{4, 300, 300, 0, 0, 0, 1}},
       {20},
       [](TMainGame& t) { t.useCard(t.level->cards[0]); },
       [](TMainGame& t) {
         EXPECT_EQ(t.level->cards.size(), 1u);
         EXPECT_EQ(t.level->cards[0]->utrudnienie4, 1);
         EXPECT_EQ(t.level->spot.size(), 1u);
       }},
      {"a turned deck card goes back on the deck",
       {{30, 300, 300}},
       {20, 21},
       [](TMainGame& t) { t.deckClicked(); },
       [](TMainGame& t) {
         ASSERT_EQ(t.level->deck.size(), 2u);
         EXPECT_EQ(t.level->deck.front()->id, 20);
         EXPECT_EQ(t.level->spot.size(), 1u);
       }},
      {"a sword taken off the deck goes back on the deck",
       {{30, 300, 300}},
       {214, 21},
       [](TMainGame& t) { t.deckClicked(); },
       [](TMainGame& t) {
         ASSERT_EQ(t.level->deck.size(), 2u);
         EXPECT_EQ(t.level->deck.front()->id, 214);
         EXPECT_TRUE(t.level->cards.size() == 1u) << "not onto the table";
         EXPECT_EQ(t.level->spot.size(), 1u);
       }},
      {"a sword picked up from the table lies there again",
       {{30, 300, 300}, {8, 600, 300}, {214, 600, 360}},
       {21},
       // Lying free as the deal ends, it is picked up then.
       [](TMainGame& t) { EXPECT_EQ(t.level->cards.size(), 2u); },
       [](TMainGame& t) {
         ASSERT_EQ(t.level->cards.size(), 3u);
         EXPECT_EQ(t.level->cards[2]->cd->id, 214);
         EXPECT_EQ(t.level->cards[1]->odkryta, 0);
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TMainGame& t = play(c.cards, c.deck, {3});
    t.level->score = 12;
    c.act(t);
    ASSERT_TRUE(settle());
    ASSERT_FALSE(t.undoList.empty());
    t.undo();
    ASSERT_TRUE(settle());
    c.check(t);
    EXPECT_FLOAT_EQ(t.level->score, c.score);
    EXPECT_EQ(t.level->undos, 0);
  }
}

TEST_F(Undo, AnUndoIsRefusedWhileItCannotBeTakenBackCleanly) {
  const struct {
    const char* what;
    int undos;
    bool play;
    int framesAfter;  // frames run between the play and the undo
    bool coinFlying;  // a coin is on its way to the chest
    bool taken;
  } cases[] = {
      {"nothing to take back uses up nothing", 1, false, 0, false, false},
      {"no undo left", 0, true, 200, false, false},
      {"the card still flies", 1, true, 0, false, false},
      {"a coin still flies", 1, true, 200, true, false},
      {"once everything has landed", 1, true, 200, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TMainGame& t = play(cardRow({4, 9}), {20}, {3});
    for (const TCardPtr& each : t.level->cards) each->res.reset();
    t.undoList.clear();
    t.level->undos = c.undos;
    if (c.play) t.useCard(card(4));
    frames(c.framesAfter);
    if (c.coinFlying) resourceList().addCoin(10, 900, 100);
    t.undo();
    EXPECT_EQ(card(4) != nullptr, !c.play || c.taken);
    EXPECT_EQ(t.level->undos, c.taken ? c.undos - 1 : c.undos);
    ASSERT_TRUE(settle());
  }
}

}  // namespace
