/*
 * Takes one picture of the harbour and shows it faded in over the calling screen until "OK" or
 * Escape. prepare draws the run's TBase (back and upgrades) into a cleared display at full
 * opacity, grabs 1024×768 of it and then restores the base's alpha and flag. mainloop then runs
 * frames until alpha and dAlpha are both 0.
 */
#include "screens/BaseShow.h"

#include "core/RunSlot.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/ContentCheck.h"
#include "screens/Base.h"

int TBaseShow::setup() {
  Gui = loadGui(kDocument);
  return 0;
}

void TBaseShow::checkContent(ContentCheck& check) { checkGuiDocument(check, kDocument, "base view", "document"); }

void TBaseShow::prepare(TEkran* screen) {
  // The document is loaded on the first visit; later visits reuse it.
  if (!Gui) setup();
  ekran = screen;
  img = nullptr;
  if (TBase* harbour = RunSlot<TBase>::get()) {
    harbour->ensureSetUp();
    // The base as the player left it, without a visit: no save, no music,
    // and the place to resume the quest on stays as it was.
    harbour->noScreenChangeForProfile = 1;
    const float keptAlpha = harbour->alpha;
    harbour->alpha = 1;
    harbour->_prepareUpgradesList();
    Graphics& g = graphics();
    g.clearDisplay();
    g.resetState();
    harbour->_drawBack();
    harbour->_drawUpgrades();
    g.resetState();
    img = g.grab(0, 0, 1024, 768);
    harbour->alpha = keptAlpha;
    harbour->noScreenChangeForProfile = 0;
  }
  alpha = 0;
  dAlpha = 1;
  fade = dFade = 0;
  input().flush();
  mouse().clear();
}

void TBaseShow::mainloop(TEkran* screen) {
  prepare(screen);
  while (!(alpha == 0 && dAlpha == 0)) {
    runFrame();
    // Closing is taken only when fully faded in and not already fading out; dAlpha 0 starts the
    // fade-out that ends the loop.
    if (alpha >= 1 && dAlpha == 1 && (Gui->clickedItem("OK") || input().keyHit(keys::kEscape) > 0)) dAlpha = 0;
  }
  input().flush();
  mouse().clear();
}

int TBaseShow::update() {
  frameUpdate();
  _updateAlpha();
  _updateGui();
  return 0;
}

int TBaseShow::draw() {
  if (ekran && alpha < 1) ekran->draw();
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  g.drawImage(img, 0, 0);
  g.resetState();
  _drawGui();
  return 0;
}
