/*
 * Builds a TTheme from the "theme" group of a data file, and draws nine-slice pictures for it.
 * load fetches each picture through themePicture and reads borders, colours and font sizes through
 * small clamping readers, so a value that is absent or malformed leaves the built-in default in
 * place. Every picture gets a top-left handle so TSlices::draw can place it by its corner; the
 * knob alone is re-centred. checkFile runs load inside a ContentCheck so its complaints belong to
 * the checked file, and resolveTheme asks the GUI for a named theme, or takes defaultTheme() when
 * there is no GUI.
 */
#include "gui/Theme.h"

#include <algorithm>

#include "gui/Gui.h"
#include "gui/GuiShared.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/RCMFile.h"

// The box is cut at four x and four y points, both in the picture and on screen, and each of the
// nine cells is stretched from its source rectangle to its target. Example: a 100x40 box with left
// = right = 12, drawn from a 48x32 picture, takes its middle column from source x 12..36 and puts
// it at screen x+12..x+88.
void TSlices::draw(float x, float y, float w, float h, int frame) const {
  if (!image || w <= 0 || h <= 0) return;
  Graphics& g = graphics();
  const float iw = static_cast<float>(image->width()), ih = static_cast<float>(image->height());
  // Borders never take more than half of the box.
  const float l = std::min(static_cast<float>(left), w / 2), r = std::min(static_cast<float>(right), w / 2);
  const float t = std::min(static_cast<float>(top), h / 2), b = std::min(static_cast<float>(bottom), h / 2);
  // Source cuts use the unclamped borders, so a border squeezed by a small box shrinks its band of
  // the picture instead of cropping it.
  const float srcX[4] = {0, static_cast<float>(left), iw - right, iw};
  const float srcY[4] = {0, static_cast<float>(top), ih - bottom, ih};
  const float dstX[4] = {x, x + l, x + w - r, x + w};
  const float dstY[4] = {y, y + t, y + h - b, y + h};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const float dw = dstX[col + 1] - dstX[col], dh = dstY[row + 1] - dstY[row];
      const float sw = srcX[col + 1] - srcX[col], sh = srcY[row + 1] - srcY[row];
      // Empty cells are skipped: a zero border gives a zero-width column, and a box only as wide
      // as both clamped borders gives an empty middle.
      if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) continue;
      g.drawSubImageRect(*image, dstX[col], dstY[row], dw, dh, srcX[col], srcY[row], sw, sh, frame);
    }
}

namespace {

// An empty path means the key is absent; that part of the theme is then drawn as nothing. Pictures
// with more than one frame go through guiStrip with the frame count and direction.
ImagePtr themePicture(const TRCMFile& file, const std::string& key, int frames, bool horizontal, TGui* gui) {
  const std::string path = file.getString("theme::" + key);
  if (path.empty()) return nullptr;
  ImagePtr image = frames > 1 ? guiStrip(path, frames, horizontal, gui) : guiPicture(path, gui);
  // With the handle at the top-left corner, a drawing position names that corner.
  if (image) image->setHandle(0, 0);
  return image;
}

TRGB colour(const TRCMFile& file, const std::string& key, TRGB fallback) {
  // Fewer than three values keep the whole fallback, so a partial colour never mixes with the
  // default; a fourth value (the highlight's alpha) is ignored here.
  if (file.valueCount("theme::" + key) < 3) return fallback;
  auto channel = [&](int i) { return std::clamp(file.getInt("theme::" + key, i), 0, 255); };
  return {channel(0), channel(1), channel(2)};
}

int number(const TRCMFile& file, const std::string& key, int index, int lo, int hi) {
  return std::clamp(file.getInt("theme::" + key, index), lo, hi);
}

}  // namespace

std::shared_ptr<TTheme> TTheme::load(const std::string& path, const std::string& name, TGui* gui) {
  if (!files::isFile(path)) return nullptr;
  auto file = loadDataFile(path);
  if (!file->getGroup({"theme", "x"})) return nullptr;
  auto theme = std::make_shared<TTheme>();
  theme->_name = name;
  theme->_path = path;
  // Value 0 of each key is the picture. Four-sided pieces read borders 1..4; the others read one
  // cap at index 1 for both ends and leave top and bottom at 0.
  auto slices = [&](const std::string& key, int frames, bool fourSides) {
    TSlices s;
    s.image = themePicture(*file, key, frames, false, gui);
    if (fourSides) {
      s.left = number(*file, key, 1, 0, 1000);
      s.top = number(*file, key, 2, 0, 1000);
      s.right = number(*file, key, 3, 0, 1000);
      s.bottom = number(*file, key, 4, 0, 1000);
    } else {
      s.left = s.right = number(*file, key, 1, 0, 1000);
    }
    return s;
  };
  theme->window = slices("window", 1, true);
  theme->panel = slices("panel", 1, true);
  theme->bar = slices("bar", 1, false);
  // The bar has its own right cap at index 2, which replaces the shared cap set just above.
  theme->bar.right = number(*file, "bar", 2, 0, 1000);
  theme->control = slices("control", 4, false);
  theme->track = slices("track", 2, false);
  theme->check = themePicture(*file, "check", 2, true, gui);
  theme->knob = themePicture(*file, "knob", 1, false, gui);
  if (theme->knob) theme->knob->midHandle();
  theme->textColour = colour(*file, "text", theme->textColour);
  theme->titleColour = colour(*file, "title", theme->titleColour);
  theme->highlightColour = colour(*file, "highlight", theme->highlightColour);
  // Alpha is read only when a fourth highlight value exists, and it is clamped to 0..1; otherwise
  // 0.35 stays.
  if (file->valueCount("theme::highlight") >= 4)
    theme->highlightAlpha = std::clamp(file->getFloat("theme::highlight", 3), 0.0f, 1.0f);
  // Zero, negative or missing sizes keep the fallback, sizes above 200 become 200, and the outer
  // max keeps every font at least 4 high.
  auto fontSize = [&](const std::string& key, int fallback) {
    const int size = file->getInt("theme::" + key);
    return size > 0 ? std::min(size, 200) : fallback;
  };
  theme->font = getFont("", std::max(4, fontSize("font", 18)));
  theme->titleFont = getFont("", std::max(4, fontSize("titleFont", 20)));
  return theme;
}

void TTheme::checkFile(ContentCheck& check, const std::string& path, const std::string& from, const std::string& key) {
  if (!files::isFile(path)) {
    check.problem(path, "missing", from, key);
    return;
  }
  // The loaded theme is thrown away; only what check.reading records while load runs counts.
  check.reading(path, from, key, [&] { load(path, "check"); });
}

std::shared_ptr<TTheme> resolveTheme(const TGui* gui, std::string_view name) {
  return gui ? gui->findTheme(name) : defaultTheme();
}
