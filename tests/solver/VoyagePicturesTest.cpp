// A few of the voyage's levels dealt on the real table: what the table offers
// to play at the start is what the solver's table offers for the same deal,
// so the report speaks of the game the player gets. With
// QUILLMERE_SCREENSHOT_DIR set the tables are saved there as levels-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/Frame.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "solver/SolverTable.h"
#include "table/TableFixture.h"

namespace {

std::vector<int> sortedIds(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST_F(TableTest, TheTableOffersWhatTheSolverPlaysFrom) {
  // A pyramid with storms, a bridge with rocks and water, a wave with snow, islands with everything.
  const char* levels[] = {"stage03-02", "stage11-03", "stage19-03", "stage31-02"};
  for (const char* name : levels) {
    const std::string path = std::string("data/levels/") + name + ".lvl";
    constexpr uint64_t kSeed = 4242;
    TSolverTable solver;
    ASSERT_TRUE(solver.deal(path, kSeed, 1)) << name;
    std::vector<int> expected;
    for (const TCard* card : solver.playableCards()) expected.push_back(card->cd->id);

    gameRandom().seed(kSeed);
    table->setLevel(loadLevelFile(path, 1, 0, 0));
    table->prepare();
    ASSERT_TRUE(runUntil([this] { return table->state == "NORMAL" && !table->level->spot.empty(); })) << name;
    ASSERT_TRUE(settle()) << name;
    frames(40);  // the flips of the cards the deal left free
    std::vector<int> offered;
    for (const TCardPtr& card : table->goodCards2) offered.push_back(card->cd->id);
    EXPECT_EQ(sortedIds(offered), sortedIds(expected)) << name;

    if (const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR"); dir && *dir) {
      clearFrame();
      table->update();
      table->draw();
      EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/levels-" + name + ".png"));
      endFrame(0);
    }
  }
}

}  // namespace
