/*
 * Checks that a profile save cut off by SIGKILL at a random moment still loads as the last
 * confirmed save or the one after it. A forked child reloads from disk and saves in a loop,
 * writing the gold of each save that returned into a pipe. The parent waits for the first report,
 * sleeps up to 30 ms, kills the child, drains the pipe and reloads. Each save sets score and
 * aktDay to the same value, so a loaded profile where they differ would be a mix of two saves.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "QuestFixture.h"

namespace {

class ProfileKillTest : public QuestFixture {
 protected:
  TProfileManager& restart() {
    // Clearing the in-memory profiles makes loadProfiles read only what is on disk.
    manager_->profiles.clear();
    manager_->profile = nullptr;
    manager_->loadProfiles();
    return *manager_;
  }

  // In a child process: saves again and again, each time with more gold, and
  // tells the parent the gold of every save that returned.
  [[noreturn]] void saveForever(int report) {
    TProfileManager& m = restart();
    for (int gold = m.profile->score + 1;; ++gold) {
      m.profile->score = gold;
      m.profile->aktDay = gold;
      // Only saves that returned 1 are reported; a short write to the pipe ends the child with
      // code 2.
      if (m.save() == 1 && write(report, &gold, sizeof gold) != sizeof gold) _exit(2);
    }
  }
};

TEST_F(ProfileKillTest, AKillAtAnyMomentOfSavingNeverLeavesAProfileThatLoadsWorse) {
  TProfile& p = *manager_->createNewProfile();
  p.stageID = 4;
  p.levelID = 1;
  p.loadMyLevel();
  p.where = "Main-GAME";
  auto record = std::make_shared<TStageData>();
  record->id = 3;
  record->allReadyPassed = 1;
  p.stages.push_back(record);
  ASSERT_EQ(manager_->save(), 1);

  // A fixed seed gives the same kill delays on every run.
  std::mt19937 chance(2024);
  const auto start = std::chrono::steady_clock::now();
  int confirmed = 0, rounds = 0;
  while (rounds < 40 && std::chrono::steady_clock::now() - start < std::chrono::seconds(4)) {
    ++rounds;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      saveForever(pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // The kill falls among the saves, once the child has loaded and saved once.
    int gold = 0;
    // This read blocks until the first save has returned, so the kill never lands before the child
    // has loaded.
    if (read(pipeEnds[0], &gold, sizeof gold) == sizeof gold) confirmed = gold;
    usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(chance));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(pipeEnds[0], &gold, sizeof gold) == sizeof gold) confirmed = gold;
    close(pipeEnds[0]);

    TProfileManager& m = restart();
    ASSERT_NE(m.profile, nullptr) << "round " << rounds;
    EXPECT_GE(m.profile->score, confirmed) << "round " << rounds;
    // A save may reach the disk before its gold is written to the pipe, hence one above confirmed.
    EXPECT_LE(m.profile->score, confirmed + 1) << "round " << rounds;
    EXPECT_EQ(m.profile->aktDay, m.profile->score) << "a profile is never half of one save";
    EXPECT_EQ(m.profile->isStagePassed(3), 1);
    EXPECT_NE(m.profile->questLevel, nullptr) << "round " << rounds;
    confirmed = m.profile->score;
  }
  EXPECT_GT(confirmed, 0) << "the child saved at all";
}

}  // namespace
