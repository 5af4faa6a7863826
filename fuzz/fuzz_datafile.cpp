// Feeds arbitrary bytes to the grouped data file reader, then exercises the
// lookups and the writer on whatever tree came out.
#include <cstdint>
#include <unistd.h>

#include <filesystem>
#include <string>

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
  std::string text;
  for (const auto& g : file->_grupa->_listaGrup) text += g->save("");
  file->setFloat("x::y", 0.5f, 2);
  file->setString("x::z", "v", 1);
  return 0;
}
