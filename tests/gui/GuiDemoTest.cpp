// The developer's demo document declares one of every widget kind; it must
// load without a single complaint and draw every widget. With
// QUILLMERE_SCREENSHOT_DIR set, the frame is saved there as gui-demo.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gui/Belka.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/GuiError.h"
#include "gui/TextEntry.h"
#include "gui/Window.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "support/GameSession.h"
#include "support/GuiFrames.h"

namespace {

// Loads the demo document and requires that it raises no GUI error, that its widgets (and the
// children of any window) cover exactly the expected class codes and thirteen button types, and
// that its text entry and menu bar respond to typing, a click and hovering. It then captures the
// frame and a frame of an empty document drawn the same way, and checks pixel by pixel that every
// top-level widget changed its own rectangle.
class GuiDemo : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    // Every GUI error message lands in errors so the test can demand none; TearDown removes the
    // listener so it never writes into a fixture that no longer exists.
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
  // The streamed message is only evaluated when the check fails, so front() is never called on an
  // empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
  std::set<int> kinds, buttonTypes;
  // Records each widget's class code and, for buttons, their type; children are collected one
  // level deep, from windows only.
  auto note = [&](const TGuiObject& item) {
    kinds.insert(item._class);
    if (auto* b = dynamic_cast<const TButton*>(&item)) buttonTypes.insert(b->_typ);
  };
  for (const auto& item : gui->_listaObiektow) {
    note(*item);
    if (auto* window = dynamic_cast<TWindow*>(item.get()))
      for (const auto& child : window->_children) note(*child);
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 7, 8, 9, 10, 11}));
  EXPECT_EQ(buttonTypes.size(), 13u);
  GuiFrames frames(*gui);
  frames.run(2);
  // The text is typed across the following frames; the text entry takes one character a frame, so
  // twelve frames cover the ten characters of "Mara Quill".
  Input::injectText("Mara Quill");
  frames.run(12);
  // Open the first menu and point at its second entry.
  auto* bar = gui->getItemAs<TBelka>("menuBar");
  ASSERT_NE(bar, nullptr);
  GuiFrames::clickAt(bar->_titles[0]->x + 20, 20);
  frames.run(2);
  const TMenu& menu = bar->_titles[0]->_menu;
  // A y of one and a half rows below the menu's top falls inside its second row.
  GuiFrames::pointAt(menu.dim.x + 30, menu.dim.y + menu.rowH * 1.5f + 8);
  frames.run(30);
  EXPECT_EQ(bar->_open, 0);
  // After thirty frames the first menu is still open and the hovered entry is what the document
  // reports as over.
  EXPECT_EQ(gui->_over, "OPTIONS");
  EXPECT_EQ(gui->getItemAs<TTextEntry>("name")->getTxt(), "Mara Quill");
  const Pixels shown = frames.capture();
  TGui empty;
  // An empty document drawn the same way gives the backdrop that every widget is compared against.
  const Pixels backdrop = GuiFrames(empty).capture();
  // Every widget left its mark within its bounds.
  for (const auto& item : gui->_listaObiektow) {
    const TDim& d = item->dim;
    int changed = 0;
    // The widget's float bounds are truncated and clipped to the 1024 by 768 frame, so an
    // off-screen part is not read.
    for (int y = std::max(0, static_cast<int>(d.y1)); y < std::min(768, static_cast<int>(d.y2)); ++y)
      for (int x = std::max(0, static_cast<int>(d.x1)); x < std::min(1024, static_cast<int>(d.x2)); ++x)
        changed += std::memcmp(shown.at(x, y), backdrop.at(x, y), 3) != 0;
    // More than twenty changed pixels are required, so a stray pixel does not count as drawn; the
    // widget's id names the failure.
    EXPECT_GT(changed, 20) << item->_id;
  }
  // The frame is only written to disk when the variable is set, so an ordinary run leaves no file
  // behind.
  if (const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR")) {
    EXPECT_TRUE(frames.save(std::string(dir) + "/gui-demo.png"));
  }
}

}  // namespace
