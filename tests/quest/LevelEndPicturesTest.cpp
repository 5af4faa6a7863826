// The level end as the player sees it: the quest summary with its level
// table and objectives, the free-play summary, the stage's objectives as the
// stage begins and crossed out when reached, an award's pop-up with its
// badge and the awards screen with every badge, greyed until earned. With
// QUILLMERE_SCREENSHOT_DIR set they are saved there (level-end-*.png,
// award-popup.png and awards.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "frame/Frame.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/AwardsScreen.h"
#include "quest/GiveAward.h"
#include "quest/LevelEndScreen.h"
#include "quest/LevelManager.h"
#include "quest/ObjectivesDone.h"
#include "quest/ProfileManager.h"
#include "quest/ShowObjectives.h"
#include "quest/Stage.h"
#include "quest/StageData.h"
#include "support/GamePictures.h"
#include "table/TableFixture.h"

namespace {

// A square of `half` pixels either side of (cx, cy).
struct Square {
  int cx, cy, half;
};

// Mean red, green and blue of the square, 0 to 255.
std::array<double, 3> meanColour(const Pixels& px, Square s) {
  std::array<double, 3> sum{};
  for (int y = s.cy - s.half; y < s.cy + s.half; ++y)
    for (int x = s.cx - s.half; x < s.cx + s.half; ++x)
      for (int c = 0; c < 3; ++c) sum[c] += px.at(x, y)[c];
  for (double& v : sum) v /= 4.0 * s.half * s.half;
  return sum;
}

// Mean colourfulness of the square: the spread of a pixel's channels, 0 to 1.
double colourfulness(const Pixels& px, Square s) {
  double sum = 0;
  for (int y = s.cy - s.half; y < s.cy + s.half; ++y)
    for (int x = s.cx - s.half; x < s.cx + s.half; ++x) {
      const uint8_t* p = px.at(x, y);
      sum += (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) / 255.0;
    }
  return sum / (4.0 * s.half * s.half);
}

// The darkest grey level of the square, 0 to 1: ink or a badge's outline.
double darkest(const Pixels& px, Square s) {
  double low = 1;
  for (int y = s.cy - s.half; y < s.cy + s.half; ++y)
    for (int x = s.cx - s.half; x < s.cx + s.half; ++x) {
      const uint8_t* p = px.at(x, y);
      low = std::min(low, (p[0] + p[1] + p[2]) / 765.0);
    }
  return low;
}

class LevelEndPictures : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    player = profileManager().createNewProfile("PICTURES").get();
    profileManager().profile = profileManager().profiles.back();
    player->tryb = "QUEST";
    player->stageID = 2;
    player->levelID = 2;
    player->stage = levelManager().getStageById(2);
    player->stage->objectives = {{TObjective::kStageScore, 2500}, {TObjective::kLongDrive, 8},
                                 {TObjective::kPerfectLevels, 1}};
    // The stage's first level was cleared to two cards.
    auto record = std::make_shared<TStageData>();
    record->id = 2;
    record->levels.push_back(std::make_unique<TLevelData>());
    record->levels.back()->id = 1;
    record->levels.back()->cardsLeft = 2;
    record->levels.back()->scores = 900;
    player->stages.push_back(record);
    level = layLevel(cardRow({3, 5, 7, 9}), {20, 21}, {2});
    player->questLevel = level;
    table->setLevel(level);
    table->prepare();
    // The pointer off the stage title, whose hover opens the objectives under it.
    Input::injectMouseMove(600, 420);
    runUntil([this] { return table->state == "NORMAL"; });
    level->score = 1000;
    level->driveMN = 1.5f;
    level->longestDrive = 9;
  }
  // Runs `n` frames of `screen` and reads the last into `last` (saved as
  // `name`.png when asked); the mean brightness of the screen's middle.
  double frames(TEkran& screen, int n, const std::string& name) {
    for (int i = 0; i < n; ++i) {
      clearFrame();
      screen.update();
      screen.draw();
      if (i == n - 1) {
        last = graphics().readPixels();
        const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR");
        if (dir && *dir && !name.empty()) {
          EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/" + name + ".png"));
        }
      }
      endFrame(0);
    }
    return meanBrightness(last, 400, 300, 220, 160);
  }
  TProfile* player = nullptr;
  TLevelPtr level;
  Pixels last;
};

TEST_F(LevelEndPictures, TheSummariesOverTheTable) {
  TLevelEndScreen& summary = *levelEndScreen();
  level->cards.resize(2);
  summary.prepare(table, {level.get(), 75, nullptr});
  EXPECT_GT(frames(summary, 150, "level-end-quest"), 150) << "the parchment panel lies over the table";

  player->tryb = "FREE-PLAY";
  const TLevelPtr free = layLevel(cardRow({3, 5}), {20}, {2});
  free->score = 640;
  free->driveMN = 1.3f;
  summary.prepare(table, {free.get(), 42, nullptr});
  EXPECT_GT(frames(summary, 150, "level-end-free"), 150);
}

TEST_F(LevelEndPictures, TheObjectivesPanelsTheAwardAndTheAwardsScreen) {
  auto& show = *RunSlot<TShowObjectives>::get();
  show.prepareOver(table);
  EXPECT_GT(frames(show, 200, "level-end-objectives"), 120) << "the scroll has settled in the middle";

  player->stages.back()->levels.back()->cardsLeft = 0;  // the perfect level is met
  auto& done = *RunSlot<TObjectivesDone>::get();
  done.prepareOver(table, {"2"});
  frames(done, 280, "level-end-objectives-done");
  EXPECT_EQ(done.crossA, 1) << "the goal just reached is crossed out";

  auto& award = *giveAwardPopUp();
  const TAward& superCombo = *getAwardById(TAward::kSuperCombo);
  award.prepare(superCombo, table);
  frames(award, 2, "");
  const Square popUpBadge{static_cast<int>(TGiveAward::kBadgeX), static_cast<int>(TGiveAward::kBadgeY), 12};
  const auto fading = meanColour(last, popUpBadge);
  EXPECT_LT(frames(award, 40, "award-popup"), 150) << "the veil darkens the table";
  // Shown whole above the lines once faded in: the picture's own middle.
  const auto shown = meanColour(last, popUpBadge);
  const auto picture = meanColour(loadGamePicture(superCombo.picture), {56, 56, 12});
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(shown[c], picture[c], 10) << "channel " << c;
    EXPECT_GT(std::abs(fading[c] - picture[c]), 20) << "channel " << c << ": the badge fades in with the pop-up";
  }

  player->awards = {1, 4, 5, 8};
  auto& awards = *RunSlot<TAwardsScreen>::get();
  awards.prepare(table);
  EXPECT_GT(frames(awards, 40, "awards"), 150) << "the parchment board";
  // The same badge (Full Sail, the sixth) before and after it is earned.
  float bx = 0, by = 0;
  TAwardsScreen::badgeCentre(5, bx, by);
  const Square fullSail{static_cast<int>(bx), static_cast<int>(by), 20};
  const Pixels notEarned = last;
  player->awards.push_back(TAward::kMegaCombo);
  frames(awards, 1, "");
  EXPECT_GT(colourfulness(last, fullSail), colourfulness(notEarned, fullSail) + 0.08) << "greyed until earned";

  // With the badges taken away their places are bare parchment: no text runs under one.
  const auto badges = awards.badges;
  awards.badges.clear();
  frames(awards, 1, "");
  for (size_t k = 0; k < badges.size(); ++k) {
    TAwardsScreen::badgeCentre(k, bx, by);
    const int half = static_cast<int>(TAwardsScreen::kBadgeSize / 2);
    EXPECT_GT(darkest(last, {static_cast<int>(bx), static_cast<int>(by), half}), 0.5) << "badge " << k;
  }
  const auto bare = meanColour(last, fullSail), greyedBadge = meanColour(notEarned, fullSail);
  EXPECT_GT(std::abs(bare[0] - greyedBadge[0]) + std::abs(bare[1] - greyedBadge[1]) + std::abs(bare[2] - greyedBadge[2]), 20)
      << "a badge still to earn still shows";
  awards.badges = badges;
}

}  // namespace
