/*
 * Builds a level data file in memory under level:: keys and saves it to a path. Deck cards, table
 * cards and pile cards are each numbered from 1, and the count of each list is stored under its
 * ::i key. All values are stored as floats.
 */
#include "support/LevelFiles.h"

#include "resources/RCMFile.h"

bool writeLevelFile(const std::string& path, const std::vector<LevelCard>& cards, const std::vector<int>& deck,
                    const std::vector<int>& spot, const std::function<void(TRCMFile&)>& more) {
  auto file = newDataFile();
  file->setFloat("level::data::background", 1);
  file->setFloat("level::deck::i", static_cast<float>(deck.size()));
  for (size_t n = 0; n < deck.size(); ++n)
    file->setFloat("level::deck::deckCard" + std::to_string(n + 1), static_cast<float>(deck[n]));
  file->setFloat("level::cards::i", static_cast<float>(cards.size()));
  for (size_t n = 0; n < cards.size(); ++n) {
    const LevelCard& c = cards[n];
    const std::string key = "level::cards::card" + std::to_string(n + 1) + "::";
    file->setFloat(key + "id", static_cast<float>(c.id));
    // The place is one dim key holding two values: index 0 is x and index 1 is y.
    file->setFloat(key + "dim", c.x, 0);
    file->setFloat(key + "dim", c.y, 1);
    file->setFloat(key + "forceSide", static_cast<float>(c.force));
    // The four obstacles go to utrudnienie1 to 4 in the order rocks, water, snow, storm.
    file->setFloat(key + "utrudnienie1", static_cast<float>(c.rocks));
    file->setFloat(key + "utrudnienie2", static_cast<float>(c.water));
    file->setFloat(key + "utrudnienie3", static_cast<float>(c.snow));
    file->setFloat(key + "utrudnienie4", static_cast<float>(c.storm));
  }
  file->setFloat("level::spot::i", static_cast<float>(spot.size()));
  for (size_t n = 0; n < spot.size(); ++n)
    file->setFloat("level::spot::spotCard" + std::to_string(n + 1), static_cast<float>(spot[n]));
  // The caller's callback sees the file after the standard keys, so it can add keys or overwrite
  // them.
  if (more) more(*file);
  // A save result of 1 counts as success.
  return file->save(path) == 1;
}
