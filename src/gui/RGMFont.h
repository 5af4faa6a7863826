#pragma once
// A font declared by a GUI document ("FONT" with "URL" and "SIZE"); widgets
// name it by its declaration name. Every font is the game font in the end.
#include <memory>
#include <string>
#include <string_view>

#include "gui/SmallObject.h"
#include "platform/ImageFont.h"

class TGui;

class TRGMFont {
 public:
  // Builds the font and registers it with the document (with the run's own
  // list when there is no document). Nothing without a "URL".
  static TRGMFont* createFromList(const std::string& name, const TSimpleEntries& properties, TGui* gui);
  // The first font of that name (any letter case) declared in the document
  // (or in the run's own list); none when absent.
  static TRGMFont* getByID(std::string_view name, const TGui* gui);

  ImageFontPtr _font;
  std::string _id;
};
