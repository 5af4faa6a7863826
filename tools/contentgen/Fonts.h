#pragma once
// The fonts the pictures are lettered in. Each is looked up through
// fontconfig and used only when fontconfig found that very family and style:
// a substitute would quietly letter every card in a stranger's face.
#include <cairo.h>

#include <stdexcept>

// What was asked for could not be found; the message names the font asked
// for and what fontconfig offered in its place.
class FontMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Sets the font of `cr`, like cairo_select_font_face, or throws FontMissing.
void selectFont(cairo_t* cr, const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight);

// Lets go of every font selected so far (before fontconfig's caches go).
void releaseFonts();
