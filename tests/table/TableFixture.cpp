/*
 * Boots the whole game once per test through GameSession, then writes each test's own level file
 * into a temporary folder, loads it onto the one main table, and steps that table frame by frame.
 * frames, runUntil and settle all advance time through table->frame(), so a test's time is a count
 * of frames. shot draws one more frame outside that loop.
 */
#include "table/TableFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/Frame.h"
#include "platform/Graphics.h"

#include "effects/Emitters.h"
#include "table/Flights.h"
#include "table/ResourceList.h"

void TableTest::SetUp() {
  GameSession::SetUp();
  ASSERT_TRUE(boot());
  table = &mainGame();
}

TLevelPtr TableTest::layLevel(const std::vector<TableCard>& cards, const std::vector<int>& deck,
                              const std::vector<int>& spot) {
  // ++files_ gives each level its own file (table1.lvl, table2.lvl, ...), so a test that calls
  // play more than once never reloads an earlier level.
  const std::string path = levels_ / ("table" + std::to_string(++files_) + ".lvl");
  EXPECT_TRUE(writeLevelFile(path, cards, deck, spot));
  TLevelPtr level = loadLevelFile(path, 0, 0, 0);
  level->undos = 1;
  return level;
}

TMainGame& TableTest::play(const std::vector<TableCard>& cards, const std::vector<int>& deck,
                           const std::vector<int>& spot) {
  table->setLevel(layLevel(cards, deck, spot));
  table->prepare();
  // A deal that never ends fails the test, but the table is still returned.
  EXPECT_TRUE(runUntil([this] { return table->state == "NORMAL"; })) << "the deal never ended";
  return *table;
}

void TableTest::frames(int n) {
  for (int i = 0; i < n; ++i) table->frame();
}

Pixels TableTest::shot(const char* savedAs) {
  clearFrame();
  table->update();
  table->draw();
  Pixels frame = graphics().readPixels();
  const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR");
  if (savedAs && dir && *dir) {
    EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/" + savedAs + ".png"));
  }
  // The pixels are read before endFrame, so the picture is the frame as drawn.
  endFrame(0);
  return frame;
}

bool TableTest::runUntil(const std::function<bool()>& done, int limit) {
  // done is checked before each frame and once more after the last, so a condition already true
  // costs no frames.
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    table->frame();
  }
  return done();
}

bool TableTest::settle() {
  return runUntil([] { return flights().empty() && resourceList().empty() && emitterList().empty(); });
}

TCardPtr TableTest::card(int faceId) const {
  for (const TCardPtr& c : table->level->cards)
    if (c->cd && c->cd->id == faceId) return c;
  return nullptr;
}

std::vector<TableCard> cardRow(const std::vector<int>& faces, float y) {
  std::vector<TableCard> cards;
  // Faces {2, 3, 4} stand at x 80, 190 and 300.
  for (size_t i = 0; i < faces.size(); ++i) cards.push_back({faces[i], 80.0f + 110 * static_cast<float>(i), y});
  return cards;
}
