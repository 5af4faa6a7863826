// A frame that repeats the frame shown last is neither rendered nor presented;
// any difference in what is drawn, a picture whose pixels changed or a window
// that asks to be drawn again makes it shown, and reading pixels back always
// sees the frame as drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"
#include "support/OffscreenDisplay.h"

namespace {

// Everything one frame of the test scene depends on; each case of the table
// below changes one thing.
struct Look {
  int r = 200, g = 100, b = 50;
  float alpha = 1;
  BlendMode blend = BlendMode::Alpha;
  float scale = 1, rotation = 0;
  bool viewport = false;
  float pictureX = 20;
  int frame = 0;
  bool otherPicture = false;
  bool part = false;
  std::string text = "Ab";
  bool otherFont = false;
};

class FrameSkipping : public OffscreenDisplay {
 protected:
  void SetUp() override {
    OffscreenDisplay::SetUp();
    Pixels sheet = filled(16, 8, 0, 200, 0);
    for (int y = 0; y < 8; ++y)
      for (int x = 8; x < 16; ++x) sheet.at(x, y)[2] = 255;  // the second frame is cyan
    strip = Image::fromStrip(sheet, 8, 8, 0, 2);
    other = Image::fromPixels(filled(8, 8, 255, 255, 0));
    font = ImageFont::load("gfx/fonts/font.ttf", 12);
    bigFont = ImageFont::load("gfx/fonts/font.ttf", 16);
    ASSERT_TRUE(strip && other && font && bigFont);
    // The glyphs of the table's texts are rendered now: a frame rendering new
    // ones changes their page, so the frame after it is shown too.
    font->textWidth("Abc");
    bigFont->textWidth("Abc");
  }

  void draw(const Look& look) {
    Graphics& g = graphics();
    g.clearDisplay();
    g.resetState();
    if (look.viewport) {
      g.setViewport(0, 0, 40, 40);
    } else {
      g.resetViewport();
    }
    g.setColor(look.r, look.g, look.b);
    g.setAlpha(look.alpha);
    g.setBlend(look.blend);
    g.setScale(look.scale, look.scale);
    g.setRotation(look.rotation);
    g.drawRect(2, 2, 10, 10);
    const Image& picture = look.otherPicture ? *other : *strip;
    if (look.part) {
      g.drawSubImageRect(picture, look.pictureX, 4, 4, 4, 0, 0, 4, 4, look.frame);
    } else {
      g.drawImage(picture, look.pictureX, 4, look.frame);
    }
    g.drawText(look.otherFont ? *bigFont : *font, look.text, 30, 20);
    g.drawLine(0, 40, 60, 40);
    g.resetState();
  }

  // Draws and ends a frame; whether it was shown. The first frames on a new
  // display differ in the clipping they start from, so tests show two before
  // expecting repeats to be skipped.
  bool frame(const Look& look, const std::function<void()>& beforeShowing = {}) {
    draw(look);
    if (beforeShowing) beforeShowing();
    const uint64_t skipped = graphics().skippedFrames();
    graphics().present();
    return graphics().skippedFrames() == skipped;
  }

  ImagePtr strip, other;
  ImageFontPtr font, bigFont;
};

TEST_F(FrameSkipping, ARepeatedFrameIsNotShownAgainAndTheDisplayKeepsItsPicture) {
  EXPECT_TRUE(frame(Look{}));
  frame(Look{});
  const Pixels shown = graphics().shownPixels();
  EXPECT_EQ(colourAt(shown, 5, 5), (std::array<uint8_t, 4>{200, 100, 50, 255}));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(frame(Look{})) << "repeat " << i;
  EXPECT_EQ(graphics().shownPixels().rgba, shown.rgba);
}

TEST_F(FrameSkipping, AnyDifferenceInTheDrawCallsShowsTheFrame) {
  const std::pair<const char*, std::function<void(Look&)>> changes[] = {
      {"colour", [](Look& l) { l.g = 101; }},
      {"alpha", [](Look& l) { l.alpha = 0.5f; }},
      {"blend", [](Look& l) { l.blend = BlendMode::Light; }},
      {"scale", [](Look& l) { l.scale = 1.5f; }},
      {"rotation", [](Look& l) { l.rotation = 10; }},
      {"viewport", [](Look& l) { l.viewport = true; }},
      {"position", [](Look& l) { l.pictureX = 21; }},
      {"frame", [](Look& l) { l.frame = 1; }},
      {"picture", [](Look& l) { l.otherPicture = true; }},
      {"part of the picture", [](Look& l) { l.part = true; }},
      {"text", [](Look& l) { l.text = "Ac"; }},
      {"font", [](Look& l) { l.otherFont = true; }},
  };
  for (const auto& [name, change] : changes) {
    Look changed;
    change(changed);
    // A state left set at the end of a frame (the viewport) is taken up by
    // the next one's start: a frame or two settle what was changed.
    for (const Look& look : {Look{}, changed}) {
      frame(look);
      frame(look);
      ASSERT_FALSE(frame(look)) << "'" << name << "' repeated";
    }
    EXPECT_TRUE(frame(Look{})) << "back from '" << name << "'";
    frame(Look{});
    frame(Look{});
    EXPECT_TRUE(frame(changed)) << name;
  }
}

TEST_F(FrameSkipping, PicturesWhosePixelsChangeShowTheFrame) {
  ImagePtr canvas = Image::fromPixels(filled(4, 4, 255, 0, 0), Image::kNoPadding);
  auto canvasFrame = [&] {
    graphics().clearDisplay();
    graphics().drawImage(*canvas, 0, 0);
    const uint64_t skipped = graphics().skippedFrames();
    graphics().present();
    return graphics().skippedFrames() == skipped;
  };
  canvasFrame();
  canvasFrame();
  ASSERT_FALSE(canvasFrame());
  canvas->editPixels() = filled(4, 4, 0, 0, 255);
  EXPECT_TRUE(canvasFrame()) << "an edited picture is a change";
  EXPECT_EQ(colourAt(graphics().shownPixels(), 1, 1), (std::array<uint8_t, 4>{0, 0, 255, 255}));

  // Glyphs rendered into a font's page change the page, even when the frame
  // draws the same text as before.
  frame(Look{});
  frame(Look{});
  ASSERT_FALSE(frame(Look{}));
  font->textWidth("xyz");
  EXPECT_TRUE(frame(Look{}));
}

TEST_F(FrameSkipping, AWindowThatAsksToBeDrawnAgainShowsTheNextFrame) {
  frame(Look{});
  frame(Look{});
  ASSERT_FALSE(frame(Look{}));
  Input::injectExposed();
  input().poll();
  EXPECT_TRUE(frame(Look{}));
  EXPECT_FALSE(frame(Look{}));
}

TEST_F(FrameSkipping, ReadingBackSeesTheWholeFrameEvenAfterSkippedOnes) {
  Pixels first;
  frame(Look{}, [&] { first = graphics().readPixels(); });
  frame(Look{});
  ASSERT_FALSE(frame(Look{}));
  Pixels again;
  EXPECT_TRUE(frame(Look{}, [&] { again = graphics().readPixels(); })) << "a frame read back is shown";
  EXPECT_EQ(again.rgba, first.rgba);

  // Mid-frame too: what is drawn after the read still reaches the display.
  draw(Look{});
  EXPECT_EQ(colourAt(graphics().readPixels(10, 40, 1, 1), 0, 0), (std::array<uint8_t, 4>{200, 100, 50, 255}));
  graphics().setColor(0, 0, 255);
  graphics().drawRect(50, 2, 4, 4);
  graphics().present();
  EXPECT_EQ(colourAt(graphics().shownPixels(), 51, 3), (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

TEST_F(FrameSkipping, APictureGoneBeforeItsFrameIsShownStillShowsInIt) {
  graphics().clearDisplay();
  graphics().drawImage(Image::fromPixels(filled(6, 6, 255, 0, 255)), 10, 10);
  graphics().present();
  EXPECT_EQ(colourAt(graphics().shownPixels(), 12, 12), (std::array<uint8_t, 4>{255, 0, 255, 255}));
}

TEST_F(FrameSkipping, SwitchedOffEveryFrameIsShown) {
  graphics().setSkipUnchangedFrames(false);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame(Look{}));
}

}  // namespace
