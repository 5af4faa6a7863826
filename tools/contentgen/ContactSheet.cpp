/*
 * Turns the pictures under a game directory into contact-sheet PNGs. collect gathers PNG and JPEG
 * files and sorts them by folder, then by name, in natural order. writeContactSheets then plans
 * every sheet, placing scaled thumbnails in rows with a heading at each folder change and starting
 * a new sheet before the height limit. Only after that does renderSheet draw each plan. Every
 * picture is decoded twice, once during layout to learn its size and once to draw it, and JPEG
 * decoding recovers from libjpeg errors by jumping back out with longjmp.
 */
#include "ContactSheet.h"

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "Canvas.h"
#include "Fonts.h"
#include "core/Log.h"

namespace fs = std::filesystem;

namespace {

// Sheet geometry, in pixels; the layout in writeContactSheets starts a new sheet when a heading or
// picture would reach past kMaxSheetHeight.
constexpr int kSheetWidth = 1100;
constexpr int kMaxSheetHeight = 2400;
constexpr int kMargin = 16;
constexpr int kGap = 14;
constexpr double kThumbHeight = 150;
constexpr double kThumbMaxWidth = 420;
// Upscaling is capped at twice the file size, so a 40×40 icon becomes 80×80 rather than being
// blown up to the 150-pixel thumbnail height.
constexpr double kMaxEnlarge = 2;
constexpr int kLabelHeight = 18;
constexpr int kHeadingHeight = 30;
constexpr int kMinCellWidth = 150;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The jpeg_error_mgr must stay the first member: the error handler receives a pointer to it and
// casts that back to the whole JpegError to reach the jump buffer.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

SurfacePtr loadJpeg(const std::string& path) {
  SurfacePtr none(nullptr, cairo_surface_destroy);
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return none;
  jpeg_decompress_struct cinfo{};
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.mgr);
  // libjpeg's default error_exit ends the program; this one jumps back to the setjmp below
  // instead, so a broken file only makes loadJpeg return null.
  err.mgr.error_exit = [](j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); };
  cairo_surface_t* surface = nullptr;
  // A nonzero return means a decoding error jumped here; the surface may already exist by then,
  // hence the check before destroying it.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    std::fclose(in);
    if (surface) cairo_surface_destroy(surface);
    return none;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, in);
  jpeg_read_header(&cinfo, TRUE);
  // Requesting RGB output makes every scanline three bytes per pixel, which the packing loop below
  // relies on.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
  // Cairo's RGB24 pixels are 32-bit words with the top byte unused, and rows may be padded, so
  // rows are addressed through the stride rather than w * 4.
  surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // The row buffer lives in libjpeg's own pool: an error jumps back past this
  // code, and only memory the library frees itself is safe to leave behind.
  JSAMPARRAY rows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                               static_cast<JDIMENSION>(w) * 3, 1);
  const unsigned char* row = rows[0];
  while (cinfo.output_scanline < cinfo.output_height) {
    // The row number is read before jpeg_read_scanlines, which advances output_scanline.
    const int y = static_cast<int>(cinfo.output_scanline);
    jpeg_read_scanlines(&cinfo, rows, 1);
    auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x)
      dst[x] = 0xFF000000u | (static_cast<uint32_t>(row[x * 3]) << 16) | (static_cast<uint32_t>(row[x * 3 + 1]) << 8) |
               row[x * 3 + 2];
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  std::fclose(in);
  cairo_surface_mark_dirty(surface);
  return SurfacePtr(surface, cairo_surface_destroy);
}

// Picks the decoder by lower-cased extension; anything that is not .png goes to the JPEG reader,
// which returns null for files it cannot decode.
SurfacePtr loadPicture(const fs::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
  if (ext == ".png") {
    SurfacePtr s(cairo_image_surface_create_from_png(path.string().c_str()), cairo_surface_destroy);
    // cairo reports a failed PNG load through an error surface rather than a null pointer, so the
    // status is turned into null here; the error surface is freed when s goes out of scope.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return SurfacePtr(nullptr, cairo_surface_destroy);
    return s;
  }
  return loadJpeg(path.string());
}

bool isPicture(const fs::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// "background-2" before "background-10": runs of digits compare as numbers.
bool naturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      // Digit runs are compared on at most their first 18 digits, which keeps stoull within range;
      // leading zeros drop out, so a007 and a7 are equal at this point.
      const unsigned long long na = std::stoull(a.substr(i, std::min<size_t>(ei - i, 18)));
      const unsigned long long nb = std::stoull(b.substr(j, std::min<size_t>(ej - j, 18)));
      if (na != nb) return na < nb;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // When one string runs out, the one with fewer characters left is smaller: bg sorts before bg-2,
  // and two fully matched strings are not less than each other.
  return a.size() - i < b.size() - j;
}

struct Entry {
  std::string folder, name;
  fs::path path;
};

std::vector<Entry> collect(const std::string& gameDir, const std::vector<std::string>& folders) {
  std::vector<Entry> entries;
  // No folders means one empty root, which stands for the whole game directory.
  const std::vector<std::string> roots = folders.empty() ? std::vector<std::string>{""} : folders;
  for (const std::string& root : roots) {
    std::error_code ec;
    const fs::path base = fs::path(gameDir) / root;
    // A root naming a file is taken as a single picture and is skipped silently if it is not one.
    if (fs::is_regular_file(base, ec)) {
      if (isPicture(base)) {
        const fs::path rel = fs::relative(base, gameDir);
        entries.push_back({rel.parent_path().generic_string(), rel.filename().string(), base});
      }
      continue;
    }
    // Errors go through ec: a missing folder adds nothing, and an error partway through stops that
    // root without failing the run.
    for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file() || !isPicture(it->path())) continue;
      const fs::path rel = fs::relative(it->path(), gameDir);
      entries.push_back({rel.parent_path().generic_string(), rel.filename().string(), it->path()});
    }
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.folder != b.folder) return naturalLess(a.folder, b.folder);
    return naturalLess(a.name, b.name);
  });
  // A file reached through two overlapping roots, such as a and a/b, sorts next to its twin, so
  // removing adjacent equal paths drops the duplicate.
  entries.erase(std::unique(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path == b.path; }),
                entries.end());
  return entries;
}

// One laid-out item: a heading or a picture with its label.
struct Placed {
  bool heading;
  std::string text;
  fs::path path;
  double x, y, w, h;
};

// Drawn under every thumbnail so transparent areas show as 8-pixel grey squares; the clip cuts off
// squares that would poke past the right or bottom edge.
void drawChecker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (double cy = y; cy < y + h; cy += 8)
    for (double cx = x; cx < x + w; cx += 8) {
      const bool dark = (static_cast<int>((cx - x) / 8) + static_cast<int>((cy - y) / 8)) % 2;
      cairo_rectangle(cr, cx, cy, 8, 8);
      cairo_set_source_rgb(cr, dark ? 0.55 : 0.7, dark ? 0.55 : 0.7, dark ? 0.55 : 0.7);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

void drawLabel(cairo_t* cr, std::string text, double x, double y, double width, double size, bool bold) {
  selectFont(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Shorten from the front: the end of a name tells pictures apart.
  while (ext.x_advance > width && text.size() > 4) {
    text = "..." + text.substr(4);
    cairo_text_extents(cr, text.c_str(), &ext);
  }
  cairo_move_to(cr, x, y);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
  cairo_show_text(cr, text.c_str());
}

bool renderSheet(const std::vector<Placed>& items, double height, const std::string& path) {
  Canvas sheet(kSheetWidth, static_cast<int>(height));
  cairo_t* cr = sheet.cr();
  sheet.setColor(palette::kInk);
  cairo_paint(cr);
  for (const Placed& p : items) {
    if (p.heading) {
      drawLabel(cr, p.text, p.x, p.y + 20, kSheetWidth - 2 * kMargin, 15, true);
      continue;
    }
    // Each picture is decoded again here; if that fails now, the error is logged and its reserved
    // slot stays empty.
    SurfacePtr pic = loadPicture(p.path);
    if (!pic) {
      logError("contentgen", "contact sheet: cannot read " + p.path.string());
      continue;
    }
    const double pw = cairo_image_surface_get_width(pic.get()), ph = cairo_image_surface_get_height(pic.get());
    drawChecker(cr, p.x, p.y, p.w, p.h);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    // Scales the image to fill exactly the w by h box chosen in the layout.
    cairo_scale(cr, p.w / pw, p.h / ph);
    cairo_set_source_surface(cr, pic.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // Labels get the same width as the cell the layout reserved, at least kMinCellWidth, and sit
    // 13 pixels below the picture inside its 18-pixel label band.
    drawLabel(cr, p.text, p.x, p.y + p.h + 13, std::max(p.w, static_cast<double>(kMinCellWidth)), 11, false);
  }
  return sheet.savePng(path);
}

std::string sheetName(const std::string& outPng, int index, bool numbered) {
  if (!numbered) return outPng;
  const fs::path p(outPng);
  // out/art.png with index 2 becomes out/art-2.png.
  return (p.parent_path() / (p.stem().string() + "-" + std::to_string(index) + p.extension().string())).string();
}

}  // namespace

// Returns -1 when no pictures were found or a sheet cannot be written; sheets written before such
// a failure stay on disk.
int writeContactSheets(const std::string& outPng, const std::string& gameDir, const std::vector<std::string>& folders) {
  const std::vector<Entry> entries = collect(gameDir, folders);
  if (entries.empty()) {
    logError("contentgen", "contact sheet: no pictures under " + gameDir);
    return -1;
  }
  // Lay everything out first, sheet by sheet, then draw.
  std::vector<std::vector<Placed>> sheets(1);
  std::vector<double> heights;
  double x = kMargin, y = kMargin, rowHeight = 0;
  // Starts as a value unlike the empty folder name, so the first picture opens a heading even when
  // it lies directly in the game folder.
  std::string folder = "\x01";
  const auto newRow = [&] {
    // A row height of zero means nothing was placed since the last break, as right after a
    // heading, so y does not move.
    if (rowHeight > 0) y += rowHeight + kGap;
    x = kMargin;
    rowHeight = 0;
  };
  const auto newSheet = [&] {
    // The sheet being closed is as tall as its content plus the bottom margin; heights gets one
    // entry per sheet, in order.
    heights.push_back(y + kMargin);
    sheets.emplace_back();
    x = kMargin;
    y = kMargin;
    rowHeight = 0;
  };
  for (const Entry& e : entries) {
    // Pictures are opened here only to learn their size; unreadable ones are left out of the
    // layout.
    SurfacePtr pic = loadPicture(e.path);
    if (!pic) {
      logError("contentgen", "contact sheet: cannot read " + e.path.string());
      continue;
    }
    const double pw = cairo_image_surface_get_width(pic.get()), ph = cairo_image_surface_get_height(pic.get());
    // The tightest of three limits wins: 600×300 gives min(0.5, 0.7, 2) = 0.5 and a 300×150
    // thumbnail; a 1000×100 banner gives 0.42 and 420×42.
    const double scale = std::min({kThumbHeight / ph, kThumbMaxWidth / pw, kMaxEnlarge});
    const double w = std::max(1.0, pw * scale), h = std::max(1.0, ph * scale);
    const double cell = std::max(w, static_cast<double>(kMinCellWidth));
    if (e.folder != folder) {
      newRow();
      // A heading only starts on this sheet if it fits together with one full-height thumbnail row
      // below it; otherwise it moves to a fresh sheet instead of being stranded at the bottom.
      if (y + kHeadingHeight + kThumbHeight > kMaxSheetHeight) newSheet();
      sheets.back().push_back({true, e.folder.empty() ? "(game folder)" : e.folder, {}, x, y, 0, 0});
      y += kHeadingHeight;
      folder = e.folder;
    }
    if (x + cell > kSheetWidth - kMargin) newRow();
    if (y + h + kLabelHeight > kMaxSheetHeight) {
      newSheet();
      // A folder split across sheets gets its heading repeated, marked as continued.
      sheets.back().push_back({true, e.folder + " (continued)", {}, x, y, 0, 0});
      y += kHeadingHeight;
    }
    sheets.back().push_back({false, e.name, e.path, x, y, w, h});
    x += cell + kGap;
    rowHeight = std::max(rowHeight, h + kLabelHeight);
  }
  // Closes the last row and records the last sheet's height, so heights matches sheets one to one.
  newRow();
  heights.push_back(y + kMargin);
  // A single sheet keeps the exact requested name; with several, every one is numbered from 1.
  const bool numbered = sheets.size() > 1;
  int written = 0;
  for (size_t i = 0; i < sheets.size(); ++i) {
    const std::string path = sheetName(outPng, static_cast<int>(i) + 1, numbered);
    if (!renderSheet(sheets[i], heights[i], path)) {
      logError("contentgen", "contact sheet: cannot write " + path);
      return -1;
    }
    logInfo("contentgen", "contact sheet: " + path);
    ++written;
  }
  return written;
}
