// While the game runs (not only under --check-content), every damaged content
// file that a loader meets is named in a message: an empty file, a data or
// level file whose braces do not match, a text file with lines missing, a
// picture cut short.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "cards/CardCatalogue.h"
#include "cards/Level.h"
#include "core/RunSlot.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

namespace {

TEST(DamagedContent, EachDamagedFileIsNamedWhenTheGameReadsIt) {
  // The catalogue object stays in place for the whole test and is loaded before any case reads a
  // file.
  ScopedRunObject<TCardCatalogue> catalogue;
  loadCardCatalogue();
  TempFolder folder;
  // The pictures are cut from real game files, so each half begins as a valid JPEG or PNG and only
  // its end is missing.
  const std::string jpeg = *files::readAll(std::string(QUILLMERE_GAME_DIR) + "/gfx/backgrounds/background-1.jpg");
  const std::string png = *files::readAll(std::string(QUILLMERE_GAME_DIR) + "/gfx/kursor.png");
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    std::function<void(const std::string&)> read;
    const char* said;
  } cases[] = {
      {"an empty data file", "empty.dat", "", [](const std::string& p) { loadDataFile(p); }, "is empty"},
      {"a data file cut short", "cut.dat", "stages {\n\tstage1 {\n\t\tid = 1\n",
       [](const std::string& p) { loadDataFile(p); }, "braces do not match"},
      {"a level file cut short", "cut.lvl", "level {\n\tdata {\n\t\tbackground = 3\n",
       [](const std::string& p) { loadLevelFile(p, 0, 0, 0); }, "braces do not match"},
      {"an empty text file", "empty.txt", "",
       [](const std::string& p) { txtLine(loadTxtFile(p), 2); }, "has 0 lines, line 2 is read"},
      {"a JPEG picture cut in half", "cut.jpg", jpeg.substr(0, jpeg.size() / 2),
       [](const std::string& p) {
         ImagePtr image = Image::load(p);
         ASSERT_NE(image, nullptr);
         // A JPEG cut in half still gives an image with the part that decoded; the expected
         // message is "is damaged", not a failure to read.
         EXPECT_FALSE(image->pixels().empty()) << "what could be read is shown";
       },
       "is damaged"},
      {"a PNG picture cut in half", "cut.png", png.substr(0, png.size() / 2),
       [](const std::string& p) {
         // pixels() is taken whenever load returns an image, so the damage is met whether it is
         // found on load or when the pixels are first taken.
         if (ImagePtr image = Image::load(p)) image->pixels();
       },
       "cannot be read"},
  };
  for (const Case& c : cases) {
    const std::string path = folder / c.file;
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the case reads the file.
    std::ofstream(path, std::ios::binary) << c.bytes;
    // The capture starts after the file is written, so only what the reader logs is counted.
    LogCapture log;
    c.read(path);
    int named = 0;
    // Info lines do not count. A line counts only if it names both the full path and the expected
    // words, and exactly one such line is required: the damage is reported, but not twice.
    for (const LogLine& line : log.lines())
      if (line.level != LogLevel::kInfo && line.text.find(path) != std::string::npos &&
          line.text.find(c.said) != std::string::npos)
        ++named;
    EXPECT_EQ(named, 1) << c.what << "\n" << log.text();
  }
}

}  // namespace
