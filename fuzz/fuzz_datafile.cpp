// Feeds arbitrary bytes to the grouped data file reader, exercises the lookups
// and the writer on whatever tree came out, and checks the round trip: the
// tree written and read again is the tree the reader first made.
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/Log.h"
#include "platform/Files.h"
#include "resources/RCMFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = std::filesystem::temp_directory_path().string() + "/quillmere-fuzz-datafile-" +
                                  std::to_string(::getpid()) + ".dat";
  files::writeAtomic(path, std::string(reinterpret_cast<const char*>(data), size));
  auto file = loadDataFile(path);
  file->getString("settings::fullScreen", 0);
  file->getFloat("level::data::deckDim", 1);
  file->getString("a::b::c::d", 3);

  // Whatever the reader made of the input, the writer must be able to write
  // it, and reading that back must give the same tree.
  if (file->save(path) != 1) {
    logError("fuzz", "the writer refused a tree the reader made");
    std::abort();
  }
  auto again = loadDataFile(path);
  const std::string difference = firstDifference(*file->_grupa, *again->_grupa);
  if (!difference.empty()) {
    logError("fuzz", "written and read again, the tree differs at " + difference);
    std::abort();
  }

  file->setFloat("x::y", 0.5f, 2);
  file->setString("x::z", "v", 1);
  return 0;
}
