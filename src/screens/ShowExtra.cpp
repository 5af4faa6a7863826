/*
 * Shows one gallery extra large over the dimmed gallery. mainloop calls prepare, which loads the
 * fonts and document on first use and the extra's picture each time. It then runs frames until
 * "ok" and the fade-out, and finally drops the picture and the extra.
 */
#include "screens/ShowExtra.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/TextLayout.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"

TShowExtra& showExtra() { return runObject<TShowExtra>("extra"); }

namespace {
constexpr float kCentreX = 380, kRightEdge = 600, kMovedRight = 590, kCentreY = 384;
constexpr float kTitleX = 800, kTitleY = 30, kTextX = 600, kTextY = 100, kTextW = 400;
}  // namespace

float TShowExtra::pictureX(int width) {
  const int half = width / 2;
  // Example: width 400 gives half 200, and 580 fits, so x is 380; width 500 gives 630, past 600,
  // so x is 590 - 250 = 340.
  return static_cast<float>(half) + kCentreX <= kRightEdge ? kCentreX : kMovedRight - static_cast<float>(half);
}

void TShowExtra::checkContent(ContentCheck& check) { checkGuiDocument(check, kDocument, "extras", "picture document"); }

int TShowExtra::setup() {
  titleFont = getFont(kFont, 32);
  opisFont = getFont(kFont, 24);
  Gui = loadGui(kDocument);
  return 0;
}

void TShowExtra::prepare(const TExtraPtr& shown) {
  if (!Gui) setup();
  alpha = 0;
  dAlpha = 1;
  fade = dFade = 0;
  extra = shown;
  // With no extra there is no picture, and draw skips the title and text too.
  img = extra ? Image::load(basePath + extra->url) : nullptr;
  if (img) img->midHandle();
  if (Gui) Gui->setGuiAlpha(0);
  _prepareDelta();
  _prepareDelta();
  input().flushMouse();
  mouse().clear();
}

void TShowExtra::mainloop(const TExtraPtr& shown) {
  prepare(shown);
  while (!(alpha == 0 && dAlpha == 0)) {
    clearFrame();
    update();
    draw();
    endFrame(0);
    // The click only sets the fade-out target; the loop keeps drawing until alpha falls to 0.
    if (Gui && Gui->clickedItem("ok")) dAlpha = 0;
  }
  // A big picture is kept only while it is shown.
  img.reset();
  extra.reset();
  input().flush();
  mouse().clear();
}

int TShowExtra::update() {
  frameUpdate();
  _updateAlpha();
  _updateGui();
  return 0;
}

int TShowExtra::draw() {
  extrasScreen().draw();
  Graphics& g = graphics();
  g.resetState();
  g.setColor(0, 0, 0);
  // The gallery is dimmed to 0.8 of the dialog's alpha, so it darkens as the dialog fades in.
  g.setAlpha(alpha * 0.8f);
  g.drawRect(0, 0, kScreenWidth, kScreenHeight);
  g.setColor(255, 255, 255);
  g.setAlpha(alpha);
  if (img) g.drawImage(*img, pictureX(img->width()), kCentreY);
  if (extra && titleFont) {
    // The title is centred on x 800, with a black shadow 2 pixels down and right at half alpha.
    const float half = titleFont->textWidth(extra->title) / 2.0f;
    g.setColor(0, 0, 0);
    g.setAlpha(alpha * 0.5f);
    g.drawText(*titleFont, extra->title, kTitleX + 2 - half, kTitleY + 2);
    g.setColor(247, 222, 113);
    g.setAlpha(alpha);
    g.drawText(*titleFont, extra->title, kTitleX - half, kTitleY);
  }
  if (extra && opisFont) {
    g.setColor(255, 255, 255);
    g.setAlpha(alpha);
    drawWrappedText(extra->description, kTextX, kTextY, kTextW, "CENTER", 0, opisFont, 1);
  }
  g.resetState();
  _drawGui();
  return 0;
}
