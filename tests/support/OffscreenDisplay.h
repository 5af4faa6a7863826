#pragma once
// The platform started without a window and a small off-screen display: for
// tests of drawing that need no game. Pictures written by a test go to a
// folder of its own.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/Image.h"
#include "platform/Pixels.h"
#include "support/GameSession.h"

class OffscreenDisplay : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64, kHeight = 48;

  void SetUp() override;
  void TearDown() override;

  // A w x h picture of one colour.
  static Pixels filled(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
  // Writes the pixels as a PNG file in the test's folder; its path.
  std::string writePicture(const std::string& name, const Pixels& pixels);
  // A pixel of `pixels` as r, g, b, a.
  static std::array<uint8_t, 4> colourAt(const Pixels& pixels, int x, int y);

  TempFolder folder;
};
