// The shared button pictures of every screen, in gfx/gui/buttons/. Later
// screens reuse these, so they form one small set with one look: plates of
// wood or parchment with a gold edge, gold lettering drawn by the game on top.
//
// Frame layouts (each frame is a cell with 6 pixels of room for the shadow
// and the glow around the plate; all strips run left to right; cell sizes are
// the picture manifest's, content/gfx/pictures.manifest):
//   plank.png, parchment.png      one cell with a plate. For the picture-and-
//                                 caption button types and SIMPLE_BUTTON.
//   plank-4.png, parchment-4.png  four cells: normal, over (brighter), pressed
//                                 (darker, one pixel lower), inactive (grey).
//                                 For FSTEP_BUTTON and FSTEP_BLEND_BUTTON.
//   plank-2.png                   two cells: normal, lit (brighter, gold glow
//                                 around it). For BLEND_BUTTON with DIR = "H".
//   round.png                     one square cell: a round wooden button with
//                                 a compass star.
//   round-4.png, round-2.png      the round button in the four-state and the
//                                 two-frame (normal, lit) layouts.
//   round-anim.png                cells for ANIM_BUTTON: the first at rest, then
//                                 the star turning (with the first a quarter
//                                 turn, its symmetry), the last pressed.
//   glow.png                      a soft gold glow to lay behind a plate.
//   emblem-anchor.png             one plate-sized cell, transparent but for an
//                                 anchor at the plate's left end: the second
//                                 picture ("ADDGFX") of TEXT_SPEC_BUTTON7 over plank.png.
//   sparkle.png                   cells of a twinkling gold star, for "ANIM" widgets.
#include <cmath>

#include "Canvas.h"
#include "Generator.h"
#include "Materials.h"

namespace {

// Room around a plate for its shadow and glow.
constexpr int kMargin = 6;

const PlateState kFourStates[] = {PlateState::Normal, PlateState::Over, PlateState::Pressed, PlateState::Inactive};

// Cells are the picture's frames, as the manifest sizes them.
void plateCell(Canvas& c, const ManifestPicture& p, int cell, PlateKind kind, PlateState state, bool glow) {
  const double x = cell * p.frameWidth + kMargin, y = kMargin;
  const double w = p.frameWidth - 2 * kMargin, h = p.frameHeight - 2 * kMargin;
  if (glow) ellipseGlow(c, x + w / 2, y + h / 2, w / 2 + kMargin, h / 2 + kMargin, palette::kGoldLight, 1.0);
  drawPlate(c, x, y, w, h, kind, state, kind == PlateKind::Wood ? 41 : 42);
  // A lit plate also shines from within.
  if (glow) ellipseGlow(c, x + w / 2, y + h / 2, w * 0.42, h * 0.5, palette::kGoldLight, 0.3);
}

void roundCell(Canvas& c, const ManifestPicture& p, int cell, PlateState state, double starAngle, bool glow) {
  const double cx = (cell + 0.5) * p.frameWidth, cy = p.frameHeight / 2.0, r = p.frameHeight / 2.0 - 7;
  if (glow) ellipseGlow(c, cx, cy, r + 7, r + 7, palette::kGoldLight, 0.8);
  drawRoundPlate(c, cx, cy, r, state, 43);
  drawCompassStar(c, cx, cy + (state == PlateState::Pressed ? 1 : 0), r * 0.7, starAngle);
  if (state == PlateState::Over) ellipseGlow(c, cx, cy, r * 0.5, r * 0.5, palette::kGoldLight, 0.35);
  if (state == PlateState::Inactive) desaturate(c, cell * p.frameWidth, 0, p.frameWidth, p.frameHeight, 0.85);
}

void plates(Output& out, PlateKind kind, const std::string& name) {
  const std::string singlePath = "gfx/gui/buttons/" + name + ".png", fourPath = "gfx/gui/buttons/" + name + "-4.png";
  Canvas single = out.canvas(singlePath);
  plateCell(single, out.picture(singlePath), 0, kind, PlateState::Normal, false);
  out.png(singlePath, single);
  Canvas four = out.canvas(fourPath);
  for (int i = 0; i < 4; ++i) plateCell(four, out.picture(fourPath), i, kind, kFourStates[i], false);
  out.png(fourPath, four);
}

void blendPlank(Output& out) {
  const std::string path = "gfx/gui/buttons/plank-2.png";
  Canvas c = out.canvas(path);
  plateCell(c, out.picture(path), 0, PlateKind::Wood, PlateState::Normal, false);
  plateCell(c, out.picture(path), 1, PlateKind::Wood, PlateState::Over, true);
  out.png(path, c);
}

void rounds(Output& out) {
  const std::string singlePath = "gfx/gui/buttons/round.png", fourPath = "gfx/gui/buttons/round-4.png";
  const std::string twoPath = "gfx/gui/buttons/round-2.png", animPath = "gfx/gui/buttons/round-anim.png";
  Canvas single = out.canvas(singlePath);
  roundCell(single, out.picture(singlePath), 0, PlateState::Normal, 0, false);
  out.png(singlePath, single);
  Canvas four = out.canvas(fourPath);
  for (int i = 0; i < 4; ++i) roundCell(four, out.picture(fourPath), i, kFourStates[i], 0, false);
  out.png(fourPath, four);
  Canvas two = out.canvas(twoPath);
  roundCell(two, out.picture(twoPath), 0, PlateState::Normal, 0, false);
  roundCell(two, out.picture(twoPath), 1, PlateState::Over, 0, true);
  out.png(twoPath, two);
  // The star turns a quarter (its symmetry) over the frames before the last,
  // which shows the button pressed.
  const ManifestPicture& strip = out.picture(animPath);
  Canvas anim = out.canvas(animPath);
  const int turning = strip.frames - 1;
  for (int i = 0; i < turning; ++i)
    roundCell(anim, strip, i, i == 0 ? PlateState::Normal : PlateState::Over, i * kPi / 2 / turning, false);
  roundCell(anim, strip, turning, PlateState::Pressed, 0, false);
  out.png(animPath, anim);
}

void glow(Output& out) {
  const std::string path = "gfx/gui/buttons/glow.png";
  Canvas c = out.canvas(path);
  ellipseGlow(c, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0, c.height() / 2.0, palette::kGoldLight, 0.9);
  out.png(path, c);
}

// An anchor in gold, its ring at the top, centred on (cx, cy).
void anchor(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto path = [&] {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.78, s * 0.16, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.62);
    cairo_line_to(cr, cx, cy + s * 0.8);
    cairo_move_to(cr, cx - s * 0.38, cy - s * 0.35);
    cairo_line_to(cr, cx + s * 0.38, cy - s * 0.35);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy + s * 0.15, s * 0.62, kPi * 0.95, kPi * 0.05);
  };
  path();
  c.setColor(palette::kWoodDark.darker(0.3));
  cairo_set_line_width(cr, s * 0.24);
  cairo_stroke(cr);
  path();
  c.setColor(palette::kGoldLight);
  cairo_set_line_width(cr, s * 0.13);
  cairo_stroke(cr);
}

void emblem(Output& out) {
  const std::string path = "gfx/gui/buttons/emblem-anchor.png";
  Canvas c = out.canvas(path);
  anchor(c, kMargin + 24, c.height() / 2.0 + 1, 15);
  out.png(path, c);
}

void sparkle(Output& out) {
  const std::string path = "gfx/gui/buttons/sparkle.png";
  const ManifestPicture& strip = out.picture(path);
  Canvas c = out.canvas(path);
  for (int i = 0; i < strip.frames; ++i) {
    const double t = std::sin(kPi * i / (strip.frames - 1));  // 0 .. 1 .. 0
    const double cx = (i + 0.5) * strip.frameWidth, cy = strip.frameHeight / 2.0;
    ellipseGlow(c, cx, cy, 8 + 14 * t, 8 + 14 * t, palette::kGoldLight, 0.35 + 0.4 * t);
    drawCompassStar(c, cx, cy, 8 + 14 * t, i * kPi / 12);
  }
  out.png(path, c);
}

GeneratorRegistration buttons("gui-buttons", [](Output& out) {
  plates(out, PlateKind::Wood, "plank");
  plates(out, PlateKind::Parchment, "parchment");
  blendPlank(out);
  rounds(out);
  glow(out);
  emblem(out);
  sparkle(out);
});

}  // namespace
