/*
 * Turns requests for a family, slant and weight into cairo font faces through fontconfig, keeping
 * each face in a process-wide cache keyed by the request. selectFont maps cairo's slant and weight
 * onto a Request and reuses a cached face; otherwise findFont asks fontconfig for its best match.
 * A match that isWhatWasAsked rejects becomes a FontMissing exception instead of a face. Cached
 * faces live until releaseFonts destroys them all.
 */
#include "Fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <map>
#include <string>

namespace {

struct Request {
  std::string family;
  bool italic;
  bool bold;
  // The defaulted three-way comparison orders requests by family, then italic, then bold, which
  // std::map needs for its key.
  auto operator<=>(const Request&) const = default;
};

std::string describe(const Request& r) {
  return r.family + (r.bold ? " Bold" : "") + (r.italic ? " Italic" : "");
}

std::string describeMatch(FcPattern* match) {
  FcChar8 *family = nullptr, *style = nullptr, *file = nullptr;
  FcPatternGetString(match, FC_FAMILY, 0, &family);
  FcPatternGetString(match, FC_STYLE, 0, &style);
  FcPatternGetString(match, FC_FILE, 0, &file);
  auto text = [](const FcChar8* s) { return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?"); };
  return text(family) + " " + text(style) + " (" + text(file) + ")";
}

bool hasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  // A match may carry several family names; any one of them matching, ignoring case, counts.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
  return false;
}

int integer(FcPattern* match, const char* property, int fallback) {
  int value = fallback;
  FcPatternGetInteger(match, property, 0, &value);
  return value;
}

// Fontconfig answers every request with some font; this says whether the
// answer is the one asked for: the family, upright or slanted (a family's
// oblique stands for its italic), regular or bold, and not a narrower cut.
bool isWhatWasAsked(FcPattern* match, const Request& r) {
  // When the match lacks a property, the plain value (roman, regular, normal width) is assumed.
  const int slant = integer(match, FC_SLANT, FC_SLANT_ROMAN);
  const int weight = integer(match, FC_WEIGHT, FC_WEIGHT_REGULAR);
  const int width = integer(match, FC_WIDTH, FC_WIDTH_NORMAL);
  const bool slanted = slant == FC_SLANT_ITALIC || slant == FC_SLANT_OBLIQUE;
  const bool bold = weight >= FC_WEIGHT_DEMIBOLD;
  // Bold accepts demibold and heavier. Regular accepts only book through medium, so a light face
  // fails a regular request just as a semibold one does.
  const bool regular = weight >= FC_WEIGHT_BOOK && weight <= FC_WEIGHT_MEDIUM;
  return hasFamily(match, r.family) && slanted == r.italic && (r.bold ? bold : regular) && width == FC_WIDTH_NORMAL;
}

cairo_font_face_t* findFont(const Request& r) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(r.family.c_str()));
  FcPatternAddInteger(pattern, FC_SLANT, r.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WEIGHT, r.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // Configuration and default substitutions must fill in the pattern before FcFontMatch can rank
  // fonts against it.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) throw FontMissing("the font " + describe(r) + " is not installed, and fontconfig knows no other font");
  if (!isWhatWasAsked(match, r)) {
    const std::string offered = describeMatch(match);
    FcPatternDestroy(match);
    throw FontMissing("the font " + describe(r) + " is not installed (fontconfig offers " + offered +
                      " in its place); scripts/install-deps installs every font the pictures use");
  }
  // The face is made from the matched file itself, so what is drawn is what was checked.
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  return face;
}

std::map<Request, cairo_font_face_t*>& fonts() {
  static std::map<Request, cairo_font_face_t*> cache;
  return cache;
}

}  // namespace

void selectFont(cairo_t* cr, const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight) {
  // Italic and oblique slants both ask for italic; only exactly CAIRO_FONT_WEIGHT_BOLD asks for
  // bold.
  const Request r{family, slant != CAIRO_FONT_SLANT_NORMAL, weight == CAIRO_FONT_WEIGHT_BOLD};
  auto found = fonts().find(r);
  // If findFont throws, nothing is stored, so a later call for the same font looks it up again.
  if (found == fonts().end()) found = fonts().emplace(r, findFont(r)).first;
  cairo_set_font_face(cr, found->second);
}

void releaseFonts() {
  for (auto& [request, face] : fonts()) cairo_font_face_destroy(face);
  // The map is emptied after destroying the faces, so no freed face is handed out afterwards.
  fonts().clear();
}
