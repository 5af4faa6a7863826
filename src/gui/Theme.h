#pragma once
// A window theme: the pictures and colours that windows, their controls,
// sliders, text lists, bars and menus are drawn with, read from a theme file
// (a grouped data file). The default theme "temat1" comes from
// "gfx/gui/window/temat1.txt" and serves every widget whose document names no
// theme of its own.
//
// Theme file, one group "theme":
//   window    = picture, left, top, right, bottom   frame cut in nine; the top
//                                                  band holds the title
//   panel     = picture, left, top, right, bottom   text lists and drop-down menus
//   bar       = picture, left, right                a bar's board, cut in three
//   control   = picture, cap                        four frames one above the other
//                                                  (normal, over, pressed, inactive),
//                                                  cut in three across
//   check     = picture                             two frames side by side (off, on)
//   track     = picture, cap                        two frames one above the other
//                                                  (empty, filled), cut in three
//   knob      = picture                             the slider's knob
//   text      = r, g, b                             body text on panels
//   title     = r, g, b                             window titles and bar titles
//   highlight = r, g, b, alpha                      the row or entry under the pointer
//   font      = size                                text of controls, lists and menus
//   titleFont = size                                window titles
#include <memory>
#include <string>
#include <string_view>

#include "gui/Dim.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class ContentCheck;
class TGui;

// A picture cut into a stretchable middle and fixed borders.
struct TSlices {
  ImagePtr image;
  int left = 0, top = 0, right = 0, bottom = 0;
  // Draws frame `frame` stretched to w x h in the current colour and alpha.
  void draw(float x, float y, float w, float h, int frame = 0) const;
  int height() const { return image ? image->height() : 0; }
};

class TTheme {
 public:
  // Reads a theme file; none when the file cannot be read. Missing pictures
  // are reported (through the document when there is one) and drawn as nothing.
  static std::shared_ptr<TTheme> load(const std::string& path, const std::string& name, TGui* gui = nullptr);
  // Reads a theme file as load does: every complaint is a problem of the file.
  static void checkFile(ContentCheck& check, const std::string& path, const std::string& from,
                        const std::string& key);

  std::string _name;
  std::string _path;
  TSlices window, panel, bar, control, track;
  ImagePtr check, knob;
  TRGB textColour = {42, 42, 42};
  TRGB titleColour = {255, 216, 107};
  TRGB highlightColour = {242, 182, 50};
  float highlightAlpha = 0.35f;
  ImageFontPtr font, titleFont;
};

// A widget drawn with a theme: the one it names, else its window's, else the
// run's default theme.
class TThemed {
 public:
  virtual ~TThemed() = default;
  std::shared_ptr<TTheme> _theme;
  bool _themeNamed = false;  // the declaration named its theme
};

// The theme `name` names for a widget of `gui` (the default theme when the
// document declares none of that name); none when there is no theme at all.
std::shared_ptr<TTheme> resolveTheme(const TGui* gui, std::string_view name);
