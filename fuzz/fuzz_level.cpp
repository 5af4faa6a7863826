// Feeds arbitrary bytes to the level loader, as a definition that is dealt
// and as a snapshot that is restored, then writes the level and reads it back.
// The catalogue is the game's own list of ids, without pictures, so the
// target needs no game folder.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "cards/CardCatalogue.h"
#include "cards/Level.h"
#include "core/RunSlot.h"
#include "platform/Files.h"
#include "platform/Random.h"

namespace {

std::string catalogueText() {
  std::string text = "cards {\n\timgs = 0\n";
  std::string entries;
  int n = 0;
  auto add = [&](int id, const std::string& rank) {
    entries += "\tc" + std::to_string(++n) + " {\n\t\tid = " + std::to_string(id) + "\n\t\tnazwa = \"" + rank + "\"\n\t}\n";
  };
  const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (int id = 1; id <= 52; ++id) add(id, ranks[(id - 1) % 13]);
  add(104, "A");
  add(105, "");
  for (int seqN = 2; seqN <= 14; ++seqN) add(200 + seqN, ranks[seqN == 14 ? 0 : seqN - 1]);
  for (int id = 301; id <= 352; ++id) add(id, ranks[(id - 301) % 13]);
  add(1000, "");
  return text + "\ti = " + std::to_string(n) + "\n" + entries + "}\n";
}

const std::string& scratch(const char* what) {
  static const std::string base =
      std::filesystem::temp_directory_path().string() + "/quillmere-fuzz-level-" + std::to_string(::getpid());
  static std::string paths[3] = {base + ".cards", base + ".lvl", base + "-saved.lvl"};
  return what[0] == 'c' ? paths[0] : what[0] == 'l' ? paths[1] : paths[2];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScopedRunObject<TCardCatalogue> catalogue;
  static const bool loaded = [] {
    files::writeAtomic(scratch("cards"), catalogueText());
    loadCardCatalogue(scratch("cards"));
    return true;
  }();
  (void)loaded;
  gameRandom().seed(size);
  files::writeAtomic(scratch("level"), std::string(reinterpret_cast<const char*>(data), size));

  TLevelPtr dealt = loadLevelFile(scratch("level"), 1, 1, 1);
  dealt->setFirstCardAsEasy();
  dealt->getRandomCards(3);
  dealt->COUNT_firstDeckCardDim();

  TLevelPtr restored = loadLevelFile(scratch("level"), 0, 1, 1);
  restored->_save(scratch("saved"), 0);
  TLevelPtr again = loadLevelFile(scratch("saved"), 0, 1, 1);
  if (again->cards.size() != restored->cards.size() || again->deck.size() != restored->deck.size()) __builtin_trap();
  return 0;
}
