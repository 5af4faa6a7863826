#pragma once
// A themed menu bar ("BAR"): a wooden board with titles; a title opens its
// drop-down menu, whose entries report their commands. Pointing at another
// title while a menu is open opens that one; a click anywhere else closes it.
//
// Declared with nested blocks:
//   BAR menuBar
//   {
//     POSITION = "0 0"   WIDTH = 1024   TEMAT = "temat1"   FONT = "menu"
//     MENU game
//     {
//       TITLE = "Game"
//       ITEM newGame { TITLE = "New game"  COMMAND = "NEW-GAME" }
//       ITEM quit    { TITLE = "Quit" }          (reports its name, "quit")
//     }
//     MENU help { TITLE = "Help"  COMMAND = "HELP" }   (no entries: a plain title)
//   }
#include <memory>
#include <string>
#include <vector>

#include "gui/BarTitle.h"
#include "gui/GuiObject.h"
#include "gui/SmallObject.h"
#include "gui/Theme.h"
#include "platform/ImageFont.h"

class TGui;

class TBelka : public TGuiSelector, public TThemed {
 public:
  TBelka() { _class = kBar; }

  static std::unique_ptr<TBelka> createFromList(const std::string& name, const TSimpleEntries& properties,
                                                const std::vector<std::unique_ptr<TSmallObject>>& nested,
                                                TGui* gui = nullptr);
  void updateMe(float ox, float oy) override;
  void draw(float ox, float oy) override;
  // Places the titles along the bar and the menus under them.
  void layout();
  // The title under a point relative to the bar, or -1.
  int titleAt(float localX, float localY) const;

  std::vector<std::unique_ptr<TBarTitle>> _titles;
  int _open = -1;  // the title whose menu is open
  int _hoverTitle = -1;
  int _hoverEntry = -1;
  ImageFontPtr _font;
};
