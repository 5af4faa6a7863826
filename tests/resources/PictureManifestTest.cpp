/*
 * Tests the picture manifest reader. parse turns text into steps, which are bracketed section
 * names, and pictures with their sizes, frame sizes and frame counts, in the order they are
 * listed. Each broken line adds one error message and is skipped, while the lines around it are
 * still read. find looks a picture up by path, tolerating case, backslashes and redundant path
 * parts, and returns the entry with the spelling as listed. load reads a file and turns an
 * unreadable one into an error. The manifest shipped with the game must read without errors.
 */
#include "resources/PictureManifest.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/GameSession.h"

namespace {

// One text covers a comment after '#', a blank line, a tab as separator, a CRLF line end and a
// picture without frame fields.
const char* const kManifest =
    "# pictures of two steps\n"
    "[basics]\n"
    "gfx/white.png   16x16\n"
    "\n"
    "[cards-faces]   # the faces\n"
    "gfx/cards/sets/classic.png  1222x536  94x134 52\n"
    "gfx/gui/popUp/scroll.png\t460x400\r\n"
    "gfx/gui/window/control.png 120x144 120x36 4\n";

TEST(PictureManifest, ListsEachPictureWithItsStepSizeAndFrames) {
  const PictureManifest m = PictureManifest::parse(kManifest);
  for (const std::string& error : m.errors()) ADD_FAILURE() << error;
  EXPECT_EQ(m.steps(), (std::vector<std::string>{"basics", "cards-faces"}));
  ASSERT_EQ(m.pictures().size(), 4u);

  const ManifestPicture* sheet = m.find("gfx/cards/sets/classic.png");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->step, "cards-faces");
  // Line numbers count from 1 and include comment and blank lines: comment 1, [basics] 2,
  // white.png 3, blank 4, [cards-faces] 5, classic.png 6.
  EXPECT_EQ(sheet->line, 6);
  // 94-pixel frames give 1222 / 94 = 13 columns and 134-pixel frames give 536 / 134 = 4 rows,
  // which is 52 cells, all of them filled.
  EXPECT_EQ((std::vector{sheet->width, sheet->height, sheet->frameWidth, sheet->frameHeight, sheet->frames}),
            (std::vector{1222, 536, 94, 134, 52}));

  const ManifestPicture* single = m.find("gfx/white.png");
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->step, "basics");
  EXPECT_EQ((std::vector{single->frameWidth, single->frameHeight, single->frames}), (std::vector{16, 16, 1}))
      << "a picture without frames is one frame of its own size";
  // Frames of 120x36 in a 120x144 picture make one column of 144 / 36 = 4 rows.
  EXPECT_EQ(m.find("gfx/gui/window/control.png")->frames, 4) << "frames may run down a single column";
}

TEST(PictureManifest, FindsPathsAsTheGameOpensThem) {
  const PictureManifest m = PictureManifest::parse(kManifest);
  // The lookup is asked with other case, backslashes, a leading "./" and a doubled slash, as the
  // game may open a path.
  const ManifestPicture* scroll = m.find("GFX\\gui\\popup\\Scroll.PNG");
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->path, "gfx/gui/popUp/scroll.png") << "keeps the spelling the generator writes";
  EXPECT_EQ(m.find("./gfx//white.png"), m.find("gfx/white.png"));
  EXPECT_EQ(m.find("gfx/black.png"), nullptr);
  EXPECT_EQ(m.find(""), nullptr);
}

struct BrokenLine {
  const char* line;
  const char* reason;
};
// Lets gtest show the broken line itself when it prints a failing parameter.
void PrintTo(const BrokenLine& b, std::ostream* os) { *os << '"' << b.line << '"'; }

class PictureManifestBrokenLine : public ::testing::TestWithParam<BrokenLine> {};

// Each broken line is reported with the file, its line number and why, and
// the good lines around it are still read.
TEST_P(PictureManifestBrokenLine, IsReportedAndSkipped) {
  const std::string text = std::string("[step]\ngfx/a.png 4x4\n") + GetParam().line + "\ngfx/b.png 8x2 4x2 2\n";
  const PictureManifest m = PictureManifest::parse(text, "pictures.manifest");
  ASSERT_EQ(m.errors().size(), 1u);
  const std::string& error = m.errors().front();
  // rfind with position 0 is a starts-with check.
  EXPECT_EQ(error.rfind("pictures.manifest:3: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
  EXPECT_NE(m.find("gfx/a.png"), nullptr);
  EXPECT_NE(m.find("gfx/b.png"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, PictureManifestBrokenLine,
    ::testing::Values(BrokenLine{"gfx/c.png", "expected PATH WIDTHxHEIGHT"},
                      BrokenLine{"gfx/c.png 4x4 2x2", "expected PATH WIDTHxHEIGHT"},
                      BrokenLine{"gfx/c.png 4 x 4", "the size must be WIDTHxHEIGHT"},
                      BrokenLine{"gfx/c.png 4x", "the size must be WIDTHxHEIGHT"},
                      BrokenLine{"gfx/c.png 0x4", "the size must be WIDTHxHEIGHT"},
                      BrokenLine{"gfx/c.png -4x4", "the size must be WIDTHxHEIGHT"},
                      BrokenLine{"gfx/c.png 4x99999", "the size must be WIDTHxHEIGHT"},
                      BrokenLine{"gfx/c.png 4x4 2y2 4", "the frame size must be WIDTHxHEIGHT"},
                      BrokenLine{"gfx/c.png 4x4 2x2 0", "the number of frames must be"},
                      BrokenLine{"gfx/c.png 4x4 2x2 two", "the number of frames must be"},
                      BrokenLine{"gfx/c.png 10x4 3x4 3", "frames of 3x4 do not tile 10x4"},
                      BrokenLine{"gfx/c.png 4x4 8x8 1", "frames of 8x8 do not tile 4x4"},
                      BrokenLine{"gfx/c.png 4x4 2x2 5", "5 frames do not fit in its 4 cells"},
                      BrokenLine{"gfx/c.png 4x6 2x2 4", "its last row of frames is empty"},
                      BrokenLine{"gfx/c.bmp 4x4", "a picture is a .png or a .jpg"},
                      BrokenLine{"/gfx/c.png 4x4", "relative to the game folder"},
                      BrokenLine{"gfx/../../c.png 4x4", "stay inside the game folder"},
                      BrokenLine{"gfx\\c.png 4x4", "forward slashes"},
                      BrokenLine{"GFX/A.png 2x2", "listed a second time (first on line 2)"},
                      BrokenLine{"[step]", "the step is named a second time"},
                      BrokenLine{"[two words]", "a step is named as [step-name]"},
                      BrokenLine{"[open", "a step is named as [step-name]"}));

TEST(PictureManifest, APictureBeforeAnyStepOrAnUnreadableFileIsAnError) {
  // The picture is dropped, not moved into the step that follows, so no pictures remain, while the
  // step itself gives no error.
  const PictureManifest early = PictureManifest::parse("gfx/a.png 4x4\n[step]\n");
  ASSERT_EQ(early.errors().size(), 1u);
  EXPECT_NE(early.errors().front().find("before any [step]"), std::string::npos);
  EXPECT_TRUE(early.pictures().empty());

  TempFolder dir;
  // A file that does not exist yields exactly one error naming the file, and no exception.
  const PictureManifest missing = PictureManifest::load(dir / "none.manifest");
  ASSERT_EQ(missing.errors().size(), 1u);
  EXPECT_NE(missing.errors().front().find("none.manifest: cannot be read"), std::string::npos);

  std::ofstream(dir / "pictures.manifest") << kManifest;
  EXPECT_EQ(PictureManifest::load(dir / "pictures.manifest").pictures().size(), 4u);
}

TEST(PictureManifest, TheShippedOneReadsWithoutErrors) {
  // The game folder path comes from a build definition, and mask.png serves as one picture that
  // must be listed.
  const PictureManifest m = PictureManifest::load(std::string(QUILLMERE_GAME_DIR) + "/" + kPictureManifestPath);
  for (const std::string& error : m.errors()) ADD_FAILURE() << error;
  EXPECT_NE(m.find("gfx/cards/mask.png"), nullptr);
}

}  // namespace
