#pragma once
// One title on a bar: a caption that opens its drop-down menu, or, without
// menu entries, reports its own command when clicked.
#include <memory>
#include <string>

#include "gui/Menu.h"
#include "platform/ImageFont.h"

class TBarTitle {
 public:
  // The name reported for the title itself: its command, else its name.
  const std::string& reportName() const { return _command.empty() ? _name : _command; }
  bool hasMenu() const { return !_menu.empty(); }

  std::string _name;
  std::string _txt;
  std::string _command;
  ImageFontPtr _font;
  float x = 0, w = 0;  // relative to the bar
  TMenu _menu;
};
