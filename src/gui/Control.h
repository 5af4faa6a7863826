#pragma once
// A themed control ("CONTROL"), usually inside a window: a push button
// stretched to its size (TYP = "PUSH", the default) or a check box with its
// caption (TYP = "CHECK", which flips `_checked` on every click). Clicks are
// reported by the control's name.
#include <memory>
#include <string>

#include "gui/GuiObject.h"
#include "gui/SmallObject.h"
#include "gui/Theme.h"
#include "platform/ImageFont.h"

class TGui;

class TControl : public TGuiObject, public TThemed {
 public:
  enum Type { kPush = 0, kCheck = 1 };

  TControl() { _class = kControl; }

  static std::unique_ptr<TControl> createFromList(const std::string& name, const TSimpleEntries& properties,
                                                  TGui* gui = nullptr);
  void updateMe(float ox, float oy) override;
  void draw(float ox, float oy) override;
  // The frame of the push button: 0 normal, 1 over, 2 pressed, 3 inactive.
  int stateFrame() const;

  int _typ = kPush;
  int _checked = 0;
  std::string _txt;
  ImageFontPtr _font;
  bool _ownColour = false;  // the declaration gave "RGB"
};
