// The cannon and its balls on a booted table: the ball panel, spending a ball
// on a shot at any card, the cancel, buying and losing balls, the undo of
// shots; and the multiplier bulbs and drive sparks around the counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <array>
#include <set>
#include <utility>

#include "effects/Emitters.h"
#include "effects/FireWorks.h"
#include "effects/RotParts.h"
#include "frame/Frame.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/ProfileManager.h"
#include "table/Flights.h"
#include "table/TableFixture.h"

namespace {

constexpr float kCancelX = 960, kCancelY = 108;

class Cannon : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    if (!currentProfile()) profileManager().createNewProfile();
    ASSERT_NE(currentProfile(), nullptr);
    profile().tryb = "FREE-PLAY";
  }

  TProfile& profile() { return *currentProfile(); }

  void giveBalls(int n) {
    profile().swords.clear();
    for (int i = 0; i < n; ++i) profile().swords.push_back(createSwordById(1));
    profile().countSwordsPosition2();
  }

  // Clicks the first ball of the panel and waits for the aim.
  bool aim() {
    if (profile().swords.empty()) return false;
    frames(2);
    const TDim at = TSword::slotPoint(0);
    Input::injectClick(at.x, at.y);
    return runUntil([this] { return table->state == "WAIT-FOR-SHOT"; }, 200);
  }

  // Fires at the card by a click on (x, y) and waits for the table to play again.
  bool fireAt(float x, float y) {
    Input::injectClick(x, y);
    table->frame();
    if (table->state != "WAIT-FOR-CANNON-BALL") return false;
    return runUntil([this] { return table->state == "NORMAL"; }, 400) && settle();
  }

  // Runs goCannon with the pop-up answered by `key` (Enter: yes, Escape: no).
  void buy(int key) {
    onEachFrame([key](int frame) {
      if (frame % 10 == 5) Input::injectKeyPress(key);
    });
    table->cannon.goCannon();
    onEachFrame({});
  }
};

TEST_F(Cannon, FourBallsShowAtThreePlacesAndAClickSpendsTheTopOne) {
  giveBalls(4);
  TMainGame& t = play(cardRow({5, 9}), {20}, {4});
  frames(2);
  std::set<std::pair<int, int>> places;
  for (const TSwordPtr& ball : profile().swords) places.insert({static_cast<int>(ball->dim.x), static_cast<int>(ball->dim.y)});
  EXPECT_EQ(places.size(), 3u) << "the third and fourth balls share one spot";
  EXPECT_EQ(profile().swords[2]->dim.y, profile().swords[3]->dim.y);

  // Whichever ball is clicked, the last of the list is the one spent.
  const TSwordPtr top = profile().swords.back();
  ASSERT_TRUE(aim());
  EXPECT_EQ(profile().swords.size(), 3u);
  for (const TSwordPtr& ball : profile().swords) EXPECT_NE(ball, top);
  ASSERT_TRUE(t.undoList.pendingSword);
  EXPECT_EQ(t.undoList.pendingSword->sw, top);
}

TEST_F(Cannon, AShotKnocksAnyCardOntoThePile) {
  giveBalls(3);
  // A face-down card covered by another, a storm card, and the hammer under rocks.
  TMainGame& t = play({{9, 300, 300}, {10, 300, 360}, {13, 600, 300, 0, 0, 0, 1}, {105, 800, 300}, {7, 800, 360, 1}},
                      {20}, {4});
  const TCardPtr covered = card(9), storm = card(13), hammer = card(105);
  ASSERT_TRUE(covered && storm);
  ASSERT_EQ(covered->side, 0);
  ASSERT_EQ(covered->odkryta, 0);
  const int drive = t.level->driveN;
  const int shots = profile().AllCannonShots;

  // The covered face-down card: off the table, on top of the pile, one more in the drive.
  ASSERT_TRUE(aim());
  ASSERT_TRUE(fireAt(covered->x, covered->y - 40));
  EXPECT_FALSE(t.level->holdsCard(*covered));
  EXPECT_EQ(t.level->spot.back(), covered->cd);
  EXPECT_EQ(t.level->driveN, drive + 1);
  EXPECT_EQ(profile().AllCannonShots, shots + 1);

  // The storm card: its storm is blown off, it stays, a copy goes to the pile.
  ASSERT_TRUE(aim());
  ASSERT_TRUE(fireAt(storm->x, storm->y));
  EXPECT_TRUE(t.level->holdsCard(*storm));
  EXPECT_EQ(storm->utrudnienie4, 0);
  EXPECT_EQ(t.level->spot.back(), storm->cd);

  // The hammer is no target: a click on it fires nothing.
  ASSERT_TRUE(aim());
  ASSERT_NE(hammer, nullptr);
  Input::injectClick(hammer->x, hammer->y - 40);
  frames(3);
  EXPECT_EQ(t.state, "WAIT-FOR-SHOT");
  EXPECT_TRUE(t.level->holdsCard(*hammer));
}

TEST_F(Cannon, CancellingTheAimReturnsTheBallAndCostsNothing) {
  giveBalls(2);
  profile().score = 10000;
  TMainGame& t = play(cardRow({5, 9}), {20}, {4});
  const int shots = profile().AllCannonShots;
  ASSERT_TRUE(aim());
  ASSERT_EQ(profile().swords.size(), 1u);
  ASSERT_TRUE(settle());
  Input::injectClick(kCancelX, kCancelY);
  ASSERT_TRUE(runUntil([&t] { return t.state == "NORMAL"; }, 60));
  ASSERT_TRUE(settle());
  EXPECT_EQ(profile().swords.size(), 2u);
  EXPECT_EQ(profile().score, 10000);
  EXPECT_EQ(profile().AllCannonShots, shots);
  EXPECT_FALSE(t.undoList.pendingSword);
  EXPECT_EQ(t.level->cards.size(), 2u);
}

TEST_F(Cannon, UndoingShotsReturnsEachShotsOwnBall) {
  giveBalls(2);
  TMainGame& t = play(cardRow({5, 9, 11}), {20}, {4});
  t.level->undos = 3;
  const std::vector<TSwordPtr> balls = profile().swords;
  ASSERT_TRUE(aim());
  ASSERT_TRUE(fireAt(card(5)->x, card(5)->y));
  ASSERT_TRUE(aim());
  ASSERT_TRUE(fireAt(card(9)->x, card(9)->y));
  ASSERT_TRUE(profile().swords.empty());
  for (int i = 0; i < 2; ++i) {
    t.undo();
    ASSERT_TRUE(settle());
  }
  EXPECT_EQ(t.level->cards.size(), 3u);
  ASSERT_EQ(profile().swords.size(), 2u);
  for (const TSwordPtr& ball : balls)
    EXPECT_NE(std::find(profile().swords.begin(), profile().swords.end(), ball), profile().swords.end());
}

TEST_F(Cannon, ABallCostsItsPriceAndTheTutorialGivesTheFirst) {
  giveBalls(0);
  play(cardRow({5, 9}), {20}, {4});
  struct Case {
    const char* what;
    int gold;
    bool quest, tutorial;
    int key;
    int ballsAfter, goldAfter;
  } cases[] = {
      {"exactly the price", 7000, false, false, keys::kEnter, 1, 0},
      {"one short", 6999, false, false, keys::kEnter, 0, 6999},
      {"a no to the question", 9000, false, false, keys::kEscape, 0, 9000},
      {"the tutorial's gift", 0, true, true, keys::kEnter, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    giveBalls(0);
    table->cannon.reset();
    profile().score = c.gold;
    profile().tryb = c.quest ? "QUEST" : "FREE-PLAY";
    profile().stageID = c.tutorial ? 0 : 1;
    buy(c.key);
    EXPECT_EQ(static_cast<int>(profile().swords.size()), c.ballsAfter);
    EXPECT_EQ(profile().score, c.goldAfter);
  }
  // The gift is once a table: the next ball on the tutorial stage is paid for.
  profile().score = 7000;
  buy(keys::kEnter);
  EXPECT_EQ(profile().swords.size(), 2u);
  EXPECT_EQ(profile().score, 0);
}

TEST_F(Cannon, DiceEventsGiveABallAndLostBallsDropOneAfterAnotherAndSplashOnce) {
  giveBalls(4);
  TMainGame& t = play(cardRow({5}), {20}, {4});
  ASSERT_TRUE(t.cannon.createNewSword());
  ASSERT_TRUE(settle());
  ASSERT_EQ(profile().swords.size(), 5u);
  EXPECT_EQ(t.level->cards.size(), 1u) << "the gift's card never lies on the table";
  t.cannon.RemoveAllSwords();
  EXPECT_TRUE(profile().swords.empty());
  const std::vector<TCannonBallPtr> dropped = t.cannon.droppedBalls;
  ASSERT_EQ(dropped.size(), 5u);
  for (size_t i = 1; i < dropped.size(); ++i) EXPECT_EQ(dropped[i]->startTime - dropped[i - 1]->startTime, 100);
  ASSERT_TRUE(runUntil([&t] { return t.cannon.droppedBalls.empty(); }, 600));
  for (const TCannonBallPtr& ball : dropped) EXPECT_EQ(ball->bylEfekt, 1);
  t.cannon.RemoveSword(0);  // none left: nothing happens
  EXPECT_TRUE(t.cannon.droppedBalls.empty());
}

TEST_F(Cannon, AScriptedPlayerPicksUpASwordAndShootsACard) {
  // A free sword card flies into the panel as the deal ends; its ball is
  // then spent on a card the play rule would refuse.
  giveBalls(0);
  TMainGame& t = play({{208, 200, 300}, {9, 500, 300}, {11, 700, 300}}, {20}, {4});
  ASSERT_TRUE(settle());
  ASSERT_EQ(profile().swords.size(), 1u);
  EXPECT_EQ(card(208), nullptr);
  ASSERT_NE(profile().swords.front()->sd, nullptr);
  EXPECT_EQ(profile().swords.front()->sd->cd->id, 208);
  const TCardPtr nine = card(9);
  ASSERT_FALSE(t.fitsPile(*nine));
  ASSERT_TRUE(aim());
  ASSERT_TRUE(fireAt(nine->x, nine->y));
  EXPECT_EQ(t.level->spot.back(), nine->cd);
  EXPECT_TRUE(profile().swords.empty());
  EXPECT_EQ(t.level->cards.size(), 1u);
}

TEST_F(Cannon, ABurstingSalvoBallThrowsFiveArcsOfFireAndAPlainOneCoins) {
  TMainGame& t = play(cardRow({5}), {20}, {4});
  auto burst = [&](bool blow) {
    emitterList().clear();
    fireworkList().clear();
    t.cannon.salvoBalls = {TCannonBall::salvo(0, 500, 850, 300, 0, blow)};
    return runUntil([&] { return t.cannon.salvoBalls.empty(); }, 400);
  };
  // The multipliers' salvos burst; the perfect clear's end in coins.
  const auto bursting = [&] {
    return std::count_if(t.cannon.salvoBalls.begin(), t.cannon.salvoBalls.end(),
                         [](const TCannonBallPtr& ball) { return ball->blow != 0; });
  };
  t.create7MultiplierEffect();
  EXPECT_EQ(t.cannon.salvoBalls.size(), 6u);
  EXPECT_EQ(bursting(), 6);
  t.cannon.salvoBalls.clear();
  t.cannon.createPerfectEffect();
  EXPECT_EQ(t.cannon.salvoBalls.size(), 10u);
  EXPECT_EQ(bursting(), 0);

  ASSERT_TRUE(burst(true));
  EXPECT_TRUE(fireworkList().empty());
  std::vector<const TEmitter*> chain;
  emitterList().forEach([&](const TEmitter& e) { chain.push_back(&e); });
  ASSERT_FALSE(chain.empty());
  ASSERT_EQ(chain.size() % 5, 0u);
  const size_t n = chain.size() / 5;
  const struct {
    float angle;
    bool straight;
  } arcs[] = {{35, true}, {-220, true}, {80, true}, {-160, false}, {-30, false}};
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(arcs[k].angle);
    const TEmitter& first = *chain[k * n];
    const TEmitter& middle = *chain[k * n + n / 2];
    const TEmitter& last = *chain[k * n + n - 1];
    EXPECT_EQ(last.typ, TEmitter::kCannonTrail);
    EXPECT_NEAR(first.x, 850, 1e-3);
    EXPECT_NEAR(first.y, 300, 1e-3);
    const float dx = last.x - 850, dy = last.y - 300;
    EXPECT_NEAR(std::hypot(dx, dy), 180, 0.5);
    const float off = std::remainder(std::atan2(dy, dx) * 180 / 3.14159265f - arcs[k].angle, 360.0f);
    EXPECT_LE(std::fabs(off), 10.1f);
    // How far the middle of the arc stands off the straight way to its end.
    const float bow = std::fabs((middle.x - 850) * dy - (middle.y - 300) * dx) / std::hypot(dx, dy);
    if (arcs[k].straight) EXPECT_LT(bow, 0.5f);
    else EXPECT_GT(bow, 20.0f);
  }

  ASSERT_TRUE(burst(false));
  EXPECT_TRUE(emitterList().empty());
  EXPECT_FALSE(fireworkList().empty()) << "a plain salvo ball ends in coins";
}

TEST(MultiplierBulbs, BulbsLightsAndTheNumberFollowTheMultiplier) {
  struct Case {
    float m;
    std::array<float, 4> bulbs;
    int numbered, lights;
    const char* text;
  } cases[] = {
      {1.0f, {0, 0, 0, 0}, 0, 0, "1.0"},
      {1.25f, {0.5f, 0, 0, 0}, 0, 3, "1.2"},
      {1.5f, {1, 0, 0, 0}, 0, 5, "1.5"},
      {1.75f, {1, 0.5f, 0, 0}, 0, 8, "1.7"},
      {2.0f, {1, 1, 0, 0}, 1, 10, "2.0"},
      {1.1f + 0.1f + 0.1f + 0.1f + 0.1f + 0.1f + 0.1f + 0.1f + 0.1f + 0.1f, {1, 1, 0, 0}, 1, 10, "2.0"},
      {3.5f, {1, 1, 1, 1}, 3, 20, "3.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    const auto bulbs = TTableHud::bulbTargets(c.m);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(bulbs[i], c.bulbs[i], 1e-3f) << "bulb " << i;
    EXPECT_EQ(TTableHud::numberedBulb(bulbs), c.numbered);
    const auto lights = TTableHud::lightTargets(c.m);
    EXPECT_EQ(std::count(lights.begin(), lights.end(), 1.0f), c.lights);
    EXPECT_EQ(TTableHud::bulbText(c.m), c.text);
  }
}

TEST_F(Cannon, ADriveOfThreeKeepsSixSparksAndHalfTheGreenLight) {
  TMainGame& t = play(cardRow({5}), {20}, {4});
  t.level->driveN = 3;
  frames(120);
  EXPECT_EQ(rotParts().list.size(), 6u);
  EXPECT_NEAR(t.hud.greenB, 0.5f, 1e-4f);
  t.level->driveN = 0;
  frames(200);
  EXPECT_TRUE(rotParts().list.empty()) << "the sparks fade out with the drive";
}

}  // namespace

namespace {

// The complete table mid-game, saved as table-cannon.png when
// QUILLMERE_SCREENSHOT_DIR is set: balls in the panel, a drive under way with
// its sparks, the multiplier's bulbs lit, and a shot being aimed.
TEST_F(Cannon, TheCompleteTableWhileAShotIsAimed) {
  giveBalls(5);
  TMainGame& t = play({{5, 140, 200}, {9, 260, 200}, {12, 380, 200, 0, 1}, {13, 500, 200, 0, 0, 0, 1},
                       {14, 640, 200}, {15, 760, 200}, {16, 880, 200}, {17, 200, 420}, {18, 200, 480},
                       {19, 420, 430}, {27, 620, 430}, {28, 820, 430}},
                      {20, 21, 22, 23, 24, 25}, {4});
  t.level->driveN = 4;
  t.level->driveMN = 2.3f;
  t.level->score = 1234;
  frames(200);
  ASSERT_TRUE(aim());
  const TCardPtr target = card(19);
  Input::injectMouseMove(target->x, target->y);
  frames(40);
  EXPECT_EQ(t.cannon.aimed, target);

  const Pixels frame = shot("table-cannon");
  // The lit bulbs glow warm over their dark sockets; the banner darkens the band it lies on.
  const unsigned char* bulb = frame.at(420, 34);
  EXPECT_GT(bulb[0], 150);
  const unsigned char* unlit = frame.at(636, 33);
  EXPECT_LT(unlit[0] + unlit[1] + unlit[2], bulb[0] + bulb[1] + bulb[2]);
}

}  // namespace
