// What plays earn: points for the first cards of a drive, coins from the
// sixth on (counted as they land), column treasure, and the multiplier that a
// drive's trail raises when it reaches the display.
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/CaptionEffects.h"
#include "effects/Captions.h"
#include "effects/Emitters.h"
#include "quest/ProfileManager.h"
#include "table/Flights.h"
#include "table/ResourceList.h"
#include "table/TableFigures.h"
#include "table/TableFixture.h"

namespace {

using Scoring = TableTest;

// Plays faces 2 to 8 in order onto a pile of 1 as one drive, reading the score at once and again
// after landing.
TEST_F(Scoring, TheFirstFiveCardsOfADrivePayThreeAndTheSixthACoinWhenItLands) {
  TMainGame& t = play(cardRow({2, 3, 4, 5, 6, 7, 8}), {20}, {1});
  for (const TCardPtr& c : t.level->cards) c->res.reset();  // no column treasure here
  // Face 7 adds nothing at once, and its coin adds 10 when it lands: 15 becomes 25. Face 8
  // likewise goes from 25 to 35.
  const struct {
    int face;
    float scoreAtOnce, scoreLanded;
    size_t coins;
  } cases[] = {{2, 3, 3, 0}, {3, 6, 6, 0}, {4, 9, 9, 0}, {5, 12, 12, 0}, {6, 15, 15, 0}, {7, 15, 25, 1}, {8, 25, 35, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    t.useCard(card(c.face));
    EXPECT_FLOAT_EQ(t.level->score, c.scoreAtOnce);
    EXPECT_EQ(resourceList().list.size(), c.coins);
    ASSERT_TRUE(settle());
    EXPECT_FLOAT_EQ(t.level->score, c.scoreLanded);
  }
  EXPECT_EQ(t.level->driveN, 7);
  EXPECT_TRUE(showsCaption(captionSlot::kCombo)) << "the sixth card made the drive a combo";
}

TEST_F(Scoring, AMagicFacePaysSixAndAColumnPaysItsTreasureOnce) {
  TMainGame& t = play(cardRow({302, 3}), {20}, {1});
  ASSERT_TRUE(card(3)->res) << "every column base card carries a treasure";
  // Face 302's own treasure is removed, so face 3's treasure is the only one that lands: the final
  // score is 9 plus that amount.
  card(302)->res.reset();
  t.useCard(card(302));
  EXPECT_FLOAT_EQ(t.level->score, 6);
  const TCardPtr three = card(3);
  const int treasure = three->res->ammount;
  t.useCard(three);
  EXPECT_FLOAT_EQ(t.level->score, 9) << "the treasure counts when it lands";
  ASSERT_TRUE(settle());
  EXPECT_FLOAT_EQ(t.level->score, 9.0f + static_cast<float>(treasure));
  // The treasure is taken off the card once paid, so that column cannot pay it again.
  EXPECT_EQ(three->res, nullptr);
}

TEST_F(Scoring, TheTrailRaisesTheMultiplierOrTurnsABonusDeckCard) {
  const struct {
    const char* what;
    float before;
    int drive;
    float after;
    bool deckCard;
    int caption;  // a caption the landing shows, or -1
  } cases[] = {
      {"1.0 and a drive of 8 give 1.3", 1.0f, 8, 1.3f, true, -1},
      {"1.3 and a drive of 6 give 1.4", 1.3f, 6, 1.4f, true, -1},
      {"reaching 3.0 jumps to 5", 2.9f, 7, 5.0f, false, captionSlot::k5x},
      {"at the maximum the deck turns instead", 5.0f, 12, 5.0f, true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TMainGame& t = play(cardRow({30, 31}), {20, 21, 22}, {26});
    // Emptied so that showsCaption finds only a caption put up by this landing.
    captionList().clear();
    t.level->driveMN = c.before;
    t.level->driveN = c.drive;
    if (!currentProfile()) profileManager().createNewProfile();
    TProfile* player = currentProfile();
    ASSERT_NE(player, nullptr);
    // 1.35 lies between the results: a 1.3 leaves the best at 1.35, while 1.4 and 5.0 replace it.
    player->multiplier = 1.35f;
    // Starts the trail, zeroes driveN and keeps the drive's length in remDriveN.
    ASSERT_TRUE(t.scoring.LongDrive_end());
    EXPECT_EQ(t.level->driveN, 0);
    EXPECT_EQ(t.scoring.remDriveN, c.drive);
    // driveMN and the deck change only when the trail arrives, so the checks wait until no emitter
    // is left.
    ASSERT_TRUE(runUntil([] { return emitterList().empty(); }));
    EXPECT_NEAR(t.level->driveMN, c.after, 1e-4);
    EXPECT_NEAR(player->multiplier, std::max(1.35f, c.after), 1e-4) << "the player's best multiplier ever";
    EXPECT_EQ(t.level->deck.size(), c.deckCard ? 2u : 3u);
    if (c.caption >= 0) EXPECT_TRUE(showsCaption(c.caption));
  }
}

TEST_F(Scoring, ADriveOfFiveEndsWithoutATrail) {
  TMainGame& t = play(cardRow({30}), {20, 21}, {26});
  t.level->driveN = 5;
  // Five cards start no trail: the multiplier and deck stay as they were.
  EXPECT_FALSE(t.scoring.LongDrive_end());
  EXPECT_TRUE(emitterList().empty());
  EXPECT_FLOAT_EQ(t.level->driveMN, 1);
  EXPECT_EQ(t.level->deck.size(), 2u) << "no bonus deck card";
}

TEST(TableFigures, FiguresComeOutAsThePlayerReadsThem) {
  const struct {
    float multiplier;
    const char* shown;
    int points, product;
  } cases[] = {{1.0f, "1.0", 1000, 1000}, {1.3f, "1.3", 1000, 1300}, {1.0f + 3 / 10.0f, "1.3", 999, 1298},
               {2.9f, "2.9", 10, 29}, {5.0f, "5.0", 7, 35}, {1.2999999f, "1.3", 1000, 1300}};
  // The cases fit the points times the multiplier as shown, with the fraction dropped: 999 at 1.3
  // is 1298.7, kept as 1298, and 1.2999999 counts as 1.3, giving 1300.
  for (const auto& c : cases) {
    EXPECT_EQ(formatMultiplier(c.multiplier), c.shown) << c.multiplier;
    EXPECT_EQ(multipliedScore(c.points, c.multiplier), c.product) << c.multiplier;
  }
}

}  // namespace
