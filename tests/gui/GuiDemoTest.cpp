// The developer's demo document declares one of every widget kind; it must
// load without a single complaint and draw every widget. With
// QUILLMERE_SCREENSHOT_DIR set, the frame is saved there as gui-demo.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gui/Belka.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/GuiError.h"
#include "gui/Mouse.h"
#include "gui/TextEntry.h"
#include "gui/Window.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "app/Frame.h"
#include "app/RunObjects.h"
#include "screens/PopUp.h"
#include "screens/TitleScreen.h"
#include "support/GameSession.h"
#include "support/GuiFrames.h"

namespace {

class GuiDemo : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    setGuiErrorListener([this](const std::string& text) { errors.push_back(text); });
    ASSERT_TRUE(boot());
  }
  void TearDown() override {
    setGuiErrorListener(nullptr);
    GameSession::TearDown();
  }
  std::vector<std::string> errors;
};

TEST_F(GuiDemo, DeclaresEveryWidgetKindAndDrawsThem) {
  auto gui = loadGui("gfx/gui/demo/demo.gui");
  EXPECT_TRUE(errors.empty()) << errors.front();
  GuiFrames frames(*gui);
  frames.run(2);
  Input::injectText("Mara Quill");
  frames.run(12);
  // Open the first menu and point at its second entry.
  auto* bar = gui->getItemAs<TBelka>("menuBar");
  ASSERT_NE(bar, nullptr);
  GuiFrames::clickAt(bar->_titles[0]->x + 20, 20);
  frames.run(2);
  const TMenu& menu = bar->_titles[0]->_menu;
  GuiFrames::pointAt(menu.dim.x + 30, menu.dim.y + menu.rowH * 1.5f + 8);
  frames.run(30);
  EXPECT_EQ(bar->_open, 0);
  EXPECT_EQ(gui->_over, "OPTIONS");
  if (const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR")) {
    EXPECT_TRUE(frames.save(std::string(dir) + "/gui-demo.png"));
  }
}

TEST_F(GuiDemo, Scratch) {
  auto gui = loadGui("gfx/gui/demo/demo.gui");
  GuiFrames frames(*gui);
  const char* name = std::getenv("SCRATCH_ITEM");
  TGuiObject* item = gui->getItem(name ? name : "spec3");
  GuiFrames::pointAt((item->dim.x1 + item->dim.x2) / 2, (item->dim.y1 + item->dim.y2) / 2);
  frames.run(std::getenv("SCRATCH_FRAMES") ? std::atoi(std::getenv("SCRATCH_FRAMES")) : 20);
  frames.save("/tmp/scratch.png");
}

TEST_F(GuiDemo, ScratchPopUp) {
  const int cash = std::getenv("SCRATCH_CASH") ? 1 : 0;
  const bool notice = std::getenv("SCRATCH_NOTICE") != nullptr;
  onEachFrame([](int frame) {
    if (frame == 3) Input::injectMouseMove(432, 512);
    if (frame == 30) graphics().saveScreenshot("/tmp/scratch-popup.png");
    if (frame == 31) Input::injectKeyPress(keys::kEnter);
  });
  if (notice) showNotice("The treasure was not under this card. Better luck next time!", objects().titleScreen.get(), cash);
  else askYesNo("Do you really want to leave the harbour before the storm?", objects().titleScreen.get(), cash);
  setFrameHook(nullptr);
}

}  // namespace
