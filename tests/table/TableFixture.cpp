#include "table/TableFixture.h"

#include "effects/Emitters.h"
#include "resources/RCMFile.h"
#include "table/Flights.h"
#include "table/ResourceList.h"

void TableTest::SetUp() {
  GameSession::SetUp();
  ASSERT_TRUE(boot());
  table = &mainGame();
}

TLevelPtr TableTest::layLevel(const std::vector<TableCard>& cards, const std::vector<int>& deck,
                              const std::vector<int>& spot) {
  auto file = newDataFile();
  file->setFloat("level::data::background", 1);
  file->setFloat("level::deck::i", static_cast<float>(deck.size()));
  for (size_t n = 0; n < deck.size(); ++n)
    file->setFloat("level::deck::deckCard" + std::to_string(n + 1), static_cast<float>(deck[n]));
  file->setFloat("level::cards::i", static_cast<float>(cards.size()));
  for (size_t n = 0; n < cards.size(); ++n) {
    const TableCard& c = cards[n];
    const std::string key = "level::cards::card" + std::to_string(n + 1) + "::";
    file->setFloat(key + "id", static_cast<float>(c.id));
    file->setFloat(key + "dim", c.x, 0);
    file->setFloat(key + "dim", c.y, 1);
    file->setFloat(key + "forceSide", static_cast<float>(c.force));
    file->setFloat(key + "utrudnienie1", static_cast<float>(c.rocks));
    file->setFloat(key + "utrudnienie2", static_cast<float>(c.water));
    file->setFloat(key + "utrudnienie3", static_cast<float>(c.snow));
    file->setFloat(key + "utrudnienie4", static_cast<float>(c.storm));
  }
  file->setFloat("level::spot::i", static_cast<float>(spot.size()));
  for (size_t n = 0; n < spot.size(); ++n)
    file->setFloat("level::spot::spotCard" + std::to_string(n + 1), static_cast<float>(spot[n]));
  const std::string path = levels_ / ("table" + std::to_string(++files_) + ".lvl");
  EXPECT_EQ(file->save(path), 1);
  TLevelPtr level = loadLevelFile(path, 0, 0, 0);
  level->undos = 1;
  return level;
}

TMainGame& TableTest::play(const std::vector<TableCard>& cards, const std::vector<int>& deck,
                           const std::vector<int>& spot) {
  table->setLevel(layLevel(cards, deck, spot));
  table->prepare();
  EXPECT_TRUE(runUntil([this] { return table->state == "NORMAL"; })) << "the deal never ended";
  return *table;
}

void TableTest::frames(int n) {
  for (int i = 0; i < n; ++i) table->frame();
}

bool TableTest::runUntil(const std::function<bool()>& done, int limit) {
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
  for (size_t i = 0; i < faces.size(); ++i) cards.push_back({faces[i], 80.0f + 110 * static_cast<float>(i), y});
  return cards;
}
