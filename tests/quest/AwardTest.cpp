// The awards' checks on a profile of their own: a drive announces only its
// biggest award and brings the smaller ones along, nothing is earned on the
// tutorial island, and the stage being finished counts for the stage awards.
// The badges the catalogue names: round, and no two alike at the half size
// the awards screen shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "quest/Award.h"
#include "quest/AwardList.h"
#include "quest/StageData.h"
#include "support/GamePictures.h"
#include "support/LogCapture.h"
#include "quest/QuestFixture.h"

namespace {

// The picture as the awards screen shows it: halved, in grey levels of 0 to 1
// weighted by coverage.
std::vector<double> halved(const Pixels& px) {
  std::vector<double> out;
  for (int y = 0; y + 1 < px.height; y += 2)
    for (int x = 0; x + 1 < px.width; x += 2) {
      double sum = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const uint8_t* p = px.at(x + dx, y + dy);
          sum += (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0 * p[3] / 255.0;
        }
      out.push_back(sum / 4);
    }
  return out;
}

class Awards : public QuestFixture {
 protected:
  void SetUp() override {
    QuestFixture::SetUp();
    awards_->setup();
  }
  std::set<int> owned(const TProfile& p) const { return {p.awards.begin(), p.awards.end()}; }
  // A record of stage `id`, passed for every unlock rule or only just now.
  static void record(TProfile& p, int id, bool passedBefore) {
    auto r = std::make_shared<TStageData>();
    r->id = id;
    r->passed = 1;
    r->allReadyPassed = passedBefore ? 1 : 0;
    p.stages.push_back(r);
  }
  ScopedRunObject<TAwardList> awards_;
};

TEST_F(Awards, TheCatalogueHoldsThirteenAwardsWithTheirTexts) {
  ASSERT_EQ(awards_->awards.size(), 13u);
  for (const TAward& award : awards_->awards) {
    EXPECT_FALSE(award.title.empty()) << award.id;
    EXPECT_FALSE(award.descr.empty()) << award.id;
  }
  EXPECT_EQ(getAwardById(7)->id, 7);
  EXPECT_EQ(getAwardById(14), nullptr);
}

TEST_F(Awards, EveryAwardHasARoundBadgeOfItsOwn) {
  std::vector<std::vector<double>> seen;
  for (const TAward& award : awards_->awards) {
    SCOPED_TRACE(award.title);
    const Pixels px = loadGamePicture(award.picture);
    ASSERT_FALSE(px.empty());
    for (auto [x, y] : {std::pair{0, 0}, {px.width - 1, 0}, {0, px.height - 1}, {px.width - 1, px.height - 1}})
      EXPECT_EQ(px.at(x, y)[3], 0) << "a clear corner";
    EXPECT_EQ(px.at(px.width / 2, px.height / 2)[3], 255) << "a solid middle";
    seen.push_back(halved(px));
  }
  ASSERT_EQ(seen.size(), 13u);
  for (size_t a = 0; a < seen.size(); ++a)
    for (size_t b = a + 1; b < seen.size(); ++b) {
      double d = 0;
      for (size_t i = 0; i < seen[a].size(); ++i) d += std::abs(seen[a][i] - seen[b][i]);
      EXPECT_GT(d / static_cast<double>(seen[a].size()), 0.04)
          << awards_->awards[a].title << " and " << awards_->awards[b].title << " look alike";
    }
}

TEST_F(Awards, ADriveAnnouncesOnlyItsBiggestAwardAndBringsTheSmallerOnes) {
  const struct {
    int drive, announced;
    std::set<int> owned;
  } cases[] = {{36, 7, {4, 5, 6, 7}}, {35, 6, {4, 5, 6}}, {28, 6, {4, 5, 6}}, {18, 5, {4, 5}},
               {8, 4, {4}},           {7, 0, {}},           {0, 0, {}}};
  for (const auto& c : cases) {
    TProfile& p = select(1, 1);
    LogCapture log;
    TAward::checkDrive(nullptr, c.drive);
    EXPECT_EQ(log.countContaining("earned"), c.announced ? 1 : 0) << "one pop-up for a drive of " << c.drive;
    if (c.announced)
      EXPECT_EQ(log.countContaining("Award " + std::to_string(c.announced) + " earned"), 1) << c.drive;
    EXPECT_EQ(owned(p), c.owned) << "a drive of " << c.drive;
  }
}

TEST_F(Awards, NothingIsEarnedOnTheTutorialIslandOrTwice) {
  TProfile& island = select(0, 1);
  TAward::checkDrive(nullptr, 8);
  EXPECT_TRUE(island.awards.empty());

  TProfile& p = select(1, 1);
  TAward::checkDrive(nullptr, 8);
  LogCapture log;
  TAward::checkDrive(nullptr, 9);
  EXPECT_EQ(log.countContaining("earned"), 0) << "an award owned is not announced again";
  EXPECT_EQ(p.awards, std::vector<int>{TAward::kEasyCombo});
}

TEST_F(Awards, TheStageBeingFinishedCountsForTheStageAwards) {
  const int lastOfStage1 = levels_->getStageById(1)->levelCount();
  {
    TProfile& p = select(1, lastOfStage1);
    record(p, 1, false);
    EXPECT_EQ(TAward::check_apprentice(nullptr, 0), 0) << "its objectives must be met";
    EXPECT_EQ(TAward::check_apprentice(nullptr, 1), TAward::kApprentice) << "stage 1 passed as it ends";
  }
  {
    TProfile& p = select(1, 1);
    record(p, 1, false);
    EXPECT_EQ(TAward::check_apprentice(nullptr, 1), 0) << "not before the stage's last level";
  }
  // Journeyman: more than fourteen stages, the one ending now among them.
  for (const int before : {13, 14}) {
    TProfile& p = select(16, 1);
    for (int id = 2; id < 2 + before; ++id) record(p, id, true);
    record(p, 16, false);
    EXPECT_EQ(TAward::check_journeyman(nullptr, 1), before == 14 ? TAward::kJourneyman : 0) << before << " before";
  }
  {
    TProfile& p = select(33, levels_->getStageById(33)->levelCount());
    record(p, 31, true);
    record(p, 32, true);
    record(p, 33, false);
    EXPECT_EQ(TAward::check_master(nullptr, 1), TAward::kMaster);
  }
}

TEST_F(Awards, PerfectClearsCountTheQuestLevelBeingFinished) {
  TProfile& p = select(1, 2);
  p.loadMyLevel();
  ASSERT_TRUE(p.questLevel);
  p.questLevel->cards.clear();
  EXPECT_EQ(TAward::check_perfect1(nullptr), TAward::kPerfect1) << "the first perfect clear, not yet recorded";
  EXPECT_EQ(TAward::check_perfect2(nullptr), 0);
}

}  // namespace
