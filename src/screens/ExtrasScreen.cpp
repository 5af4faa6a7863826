/*
 * Runs the extras gallery as a modal loop over the calling screen. setup reads the data file into
 * TExtra entries placed on a grid, prepare loads each thumbnail, and mainloop repeats update and
 * draw until "ok" has faded the screen out. update finds the thumbnail under the mouse and moves
 * every glow toward its target. On a click it hands the entry to showExtra(), whose own loop runs
 * before this frame ends. The horizontal scroll bx is shared by hit-testing and drawing, and rows
 * are never scrolled vertically.
 */
#include "screens/ExtrasScreen.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "core/Log.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"
#include "screens/ShowExtra.h"

TExtrasScreen& extrasScreen() { return runObject<TExtrasScreen>("extras"); }

namespace {
// Grid of thumbnail centres: entry k sits at column (k-1)%5 and row (k-1)/5, so entry 6 lands at x
// 100, y 370 and entry 5 at x 920, y 130.
constexpr float kFirstX = 100, kFirstY = 130, kColumnW = 205, kRowH = 240;
constexpr float kGlow = 0.3f, kGlowStep = 0.05f;

// Builds the data key of one field, e.g. k 3 and "url" give "extras::ex3::url".
std::string entry(int k, const char* field) { return "extras::ex" + std::to_string(k) + "::" + field; }
}  // namespace

std::vector<TExtraPtr> TExtrasScreen::readExtras(const TRCMFile& data, const TTxtFile* texts) {
  std::vector<TExtraPtr> list;
  const int count = data.getInt("extras::i");
  int column = 0, row = 0;
  for (int k = 1; k <= count; ++k) {
    auto extra = std::make_shared<TExtra>();
    // Without a text file the title and description stay empty, while the pictures and places are
    // still read.
    if (texts) {
      extra->title = txtLine(*texts, data.getInt(entry(k, "title")));
      extra->description = txtLine(*texts, data.getInt(entry(k, "description")));
    }
    extra->url = data.getString(entry(k, "url"));
    extra->smallUrl = data.getString(entry(k, "smallUrl"));
    extra->x = kFirstX + kColumnW * static_cast<float>(column);
    extra->y = kFirstY + kRowH * static_cast<float>(row);
    // After the fifth entry of a row the column wraps to 0 and the next row starts 240 pixels
    // lower.
    if (++column == kPerRow) {
      column = 0;
      ++row;
    }
    list.push_back(extra);
  }
  return list;
}

void TExtrasScreen::checkContent(ContentCheck& check) {
  check.needPicture(kBack, "extras", "backdrop");
  checkGuiDocument(check, kDocument, "extras", "document");
  TShowExtra::checkContent(check);
  auto data = check.readData(kData, "extras", "gallery");
  if (!data) return;
  const int count = data->getInt("extras::i");
  // More than fifteen entries are reported but not refused, and readExtras still places them on
  // further rows.
  if (count > 3 * kPerRow) check.problem(kData, std::to_string(count) + " extras; three rows of five fit the screen");
  for (int k = 1; k <= count; ++k) {
    const std::string name = "extra " + std::to_string(k);
    check.needPicture(data->getString(entry(k, "url")), kData, name + " picture");
    check.needPicture(data->getString(entry(k, "smallUrl")), kData, name + " thumbnail");
    // One line count covers both texts: the highest line index either refers to, and at least 1.
    const int lines = std::max(data->getInt(entry(k, "title")), data->getInt(entry(k, "description")));
    check.needText(kTexts, kData, name + " title and description", std::max(lines, 1));
  }
}

int TExtrasScreen::setup() {
  back = Image::load(basePath + kBack);
  Gui = loadGui(kDocument);
  auto texts = loadTxtFile(kTexts);
  auto data = loadDataFile(basePath + kData);
  // A missing data file leaves the gallery empty rather than failing setup.
  extrasList = data ? readExtras(*data, texts.get()) : std::vector<TExtraPtr>{};
  showExtra().setup();
  return 0;
}

void TExtrasScreen::prepare(TEkran* screen) {
  if (!Gui) setup();
  ekran = screen;
  alpha = 0;
  dAlpha = 1;
  fade = dFade = 0;
  overEx = nullptr;
  for (const TExtraPtr& extra : extrasList) {
    extra->img = Image::load(basePath + extra->smallUrl);
    // Centre handles make x and y the thumbnail's middle, which the hit box in _updateOver
    // assumes.
    if (extra->img) extra->img->midHandle();
    extra->overA = extra->dOverA = 0;
  }
  if (Gui) Gui->setGuiAlpha(0);
  _prepareDelta();
  _prepareDelta();
  input().flushMouse();
  mouse().clear();
}

void TExtrasScreen::mainloop(TEkran* screen) {
  prepare(screen);
  // Both are zero only once "ok" has set dAlpha to 0 and alpha has faded down, so the loop ends
  // after the fade-out.
  while (!(alpha == 0 && dAlpha == 0)) {
    clearFrame();
    update();
    draw();
    endFrame(0);
    _afterFrame();
  }
  // The thumbnails are only wanted while the gallery is open.
  for (const TExtraPtr& extra : extrasList) extra->img.reset();
  input().flush();
  mouse().clear();
}

void TExtrasScreen::_afterFrame() {
  if (Gui && Gui->clickedItem("ok")) dAlpha = 0;
  Input& in = input();
  // The scroll moves 15 times delta per frame and is kept between -1023 and 0.
  if (in.keyDown(keys::kLeft)) bx = std::max(bx - kScrollStep * delta, kScrollMin);
  if (in.keyDown(keys::kRight)) bx = std::min(bx + kScrollStep * delta, 0.0f);
}

int TExtrasScreen::update() {
  frameUpdate();
  _updateAlpha();
  _updateOver();
  _updateGui();
  return 0;
}

void TExtrasScreen::_updateOver() {
  overEx = nullptr;
  const TMouse& m = mouse();
  for (const TExtraPtr& extra : extrasList) {
    if (extra->img) {
      const int w = extra->img->width(), h = extra->img->height();
      // The hit box is the thumbnail's size around its centre, shifted by the scroll. For example,
      // a 160 wide thumbnail at x 100 with bx -50 spans -30 to 130.
      const int left = static_cast<int>(bx + extra->x - static_cast<float>(w / 2));
      const int top = static_cast<int>(extra->y - static_cast<float>(h / 2));
      // Where boxes overlap, the later entry in the list wins.
      if (m.inRect(left, top, w, h)) overEx = extra;
    }
  }
  for (const TExtraPtr& extra : extrasList) {
    extra->dOverA = extra == overEx ? 1.0f : 0.0f;
    // Glows rise or fall by 0.05 a frame, so a full glow takes 20 frames.
    approach(extra->overA, extra->dOverA, kGlowStep);
  }
  // Only a click on a thumbnail fully in view opens it.
  if (overEx && m.leftPressed && alpha == 1 && dAlpha == 1) {
    const TExtraPtr opened = overEx;
    // The entry is held in its own pointer for the whole blocking showExtra() loop.
    showExtra().mainloop(opened);
  }
}

int TExtrasScreen::draw() {
  // The calling screen shows through only while the gallery is not fully opaque.
  if (ekran && alpha < 1) ekran->draw();
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  g.drawImage(back, bx, 0);
  for (const TExtraPtr& extra : extrasList) {
    if (!extra->img) continue;
    g.drawImage(*extra->img, bx + extra->x, extra->y);
    if (extra->overA <= 0) continue;
    // The glow is a second, light-blended pass of the same thumbnail at up to 0.3 of the screen
    // alpha.
    g.setBlend(BlendMode::Light);
    g.setAlpha(alpha * extra->overA * kGlow);
    g.drawImage(*extra->img, bx + extra->x, extra->y);
    g.setBlend(BlendMode::Alpha);
    g.setAlpha(alpha);
  }
  g.resetState();
  _drawGui();
  return 0;
}
