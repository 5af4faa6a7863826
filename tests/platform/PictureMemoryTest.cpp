// Pictures read from files hold only their size until they are needed, let
// their decoded pixels go once their texture exists, and read their file again
// whenever the pixels are wanted back. Glyph pages take the room their glyphs need.
#include <gtest/gtest.h>

#include <array>

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/ImageCodec.h"
#include "platform/ImageFont.h"
#include "support/LogCapture.h"
#include "support/OffscreenDisplay.h"

namespace {

using Colour = std::array<uint8_t, 4>;
// Colours are in R, G, B, A order as colourAt returns them, which is also the order of the
// channels that pixel() indexes.
constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kGreen{0, 255, 0, 255};

class PictureMemory : public OffscreenDisplay {
 protected:
  // The display pixel after a frame drawing only `image` at (10, 10).
  static Colour drawnAt(const Image& image, int x, int y) {
    graphics().clearDisplay();
    graphics().drawImage(image, 10, 10);
    // The capture is taken before present ends the frame.
    const Pixels shot = graphics().readPixels();
    graphics().present();
    return colourAt(shot, x, y);
  }
};

TEST_F(PictureMemory, LoadingReadsTheSizeAndDrawingLetsThePixelsGo) {
  ImagePtr picture = Image::load(writePicture("red.png", filled(6, 4, 255, 0, 0)));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 6);
  EXPECT_EQ(picture->height(), 4);
  EXPECT_FALSE(picture->pixelsInMemory()) << "nothing decoded before it is needed";

  // The 6 x 4 picture drawn at (10, 10) covers x 10 to 15 and y 10 to 13, so display pixel (12,
  // 12) is picture pixel (2, 2).
  EXPECT_EQ(drawnAt(*picture, 12, 12), kRed);
  EXPECT_FALSE(picture->pixelsInMemory()) << "the texture holds the pixels";
  // This reads frame 0 at (1, 1); index 0 is the red channel.
  EXPECT_EQ(picture->pixel(0, 1, 1)[0], 255) << "a pixel read decodes the file again";
  EXPECT_TRUE(picture->pixelsInMemory());
}

TEST_F(PictureMemory, AStripKnowsItsFramesBeforeItsPixels) {
  Pixels sheet(12, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) sheet.at(x, y)[3] = static_cast<uint8_t>(10 + 50 * (x / 4));
  const std::string path = writePicture("sheet.png", sheet);

  // Five 4 x 8 frames are asked for starting at cell 1, but the 12-pixel-wide sheet has only three
  // cells, so the strip gets two.
  ImagePtr strip = Image::loadStrip(path, 4, 8, 1, 5);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->frames(), 2) << "cells 1 and 2 are all the sheet has from cell 1 on";
  EXPECT_EQ(strip->width(), 4);
  EXPECT_FALSE(strip->pixelsInMemory());
  // Frame 0 is sheet cell 1 (alpha 60) and frame 1 is cell 2 (alpha 110).
  EXPECT_EQ(strip->alphaAt(0, 3, 7), 60);
  EXPECT_EQ(strip->alphaAt(1, 0, 0), 110);

  LogCapture log;
  // A 20-pixel frame is wider than the 12-pixel sheet, so no frame fits and the load is refused
  // with one log line.
  EXPECT_FALSE(Image::loadStrip(path, 20, 8, 0, 1));
  EXPECT_EQ(log.countContaining("holds no 20x8 frames"), 1) << log.text();
}

TEST_F(PictureMemory, ATextureMadeAgainReadsTheFileAgain) {
  ImagePtr fromFile = Image::load(writePicture("green.png", filled(4, 4, 0, 255, 0)));
  ImagePtr inMemory = Image::fromPixels(filled(4, 4, 255, 0, 0));
  ASSERT_TRUE(fromFile && inMemory);
  ASSERT_EQ(drawnAt(*fromFile, 11, 11), kGreen);
  ASSERT_EQ(drawnAt(*inMemory, 11, 11), kRed);

  // A display opened anew has none of the old textures.
  ASSERT_TRUE(graphics().openOffscreen(kWidth, kHeight));
  EXPECT_EQ(drawnAt(*fromFile, 11, 11), kGreen);
  EXPECT_EQ(drawnAt(*inMemory, 11, 11), kRed);
  EXPECT_TRUE(inMemory->pixelsInMemory()) << "nothing could give a picture made in memory back";

  // A picture left undrawn for ten seconds of frames gives its texture back
  // (at the once-a-second look that follows).
  for (int i = 0; i < 660; ++i) {
    graphics().clearDisplay();
    graphics().drawImage(*inMemory, 0, 0);
    graphics().present();
  }
  // fromFile was not drawn during the loop, so its slot has no texture, while inMemory was drawn
  // each frame and keeps its texture.
  EXPECT_FALSE(fromFile->textureSlot().texture);
  EXPECT_TRUE(inMemory->textureSlot().texture) << "drawn every frame";
  // Drawing it again makes the texture a second time from the file.
  EXPECT_EQ(drawnAt(*fromFile, 11, 11), kGreen);
}

TEST_F(PictureMemory, CollisionTestsReadAOneBitMaskThatOutlivesThePixels) {
  Pixels sheet(16, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 16; ++x) sheet.at(x, y)[3] = static_cast<uint8_t>(x * 16 + y);
  ImagePtr strip = Image::loadStrip(writePicture("mask.png", sheet), 8, 4, 0, 2, 0);
  ASSERT_TRUE(strip);
  for (int frame = 0; frame < 2; ++frame)
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) {
        // Sheet alpha is x * 16 + y, and column x of frame f is sheet column f * 8 + x. For
        // example, frame 1 at (0, 0) has alpha 128 and is solid, while frame 0 at (7, 3) has alpha
        // 115 and is not.
        EXPECT_EQ(strip->solidAt(frame, x, y), (frame * 8 + x) * 16 + y >= 128) << frame << ": " << x << "," << y;
        // The mask is answered without the decoded pixels being held in memory.
        EXPECT_FALSE(strip->pixelsInMemory());
      }
  // x = 8 is one past the right edge of an 8-wide frame.
  EXPECT_FALSE(strip->solidAt(1, 8, 0)) << "outside the frame";
  EXPECT_FALSE(strip->solidAt(1, -1, 0));
}

TEST_F(PictureMemory, UnreadableFilesAreRefusedAndDamagedPixelsReportedOnceWhenNeeded) {
  LogCapture log;
  EXPECT_FALSE(Image::load(folder / "missing.png"));
  EXPECT_EQ(log.countContaining("Picture not found"), 1) << log.text();
  ASSERT_TRUE(files::writeAtomic(folder / "text.png", "no picture at all"));
  EXPECT_FALSE(Image::load(folder / "text.png"));
  EXPECT_EQ(log.countContaining("cannot be read"), 1) << log.text();

  // The header is whole, the pixel data cut short.
  const std::string png = imagecodec::encodePng(filled(32, 32, 255, 0, 0));
  ASSERT_TRUE(files::writeAtomic(folder / "cut.png", png.substr(0, png.size() / 2)));
  log.clear();
  ImagePtr cut = Image::load(folder / "cut.png");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->width(), 32);
  // Loading reads only the size, so the damage is not noticed yet.
  EXPECT_EQ(log.count(LogLevel::kWarning), 0);
  EXPECT_EQ(drawnAt(*cut, 12, 12), (Colour{0, 0, 0, 255})) << "drawn as nothing";
  EXPECT_EQ(drawnAt(*cut, 12, 12), (Colour{0, 0, 0, 255}));
  EXPECT_FALSE(cut->solidAt(0, 1, 1));
  // Two draws and a mask query all needed the pixels, yet the damage is logged exactly once.
  EXPECT_EQ(log.countContaining("'" + folder / "cut.png" + "' cannot be read"), 1) << log.text();
}

TEST_F(PictureMemory, ASizeFarIntoAJpegFileIsFoundAllTheSame) {
  // The test is skipped, not failed, when the sample file is absent.
  auto jpeg = files::readAll(std::string(QUILLMERE_TESTDATA_DIR) + "/jpeg/testorig.jpg");
  if (!jpeg) GTEST_SKIP() << "no JPEG test images";
  // Two large application blocks before the frame header push it past the
  // part of the file read for the size.
  std::string padded = jpeg->substr(0, 2);
  for (int i = 0; i < 2; ++i) {
    padded += "\xFF\xEF\xFF\xFF";
    // A JPEG segment length counts its own two bytes, so 0xFFFF - 2 bytes of payload make each
    // block the largest a segment can be.
    padded += std::string(0xFFFF - 2, 'x');
  }
  padded += jpeg->substr(2);
  ASSERT_TRUE(files::writeAtomic(folder / "padded.jpg", padded));
  ImagePtr picture = Image::load(folder / "padded.jpg");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 227);
  EXPECT_EQ(picture->height(), 149);
  EXPECT_EQ(picture->alphaAt(0, 100, 100), 255);
}

TEST_F(PictureMemory, GlyphPagesGrowWithTheirGlyphsAndKeepThosePlaced) {
  ImageFontPtr font = ImageFont::load("gfx/fonts/font.ttf", 24);
  ASSERT_TRUE(font);
  auto drawWord = [&] {
    graphics().clearDisplay();
    graphics().drawText(*font, "Ab", 2, 2);
    const Pixels shot = graphics().readPixels();
    graphics().present();
    return shot;
  };
  const Pixels before = drawWord();
  const ImageFont::Glyph& a = font->glyph(U'A');
  ASSERT_EQ(a.page, 0);
  // A height of 64 is expected while only a few glyphs are placed.
  EXPECT_EQ(font->page(0)->height(), 64) << "a few glyphs take a low page";

  // This asks for the 350 code points from 0x21 to 0x17E, forcing the page to grow. The height may
  // still not exceed 1024.
  for (char32_t c = 0x21; c < 0x17F; ++c) font->glyph(c);
  EXPECT_GT(font->page(0)->height(), 64);
  EXPECT_LE(font->page(0)->height(), 1024);
  // The same word must draw identically after the page grows, so glyphs already placed must not
  // have moved.
  EXPECT_EQ(drawWord().rgba, before.rgba);
}

}  // namespace
