// The content generator writes exactly the pictures the manifest lists under
// the running step, each at its listed size, and nothing else.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "CardArt.h"
#include "Generator.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

const char* const kManifest =
    "[icons]\n"
    "gfx/a.png        4x3\n"
    "gfx/b.jpg        8x8\n"
    "gfx/strip.png    12x4  4x4 3\n"
    "[cards-overlays]\n"
    "gfx/cards/mask.png   10x14\n"
    "gfx/cards/row.png    30x14  10x14 3\n"
    "gfx/cards/wide.png   24x14  12x14 2\n";

class GeneratorOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manifest is installed globally for the test; TearDown puts back an empty one so no other
    // test sees it.
    usePictureManifest(PictureManifest::parse(kManifest));
    ASSERT_TRUE(pictureManifest().ok());
    std::string pattern = (fs::temp_directory_path() / "quillmere-contentgen-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the XXXXXX in the buffer, so `pattern` then holds
    // the real path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    fs::remove_all(root_);
    usePictureManifest(PictureManifest());
  }
  bool exists(const std::string& relative) const { return fs::exists(fs::path(root_) / relative); }
  std::string root_;
};

TEST_F(GeneratorOutput, WritesEveryListedPictureOfTheStepAtItsSize) {
  Output out(root_, "icons");
  // The canvas takes the whole sheet size from the manifest, 12x4, not the 4x4 frame size.
  Canvas strip = out.canvas("gfx/strip.png");
  EXPECT_EQ(strip.width(), 12);
  EXPECT_EQ(strip.height(), 4);
  EXPECT_EQ(out.picture("gfx/strip.png").frames, 3);
  out.png("gfx/a.png", out.canvas("gfx/a.png"));
  out.jpeg("gfx/b.jpg", out.canvas("gfx/b.jpg"));
  out.png("gfx/strip.png", strip);
  // finish() checks the step's list against what was written; every icons picture was written, so
  // no failure is added.
  out.finish();
  EXPECT_EQ(out.failures(), 0);
  // The written list is in the order the pictures were written.
  EXPECT_EQ(out.written(), (std::vector<std::string>{"gfx/a.png", "gfx/b.jpg", "gfx/strip.png"}));
  EXPECT_TRUE(exists("gfx/a.png") && exists("gfx/b.jpg") && exists("gfx/strip.png"));
}

struct Refusal {
  const char* name;
  const char* path;
  int width, height;
  bool jpeg;
  const char* reason;
};
// gtest prints a failing parameter with this, showing path and reason.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.path << ": " << r.reason; }

class GeneratorRefusal : public GeneratorOutput, public ::testing::WithParamInterface<Refusal> {};

// Each refusal counts as exactly one failure, writes no file and is logged once with the path and
// once with its reason.
TEST_P(GeneratorRefusal, IsAFailureThatWritesNothing) {
  const Refusal& r = GetParam();
  LogCapture log;
  Output out(root_, "icons");
  Canvas c(r.width, r.height);
  if (r.jpeg) out.jpeg(r.path, c);
  else out.png(r.path, c);
  EXPECT_EQ(out.failures(), 1);
  EXPECT_TRUE(out.written().empty());
  EXPECT_FALSE(exists(r.path));
  EXPECT_EQ(log.countContaining(std::string("refused to write ") + r.path), 1) << log.text();
  EXPECT_EQ(log.countContaining(r.reason), 1) << log.text();
}

// The name callback turns each Refusal's `name` into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Generator, GeneratorRefusal,
    ::testing::Values(Refusal{"unlisted", "gfx/c.png", 4, 3, false, ": not in the picture manifest"},
                      Refusal{"anotherStep", "gfx/cards/mask.png", 10, 14, false, "listed under [cards-overlays]"},
                      Refusal{"spelledOtherwise", "GFX/a.png", 4, 3, false, ": spelt gfx/a.png"},
                      Refusal{"anotherSize", "gfx/a.png", 3, 4, false, "drawn at 3x4, the picture manifest says 4x3"},
                      Refusal{"anotherFormat", "gfx/a.png", 4, 3, true, "its name does not end in .jpg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneratorOutput, APictureWrittenTwiceOrNotAtAllFails) {
  LogCapture log;
  Output out(root_, "icons");
  out.png("gfx/a.png", out.canvas("gfx/a.png"));
  // The second write is refused, since gfx/a.png was written once already.
  out.png("gfx/a.png", out.canvas("gfx/a.png"));
  EXPECT_EQ(log.countContaining("refused to write gfx/a.png: written already"), 1) << log.text();
  out.finish();
  // 3 = the refused second write, plus b.jpg and strip.png, which finish() finds unwritten.
  EXPECT_EQ(out.failures(), 3);
  EXPECT_EQ(log.countContaining("gfx/b.jpg is listed in the picture manifest (line 3) but was not written"), 1);
  EXPECT_EQ(log.countContaining("gfx/strip.png is listed in the picture manifest (line 4)"), 1);
}

TEST_F(GeneratorOutput, NoCanvasForAPictureTheStepMayNotWrite) {
  Output out(root_, "icons");
  // A canvas is refused when its path is not listed or is listed under another step.
  EXPECT_THROW(out.canvas("gfx/c.png"), GeneratorError);
  EXPECT_THROW(out.canvas("gfx/cards/mask.png"), GeneratorError);
}

TEST_F(GeneratorOutput, CardPicturesTakeTheSizeOfTheCardOutline) {
  Output out(root_, "cards-overlays");
  // Card size is 10x14, the size listed for gfx/cards/mask.png in this step.
  EXPECT_EQ(cardart::cardSize().w, 10);
  EXPECT_EQ(cardart::cardSize().h, 14);
  Canvas row = cardart::cardCanvas(out, "gfx/cards/row.png");
  // row.png holds frames of 10x14, so frame 2 starts at x = 2 × 10 = 20; y stays 0 because the
  // sheet is one frame tall.
  EXPECT_EQ(cardart::sheetX(row, 2), 20);
  EXPECT_EQ(cardart::sheetY(row, 2), 0);
  try {
    // wide.png lists frames of 12x14, which do not match the 10x14 card, so cardCanvas must throw.
    cardart::cardCanvas(out, "gfx/cards/wide.png");
    ADD_FAILURE() << "a sheet of frames wider than a card was accepted";
  } catch (const GeneratorError& e) {
    EXPECT_NE(std::string(e.what()).find("frames of 12x14 in the picture manifest, but a card is 10x14"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
