// The thirteen sword (wild) cards, 2 to Ace: a cutlass over the rank on a
// steel-blue field. Frame n shows rank order n + 2, so the Ace is last.
#include <cmath>

#include "CardArt.h"
#include "Generator.h"
#include "Materials.h"

using namespace cardart;

namespace {

const char* const kSwordRanks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

void swordCard(Canvas& c, double ox, double oy, const std::string& rank) {
  cairo_t* cr = c.cr();
  bodyPath(c, ox, oy);
  const CardSize card = cardSize();
  cairo_pattern_t* field = cairo_pattern_create_linear(ox, oy, ox + card.w * 0.6, oy + card.h);
  const Rgb hi = kSteel.lighter(0.28), lo = kSteel.darker(0.3);
  cairo_pattern_add_color_stop_rgb(field, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(field, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, field);
  cairo_fill(cr);
  cairo_pattern_destroy(field);
  // Faint diagonal sheen, like polished steel.
  clipToBody(c, ox, oy);
  for (int i = -6; i < 14; ++i) {
    cairo_move_to(cr, ox + i * 12, oy);
    cairo_line_to(cr, ox + i * 12 + card.h * 0.6, oy + card.h);
  }
  c.setColor(palette::kWhite, 0.06);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
  bodyPath(c, ox, oy, 3);
  strokeGoldEdge(c, 2.0);
  cairo_new_path(cr);

  cutlass(c, ox + 49, oy + 48, 78, -0.62);

  // The rank, large, in white with a dark outline.
  const double squeeze = rank.size() > 1 ? 0.78 : 1.0;
  rankPath(c, rank, ox + 44, oy + 96, 36, squeeze);
  c.setColor(palette::kDeepSea);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  c.setColor(palette::kWhite);
  cairo_fill(cr);
  cornerIndex(c, ox, oy, rank, 0, palette::kGoldLight);
}

GeneratorRegistration swords("cards-swords", [](Output& out) {
  Canvas sheet = cardCanvas(out, "gfx/cards/swords.png");
  for (int n = 0; n < 13; ++n) swordCard(sheet, sheetX(sheet, n), sheetY(sheet, n), kSwordRanks[n]);
  out.png("gfx/cards/swords.png", sheet);
});

}  // namespace
