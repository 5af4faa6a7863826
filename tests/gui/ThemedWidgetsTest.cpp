// Windows with their controls, sliders, text lists and menu bars: built from
// a document, drawn with the default theme, reporting clicks by name.
#include <gtest/gtest.h>

#include "gui/Belka.h"
#include "gui/Control.h"
#include "gui/GuiShared.h"
#include "gui/RGMAnimation.h"
#include "gui/Suwak.h"
#include "gui/TextList.h"
#include "gui/Theme.h"
#include "gui/Window.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "support/GuiTest.h"

namespace {

class ThemedWidgets : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    gui = parse(R"(
WINDOW stores { POSITION = "100 100 400 300" TITLE = "Stores" }
CONTROL load { WINDOW = "stores" POSITION = "10 10 120 36" TXT = "Load" }
CONTROL flag { WINDOW = "stores" TYP = "CHECK" POSITION = "10 60" TXT = "Flag" }
SLIDER volume { WINDOW = "stores" POSITION = "10 100 200" VALUE = 25 }
TEXTLIST cargo { POSITION = "600 100 200 120" ITEMS = "Water|Biscuits|Pork|Oil|Sails|Rope|Tar" }
BAR top
{
  MENU game { TITLE = "Game" ITEM quit { TITLE = "Quit" COMMAND = "QUIT" } ITEM save { TITLE = "Save" } }
  MENU help { TITLE = "Help" COMMAND = "HELP" }
}
)");
    ASSERT_TRUE(errors.empty()) << errors.front();
    window = gui->getItemAs<TWindow>("stores");
  }
  // A point inside a window's widget: its window's content corner plus (x, y).
  float wx(float x) const { return window->dim.x + window->contentX() + x; }
  float wy(float y) const { return window->dim.y + window->contentY() + y; }

  std::unique_ptr<TGui> gui;
  TWindow* window = nullptr;
};

TEST_F(ThemedWidgets, TheDefaultThemeHasEveryPicture) {
  const auto theme = defaultTheme();
  ASSERT_NE(theme, nullptr);
  for (const ImagePtr& picture : {theme->window.image, theme->panel.image, theme->bar.image, theme->control.image,
                                  theme->track.image, theme->check, theme->knob})
    EXPECT_NE(picture, nullptr);
  EXPECT_EQ(theme->control.image->frames(), 4);
  EXPECT_EQ(theme->check->frames(), 2);
  EXPECT_GT(theme->window.top, theme->window.left) << "the title board";
  EXPECT_EQ(window->_theme, theme);
}

TEST_F(ThemedWidgets, WidgetsInsideAWindowCountFromItsContentAndReportTheirOwnNames) {
  ASSERT_NE(gui->getItem("load"), nullptr) << "found inside the window";
  EXPECT_EQ(gui->_listaObiektow.size(), 3u) << "window, list and bar at the top";
  clickAt(wx(20), wy(20));
  frame(*gui);
  EXPECT_EQ(gui->_clicked, "load");
  clickAt(wx(5), wy(250));
  frame(*gui);
  EXPECT_EQ(gui->_clicked, "stores") << "the window's own body";
  window->setPosition(300, 300);
  clickAt(wx(20), wy(20));
  frame(*gui);
  EXPECT_EQ(gui->_clicked, "load") << "the controls move with their window";
  window->setState(0, 1);
  clickAt(wx(20), wy(20));
  frame(*gui);
  EXPECT_EQ(gui->_clicked, "");
  EXPECT_EQ(gui->getItem("load")->_over, 0) << "a hidden window's controls do not react";
}

TEST_F(ThemedWidgets, ACheckBoxFlipsOnEveryClick) {
  auto* flag = gui->getItemAs<TControl>("flag");
  EXPECT_EQ(flag->_checked, 0);
  for (int expected : {1, 0, 1}) {
    clickAt(wx(15), wy(70));
    frame(*gui);
    EXPECT_EQ(flag->_checked, expected);
    EXPECT_EQ(gui->_clicked, "flag");
  }
}

TEST_F(ThemedWidgets, ASliderFollowsThePointerWhileHeldEvenOffItself) {
  auto* volume = gui->getItemAs<TSuwak>("volume");
  EXPECT_FLOAT_EQ(volume->_value, 0.25f);
  const float y = wy(100 + volume->dim.h / 2);
  clickAt(wx(10 + 150), y);
  frame(*gui);
  EXPECT_FLOAT_EQ(volume->_value, 0.75f);
  EXPECT_EQ(gui->_clicked, "volume");
  pointAt(wx(50), y);
  Input::injectMouseButton(1, true);
  frame(*gui);
  pointAt(wx(10 + 100), y + 80);  // dragged below the slider
  frame(*gui);
  EXPECT_FLOAT_EQ(volume->_value, 0.5f);
  EXPECT_EQ(gui->_clicked, "volume");
  pointAt(wx(400), y + 80);
  frame(*gui);
  EXPECT_FLOAT_EQ(volume->_value, 1) << "kept within its ends";
  Input::injectMouseButton(1, false);
  frame(*gui);
  pointAt(wx(0), y + 80);
  frame(*gui);
  EXPECT_FLOAT_EQ(volume->_value, 1) << "let go: the knob stays";
}

TEST_F(ThemedWidgets, ATextListReportsTheLineClickedAndScrollsWithTheArrowKeys) {
  auto* cargo = gui->getItemAs<TTextList>("cargo");
  const int rows = cargo->visibleRows();
  ASSERT_LT(rows, 7) << "the fixture list is longer than it is tall";
  const float rowY = cargo->dim.y + 8 + cargo->rowHeight() * 1.5f;
  clickAt(650, rowY);
  frame(*gui);
  EXPECT_EQ(gui->_clicked, "Biscuits");
  EXPECT_EQ(cargo->_selected, 1);
  for (int i = 0; i < 10; ++i) {
    press(keys::kDown);
    frame(*gui);
  }
  EXPECT_EQ(cargo->_selected, 6);
  EXPECT_EQ(gui->_clicked, "") << "at the end a key moves nothing";
  EXPECT_EQ(cargo->_first, 7 - rows) << "the last line scrolled into view";
  press(keys::kUp);
  frame(*gui);
  EXPECT_EQ(gui->_clicked, "Rope");
  EXPECT_EQ(gui->_over, cargo->_lines[static_cast<size_t>(cargo->_first + 1)])
      << "the line under the pointer moved with the scroll";
}

TEST_F(ThemedWidgets, ABarOpensItsMenusAndReportsTheirCommands) {
  auto* bar = gui->getItemAs<TBelka>("top");
  const TBarTitle& game = *bar->_titles[0];
  const TBarTitle& help = *bar->_titles[1];
  const float titleY = bar->dim.h / 2;
  clickAt(game.x + 10, titleY);
  frame(*gui);
  EXPECT_EQ(bar->_open, 0);
  EXPECT_EQ(gui->_clicked, "") << "opening a menu is no command";
  const TMenu& menu = game._menu;
  pointAt(menu.dim.x + 20, menu.dim.y + 8 + menu.rowH * 1.5f);
  frame(*gui);
  EXPECT_EQ(gui->_over, "save");
  clickAt(menu.dim.x + 20, menu.dim.y + 8 + menu.rowH * 0.5f);
  frame(*gui);
  EXPECT_EQ(gui->_clicked, "QUIT");
  EXPECT_EQ(bar->_open, -1);
  clickAt(game.x + 10, titleY);
  frame(*gui);
  clickAt(500, 600);
  frame(*gui);
  EXPECT_EQ(bar->_open, -1) << "a click elsewhere closes the menu";
  clickAt(help.x + 10, titleY);
  frame(*gui);
  EXPECT_EQ(gui->_clicked, "HELP") << "a title without entries is a command itself";
}

TEST(FrameAnimation, LoopsOrStaysOnItsLastFrameAndShowsNothingForFrameZero) {
  TRGMAnimation a;
  gameClock().useSteppedTime(0);
  a.interpretujSchemat("[ NORMAL 100 LOOP ] 1 2 0 [ ONCE 50 ] 3 4");
  EXPECT_EQ(a.allFrames, 4);
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(a.currentFrame());
    gameClock().advance(101);
    a.updateMe(0, 0);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
  a.playAnim("once");
  for (int i = 0; i < 5; ++i) {
    gameClock().advance(51);
    a.updateMe(0, 0);
  }
  EXPECT_EQ(a.currentFrame(), 4);
  EXPECT_EQ(a._wykonano, 1);
  gameClock().useRealTime();
}

}  // namespace
