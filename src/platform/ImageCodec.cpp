#include "platform/ImageCodec.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace imagecodec {

namespace {

// Pictures larger than this are refused rather than risking an absurd allocation
// from a damaged header.
constexpr uint32_t kMaxSide = 16384;
constexpr uint64_t kMaxPixels = 64ull * 1024 * 1024;
// What libjpeg may hold at once (a progressive picture keeps all of its
// coefficients while it reads them).
constexpr long kMaxJpegMemory = 256L * 1024 * 1024;

bool tooLarge(uint64_t width, uint64_t height) {
  return width > kMaxSide || height > kMaxSide || width * height > kMaxPixels;
}

std::string tooLargeMessage(uint64_t width, uint64_t height) {
  return "picture too large (" + std::to_string(width) + "x" + std::to_string(height) + ")";
}

// Deflate packs at most 1032 bytes into one, and a PNG row holds at least a
// filter byte and a bit a pixel: a file shorter than that is damaged.
bool pngCouldHold(size_t fileBytes, uint64_t width, uint64_t height) {
  return height * (1 + (width + 7) / 8) <= static_cast<uint64_t>(fileBytes) * 1032;
}
// No single allocation of the PNG reader may be larger: a damaged block
// length (of a text, say) would otherwise have it allocate and clear up to
// 2 GiB before finding the file too short.
constexpr png_alloc_size_t kMaxPngAllocation = 8 * 1024 * 1024;

struct PngReadSource {
  std::string_view data;
  size_t offset = 0;
};

void pngReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* src = static_cast<PngReadSource*>(png_get_io_ptr(png));
  if (src->offset + length > src->data.size()) png_error(png, "unexpected end of file");
  std::memcpy(out, src->data.data() + src->offset, length);
  src->offset += length;
}

struct PngErrorState {
  std::string message;
};

void pngError(png_structp png, png_const_charp message) {
  auto* state = static_cast<PngErrorState*>(png_get_error_ptr(png));
  if (state) state->message = message ? message : "PNG error";
  png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

png_voidp pngAllocate(png_structp, png_alloc_size_t size) {
  return size > kMaxPngAllocation ? nullptr : std::malloc(size);
}

void pngRelease(png_structp, png_voidp memory) { std::free(memory); }

// libpng reading a PNG file in memory, with the block of what it learns;
// neither is there when memory ran out.
struct PngReader {
  PngErrorState errors;
  PngReadSource source;
  png_structp png = nullptr;
  png_infop info = nullptr;

  explicit PngReader(std::string_view bytes) : source{bytes, 0} {
    png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &errors, pngError, pngWarning, nullptr, pngAllocate,
                                   pngRelease);
    if (!png) return;
    info = png_create_info_struct(png);
    png_set_read_fn(png, &source, pngReadFromMemory);
    png_set_user_limits(png, kMaxSide, kMaxSide);
  }
  ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  bool ready() const { return png && info; }
  std::string error() const { return errors.message.empty() ? "damaged PNG file" : errors.message; }
};

}  // namespace

namespace {

bool isPng(std::string_view bytes) {
  return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool isJpeg(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8;
}

constexpr const char* kUnknownFormat = "not a PNG or JPEG picture";

Size pngSize(std::string_view bytes) {
  PngReader reader(bytes);
  if (!reader.ready()) return {0, 0, "out of memory"};
  if (setjmp(png_jmpbuf(reader.png)) == 0) png_read_info(reader.png, reader.info);
  // The size is known once the first chunk is read, whatever follows it (or
  // is cut off): damage further on is found when the pixels are decoded.
  const png_uint_32 width = png_get_image_width(reader.png, reader.info);
  const png_uint_32 height = png_get_image_height(reader.png, reader.info);
  if (tooLarge(width, height)) return {0, 0, tooLargeMessage(width, height)};
  Size size{static_cast<int>(width), static_cast<int>(height), ""};
  if (!size.known()) size.error = reader.error();
  return size;
}

}  // namespace

Decoded decode(std::string_view bytes) {
  if (isPng(bytes)) return decodePng(bytes);
  if (isJpeg(bytes)) return decodeJpeg(bytes);
  return {std::nullopt, kUnknownFormat};
}

Decoded decodePng(std::string_view bytes) {
  Decoded result;
  PngReader reader(bytes);
  if (!reader.ready()) return {std::nullopt, "out of memory"};
  png_structp png = reader.png;
  png_infop info = reader.info;
  // Everything that must survive a longjmp lives outside this block's locals.
  Pixels* pixels = new Pixels();
  std::vector<png_bytep>* rows = new std::vector<png_bytep>();

  if (setjmp(png_jmpbuf(png))) {
    result.error = reader.error();
    delete pixels;
    delete rows;
    return result;
  }

  png_read_info(png, info);

  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  // A damaged header must not have us allocate for a picture the file cannot hold.
  if (tooLarge(width, height)) {
    // png_error never returns: nothing that needs destroying may be alive when it is called.
    char message[64];
    std::snprintf(message, sizeof message, "%s", tooLargeMessage(width, height).c_str());
    png_error(png, message);
  }
  if (!pngCouldHold(bytes.size(), width, height)) png_error(png, "too little data for the picture's size");
  int colorType = png_get_color_type(png, info);
  int bitDepth = png_get_bit_depth(png, info);

  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  bool hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (!hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
    png_error(png, "unsupported PNG pixel layout");

  *pixels = Pixels(static_cast<int>(width), static_cast<int>(height));
  rows->resize(height);
  for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = pixels->at(0, static_cast<int>(y));
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);

  result.pixels = std::move(*pixels);
  delete pixels;
  delete rows;
  return result;
}

namespace {

struct JpegError {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  char warning[JMSG_LENGTH_MAX];  // the first sign of damaged data, if any
};

void jpegErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void jpegSilence(j_common_ptr, int) {}

// Trace messages are dropped; the first warning (damaged data, the file cut
// short: the rest is filled in grey) is kept to be told.
void jpegKeepWarning(j_common_ptr cinfo, int level) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  if (level < 0 && !err->warning[0]) (*cinfo->err->format_message)(cinfo, err->warning);
}

Size jpegSize(std::string_view bytes) {
  jpeg_decompress_struct cinfo{};
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = jpegErrorExit;
  err.base.emit_message = jpegSilence;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return {0, 0, err.message[0] ? err.message : "damaged JPEG file"};
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  const JDIMENSION width = cinfo.image_width, height = cinfo.image_height;
  jpeg_destroy_decompress(&cinfo);
  if (tooLarge(width, height)) return {0, 0, tooLargeMessage(width, height)};
  return {static_cast<int>(width), static_cast<int>(height), ""};
}

}  // namespace

Size readSize(std::string_view bytes) {
  if (isPng(bytes)) return pngSize(bytes);
  if (isJpeg(bytes)) return jpegSize(bytes);
  return {0, 0, kUnknownFormat};
}

Decoded decodeJpeg(std::string_view bytes) {
  Decoded result;
  jpeg_decompress_struct cinfo{};
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = jpegErrorExit;
  err.base.emit_message = jpegKeepWarning;
  Pixels* pixels = new Pixels();
  std::vector<uint8_t>* row = new std::vector<uint8_t>();

  if (setjmp(err.jump)) {
    result.error = err.message[0] ? err.message : "damaged JPEG file";
    jpeg_destroy_decompress(&cinfo);
    delete pixels;
    delete row;
    return result;
  }

  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  cinfo.mem->max_memory_to_use = kMaxJpegMemory;
  jpeg_read_header(&cinfo, TRUE);
  if (tooLarge(cinfo.image_width, cinfo.image_height)) {
    std::snprintf(err.message, sizeof err.message, "%s", tooLargeMessage(cinfo.image_width, cinfo.image_height).c_str());
    std::longjmp(err.jump, 1);
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  *pixels = Pixels(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
  row->resize(static_cast<size_t>(cinfo.output_width) * cinfo.output_components);
  while (cinfo.output_scanline < cinfo.output_height) {
    int y = static_cast<int>(cinfo.output_scanline);
    unsigned char* line = row->data();
    jpeg_read_scanlines(&cinfo, &line, 1);
    uint8_t* dst = pixels->at(0, y);
    for (JDIMENSION x = 0; x < cinfo.output_width; ++x) {
      const uint8_t* src = row->data() + x * cinfo.output_components;
      dst[0] = src[0];
      dst[1] = cinfo.output_components >= 3 ? src[1] : src[0];
      dst[2] = cinfo.output_components >= 3 ? src[2] : src[0];
      dst[3] = 0xFF;
      dst += 4;
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  result.warning = err.warning;
  result.pixels = std::move(*pixels);
  delete pixels;
  delete row;
  return result;
}

namespace {
void pngWriteToString(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}
void pngFlush(png_structp) {}
}  // namespace

std::string encodePng(const Pixels& pixels) {
  if (pixels.empty()) return {};
  std::string out;
  PngErrorState errorState;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errorState, pngError, pngWarning);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return {};
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, pngWriteToString, pngFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width), static_cast<png_uint_32>(pixels.height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < pixels.height; ++y) png_write_row(png, const_cast<png_bytep>(pixels.at(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace imagecodec
