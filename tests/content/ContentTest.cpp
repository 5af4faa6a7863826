// The shipped content, read the way the game reads it: every data file and
// text file parses cleanly, and everything they refer to exists.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Globals.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kGame = QUILLMERE_GAME_DIR;

std::vector<std::string> filesBelow(const std::string& folder, const std::string& extension) {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(kGame + "/" + folder))
    if (e.is_regular_file() && e.path().extension() == extension)
      found.push_back(fs::relative(e.path(), kGame).string());
  std::sort(found.begin(), found.end());
  return found;
}

// Loads a data file and fails on any message of the reader.
std::unique_ptr<TRCMFile> readClean(const std::string& relative) {
  ::testing::internal::CaptureStdout();
  auto file = loadDataFile(kGame + "/" + relative);
  const std::string messages = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(messages, "") << relative;
  EXPECT_FALSE(file->_grupa->_listaGrup.empty()) << relative << " holds no group";
  return file;
}

// Decoded to the last pixel: loading alone reads no more than the header.
bool pictureLoads(const std::string& relative) {
  ImagePtr image = Image::load(kGame + "/" + relative);
  return image && !image->pixels().empty();
}

TEST(Content, EveryDataFileParses) {
  const auto dataFiles = filesBelow("data", ".dat");
  ASSERT_FALSE(dataFiles.empty());
  for (const std::string& file : dataFiles) readClean(file);
}

TEST(Content, EveryTextFileReadsAsLinesWithoutCarriageReturns) {
  for (const std::string& file : filesBelow("txt", ".txt")) {
    auto text = files::readText(kGame + "/" + file);
    ASSERT_TRUE(text) << file;
    EXPECT_EQ(text->find('\r'), std::string::npos) << file << ": a carriage return would stay in the text";
    EXPECT_FALSE(splitLines(*text).empty()) << file;
    if (!text->empty()) {
      EXPECT_EQ(text->back(), '\n') << file << ": the last line must end with a line feed";
    }
  }
}

TEST(Content, StartUpTextsHaveTheirLines) {
  struct Needed {
    const char* file;
    int lines;
  } needed[] = {{"names.txt", 1}, {"gameTexts.txt", 1}, {"loading.txt", 1}, {"credits.txt", 1}};
  for (const Needed& n : needed) {
    auto text = files::readText(kGame + "/txt/en/" + n.file);
    ASSERT_TRUE(text) << n.file;
    EXPECT_GE(static_cast<int>(splitLines(*text).size()), n.lines) << n.file;
  }
  EXPECT_EQ(trimBlanks(*files::readText(kGame + "/txt/lang.txt")), "en");
}

TEST(Content, EveryBackgroundHasItsPicture) {
  auto catalogue = readClean("data/backgrounds.dat");
  const int n = catalogue->getInt("backgrounds::i");
  ASSERT_EQ(n, 34);
  for (int k = 1; k <= n; ++k) {
    const std::string key = "backGrounds::bg" + std::to_string(k);
    EXPECT_EQ(catalogue->getInt(key + "::id"), k);
    auto description = readClean(catalogue->getString(key + "::url"));
    EXPECT_TRUE(pictureLoads(description->getString("background::backGFX"))) << key;
  }
}

TEST(Content, StartUpPicturesAndFontExist) {
  for (const char* picture :
       {"gfx/white.png", "gfx/point.png", "gfx/icon.png", "gfx/kursor.png", "gfx/kursor2.png",
        "gfx/gui/screen-loading/background.jpg", "gfx/gui/screen-loading/loading.png",
        "gfx/gui/screen-title/en/logo.png", "gfx/branding/partnerscreen-1.jpg"})
    EXPECT_TRUE(pictureLoads(picture)) << picture;
  EXPECT_TRUE(files::isFile(kGame + "/gfx/fonts/font.ttf"));
}

}  // namespace
