#include "platform/ImageCodec.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/Image.h"

namespace fs = std::filesystem;

namespace {

const std::string kTestData = QUILLMERE_TESTDATA_DIR;

std::vector<std::string> pngSuite() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(kTestData + "/pngsuite", ec))
    if (e.path().extension() == ".png") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

imagecodec::Decoded decodeFile(const std::string& path) {
  auto bytes = files::readAll(path);
  if (!bytes) return {std::nullopt, "missing"};
  return imagecodec::decode(*bytes);
}

bool anyTransparent(const Pixels& px) {
  for (size_t i = 3; i < px.rgba.size(); i += 4)
    if (px.rgba[i] < 255) return true;
  return false;
}

TEST(PngSuite, EveryImageLoadsAsRgbaAndMatchesItsInterlacedTwin) {
  auto names = pngSuite();
  ASSERT_GE(names.size(), 30u) << "the PngSuite images belong in " << kTestData << "/pngsuite";
  for (const std::string& name : names) {
    auto decoded = decodeFile(kTestData + "/pngsuite/" + name);
    ASSERT_TRUE(decoded.pixels) << name << ": " << decoded.error;
    EXPECT_EQ(decoded.pixels->width, 32) << name;
    EXPECT_EQ(decoded.pixels->height, 32) << name;
    // Colour types 4 and 6 carry alpha, the ft* files transparency chunks.
    const bool transparent = name.find("4a") != std::string::npos || name.find("6a") != std::string::npos ||
                             name.rfind("ftb", 0) == 0 || name.rfind("iftb", 0) == 0 || name.find("ftp1") != std::string::npos;
    if (transparent) {
      EXPECT_TRUE(anyTransparent(*decoded.pixels)) << name;
    } else if (name.rfind("basn", 0) == 0) {
      EXPECT_FALSE(anyTransparent(*decoded.pixels)) << name;
    }
    if (name[0] != 'i') {
      auto twin = decodeFile(kTestData + "/pngsuite/i" + name);
      ASSERT_TRUE(twin.pixels) << "i" << name;
      EXPECT_EQ(twin.pixels->rgba, decoded.pixels->rgba) << name << " and its interlaced twin differ";
    }
  }
}

TEST(JpegFiles, ReferenceImagesLoadOrAreClearlyRefused) {
  for (const char* name : {"testorig.jpg", "testimgint.jpg", "testimgari.jpg"}) {
    auto decoded = decodeFile(kTestData + "/jpeg/" + name);
    ASSERT_NE(decoded.error, "missing") << name << " belongs in " << kTestData << "/jpeg";
    if (decoded.pixels) {
      EXPECT_EQ(decoded.pixels->width, 227) << name;
      EXPECT_EQ(decoded.pixels->height, 149) << name;
      EXPECT_FALSE(anyTransparent(*decoded.pixels));
    } else {
      EXPECT_FALSE(decoded.error.empty()) << name;
    }
  }
}

TEST(PictureSizes, AreReadFromTheHeaderAlone) {
  struct Case {
    std::string file;
    int width, height;
  };
  std::vector<Case> cases = {{"jpeg/testorig.jpg", 227, 149}, {"jpeg/testimgint.jpg", 227, 149}};
  for (const std::string& name : pngSuite()) cases.push_back({"pngsuite/" + name, 32, 32});
  int read = 0;
  for (const Case& c : cases) {
    auto bytes = files::readAll(kTestData + "/" + c.file);
    if (!bytes) continue;
    ++read;
    const imagecodec::Size size = imagecodec::readSize(*bytes);
    EXPECT_EQ(size.width, c.width) << c.file << ": " << size.error;
    EXPECT_EQ(size.height, c.height) << c.file;
    // Neither the pixel data nor what follows the first chunk is needed.
    const auto header = c.file.find(".png") != std::string::npos ? bytes->substr(0, 33) : bytes->substr(0, 2000);
    EXPECT_EQ(imagecodec::readSize(header).width, c.width) << c.file << ", header only";
  }
  if (read == 0) GTEST_SKIP() << "no test images at " << kTestData;

  for (const std::string& bad : {std::string("not a picture at all"), std::string("\x89PNG\r\n\x1a\n\0\0"),
                                std::string("\xFF\xD8\xFF"), std::string()}) {
    const imagecodec::Size size = imagecodec::readSize(bad);
    EXPECT_FALSE(size.known());
    EXPECT_FALSE(size.error.empty());
  }
}

TEST(BrokenPictures, AreRefusedWithAReason) {
  auto png = files::readAll(kTestData + "/pngsuite/basn6a08.png");
  auto jpg = files::readAll(kTestData + "/jpeg/testorig.jpg");
  ASSERT_TRUE(png && jpg) << "the reference pictures belong in " << kTestData;
  for (const std::string& bytes :
       {png->substr(0, png->size() / 2), jpg->substr(0, 200), std::string("not a picture at all"), std::string()}) {
    auto decoded = imagecodec::decode(bytes);
    if (!decoded.pixels) {
      EXPECT_FALSE(decoded.error.empty());
    }
  }
  auto truncated = imagecodec::decode(png->substr(0, png->size() / 2));
  EXPECT_FALSE(truncated.pixels);
}

// The PNG with another size in its header (and the header's checksum made to match).
std::string withHeaderSize(std::string png, uint32_t width, uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 12; i < 29; ++i) {
    crc ^= static_cast<uint8_t>(png[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  crc ^= 0xFFFFFFFFu;
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

TEST(BrokenPictures, AHeaderClaimingMoreThanTheFileCanHoldIsRefusedAtOnce) {
  const std::string png = imagecodec::encodePng(Pixels(2, 2));
  ASSERT_TRUE(imagecodec::decode(withHeaderSize(png, 2, 2)).pixels) << "the checksum is made right";

  const std::string huge = withHeaderSize(png, 9000, 9000);
  EXPECT_FALSE(imagecodec::readSize(huge).known());
  EXPECT_NE(imagecodec::decode(huge).error.find("too large"), std::string::npos);

  // Small enough to be had, but a few bytes cannot hold 16 million pixels.
  const std::string hollow = withHeaderSize(png, 4000, 4000);
  EXPECT_EQ(imagecodec::readSize(hollow).width, 4000);
  EXPECT_NE(imagecodec::decode(hollow).error.find("too little data"), std::string::npos);
}

TEST(PngWriting, RoundTripsPixels) {
  Pixels px(3, 2);
  for (size_t i = 0; i < px.rgba.size(); ++i) px.rgba[i] = static_cast<uint8_t>(i * 11);
  auto decoded = imagecodec::decode(imagecodec::encodePng(px));
  ASSERT_TRUE(decoded.pixels);
  EXPECT_EQ(decoded.pixels->rgba, px.rgba);
}

TEST(ImageFrames, StripsAreCutIntoCellsWithHandles) {
  Pixels sheet(30, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) sheet.at(x, y)[3] = static_cast<uint8_t>(x / 10 * 100 + y / 10 * 10 + 1);
  auto strip = Image::fromStrip(sheet, 10, 10, 1, 4);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->frames(), 4);
  EXPECT_EQ(strip->width(), 10);
  EXPECT_EQ(strip->alphaAt(0, 5, 5), 101) << "frame 0 is cell 1";
  EXPECT_EQ(strip->alphaAt(2, 0, 0), 11) << "cells run left to right, then down";
  EXPECT_EQ(strip->alphaAt(0, 10, 0), 0) << "outside the frame is transparent";
  EXPECT_EQ(Image::fromStrip(sheet, 10, 10, 0, 99)->frames(), 6) << "no more frames than cells";
  EXPECT_FALSE(Image::fromStrip(sheet, 40, 10, 0, 1));
  strip->midHandle();
  EXPECT_FLOAT_EQ(strip->handleX(), 5);
}

}  // namespace
