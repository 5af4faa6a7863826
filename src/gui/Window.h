#pragma once
// A window declared by a GUI document ("WINDOW"): a themed frame with an
// optional title. Any widget whose declaration says WINDOW = name lives inside
// it: its position counts from the window's inner top-left corner, it moves,
// hides and fades with the window, and its clicks are reported by its own
// name. A click on the window's body is reported by the window's name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/GuiObject.h"
#include "gui/SmallObject.h"
#include "gui/Theme.h"
#include "platform/ImageFont.h"

class TGui;

class TWindow : public TGuiSelector, public TThemed {
 public:
  TWindow() { _class = kWindow; }

  static std::unique_ptr<TWindow> createFromList(const std::string& name, const TSimpleEntries& properties,
                                                 TGui* gui = nullptr);
  void addChild(std::unique_ptr<TGuiObject> child);
  // A widget inside the window by name (any letter case); none when absent.
  TGuiObject* getChild(std::string_view name) const;
  void updateMe(float ox, float oy) override;
  void draw(float ox, float oy) override;
  // Where the window's content starts, relative to its top-left corner.
  float contentX() const;
  float contentY() const;

  std::string _title;
  ImageFontPtr _font;
  std::vector<std::unique_ptr<TGuiObject>> _children;
};
