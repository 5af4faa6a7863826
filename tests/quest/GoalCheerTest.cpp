// The objectives-done panel cheers ("goal-achieved") as it starts to wait
// only while the table is in play or has fewer than 3 cards left, heard in a
// booted game through the loopback output.
#include <gtest/gtest.h>

#include "audio/GlobalSnd.h"
#include "audio/SoundData.h"
#include "frame/Frame.h"
#include "quest/ObjectivesDone.h"
#include "table/TableFixture.h"

namespace {

class GoalCheer : public TableTest {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    BootOptions options = defaultOptions();
    options.sound = AudioOutput::kLoopback;
    ASSERT_TRUE(boot(options));
    table = &mainGame();
  }
};

TEST_F(GoalCheer, SoundsOnlyInPlayOrWithFewerThanThreeCardsLeft) {
  const struct {
    const char* state;
    size_t cards;
    int cheers;
  } cases[] = {
      {"NORMAL", 5, 1},
      {"END", 5, 0},
      {"WAIT-FOR-SHOT", 3, 0},
      {"END", 2, 1},
  };
  TSoundData* cheer = soundManager().getSoundData("goal-achieved");
  ASSERT_NE(cheer, nullptr);
  ASSERT_TRUE(cheer->snd) << "the cheer is loaded";
  auto& panel = *RunSlot<TObjectivesDone>::get();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " with " + std::to_string(c.cards) + " cards");
    TLevelPtr level = layLevel(cardRow({3, 5, 7, 9, 11}), {20}, {2});
    level->cards.resize(c.cards);
    table->setLevel(level);
    table->state = c.state;
    panel.prepareOver(table, {"0"});
    int before = 0;
    for (int frame = 0; frame < 600 && panel.state != "WAIT"; ++frame) {
      before = cheer->sounding();
      clearFrame();
      panel.update();
      endFrame(0);
    }
    ASSERT_EQ(panel.state, "WAIT");
    EXPECT_EQ(cheer->sounding() - before, c.cheers);
  }
}

}  // namespace
