// The shared button pictures of every screen, in gfx/gui/buttons/. Later
// screens reuse these, so they form one small set with one look: plates of
// wood or parchment with a gold edge, gold lettering drawn by the game on top.
//
// Frame layouts (each frame is a cell with 6 pixels of room for the shadow
// and the glow around the plate; all strips run left to right unless said):
//   plank.png, parchment.png      one 144x56 cell: a 132x44 plate. For the
//                                 picture-and-caption button types and SIMPLE_BUTTON.
//   plank-4.png, parchment-4.png  four cells: normal, over (brighter), pressed
//                                 (darker, one pixel lower), inactive (grey).
//                                 For FSTEP_BUTTON and FSTEP_BLEND_BUTTON.
//   plank-2.png                   two cells: normal, lit (brighter, gold glow
//                                 around it). For BLEND_BUTTON with DIR = "H".
//   round.png                     one 64x64 cell: a round wooden button with a
//                                 compass star.
//   round-4.png, round-2.png      the round button in the four-state and the
//                                 two-frame (normal, lit) layouts.
//   round-anim.png                nine 64x64 cells for ANIM_BUTTON: 1 at rest,
//                                 2 to 8 the star turning (with 1 a full turn),
//                                 9 pressed.
//   glow.png                      a soft gold glow, 160x72, to lay behind a plate.
//   emblem-anchor.png             one 144x56 cell, transparent but for an anchor
//                                 at the plate's left end: the second picture
//                                 ("ADDGFX") of TEXT_SPEC_BUTTON7 over plank.png.
//   sparkle.png                   six 48x48 cells of a twinkling gold star, for
//                                 "ANIM" widgets.
#include <cmath>

#include "Canvas.h"
#include "Generator.h"
#include "Materials.h"

namespace {

constexpr int kCellW = 144, kCellH = 56, kMargin = 6;
constexpr int kRound = 64;

const PlateState kFourStates[] = {PlateState::Normal, PlateState::Over, PlateState::Pressed, PlateState::Inactive};

void plateCell(Canvas& c, int cell, PlateKind kind, PlateState state, bool glow) {
  const double x = cell * kCellW + kMargin, y = kMargin, w = kCellW - 2 * kMargin, h = kCellH - 2 * kMargin;
  if (glow) ellipseGlow(c, x + w / 2, y + h / 2, w / 2 + kMargin, h / 2 + kMargin, palette::kGoldLight, 1.0);
  drawPlate(c, x, y, w, h, kind, state, kind == PlateKind::Wood ? 41 : 42);
  // A lit plate also shines from within.
  if (glow) ellipseGlow(c, x + w / 2, y + h / 2, w * 0.42, h * 0.5, palette::kGoldLight, 0.3);
}

void roundCell(Canvas& c, int cell, PlateState state, double starAngle, bool glow) {
  const double cx = cell * kRound + kRound / 2.0, cy = kRound / 2.0, r = kRound / 2.0 - 7;
  if (glow) ellipseGlow(c, cx, cy, r + 7, r + 7, palette::kGoldLight, 0.8);
  drawRoundPlate(c, cx, cy, r, state, 43);
  drawCompassStar(c, cx, cy + (state == PlateState::Pressed ? 1 : 0), r * 0.7, starAngle);
  if (state == PlateState::Over) ellipseGlow(c, cx, cy, r * 0.5, r * 0.5, palette::kGoldLight, 0.35);
  if (state == PlateState::Inactive) desaturate(c, cell * kRound, 0, kRound, kRound, 0.85);
}

void plates(Output& out, PlateKind kind, const std::string& name) {
  Canvas single(kCellW, kCellH);
  plateCell(single, 0, kind, PlateState::Normal, false);
  out.png("gfx/gui/buttons/" + name + ".png", single);
  Canvas four(kCellW * 4, kCellH);
  for (int i = 0; i < 4; ++i) plateCell(four, i, kind, kFourStates[i], false);
  out.png("gfx/gui/buttons/" + name + "-4.png", four);
}

void blendPlank(Output& out) {
  Canvas c(kCellW * 2, kCellH);
  plateCell(c, 0, PlateKind::Wood, PlateState::Normal, false);
  plateCell(c, 1, PlateKind::Wood, PlateState::Over, true);
  out.png("gfx/gui/buttons/plank-2.png", c);
}

void rounds(Output& out) {
  Canvas single(kRound, kRound);
  roundCell(single, 0, PlateState::Normal, 0, false);
  out.png("gfx/gui/buttons/round.png", single);
  Canvas four(kRound * 4, kRound);
  for (int i = 0; i < 4; ++i) roundCell(four, i, kFourStates[i], 0, false);
  out.png("gfx/gui/buttons/round-4.png", four);
  Canvas two(kRound * 2, kRound);
  roundCell(two, 0, PlateState::Normal, 0, false);
  roundCell(two, 1, PlateState::Over, 0, true);
  out.png("gfx/gui/buttons/round-2.png", two);
  // The star turns a quarter (its symmetry) over frames 1 to 8.
  Canvas anim(kRound * 9, kRound);
  for (int i = 0; i < 8; ++i) roundCell(anim, i, i == 0 ? PlateState::Normal : PlateState::Over, i * kPi / 16, false);
  roundCell(anim, 8, PlateState::Pressed, 0, false);
  out.png("gfx/gui/buttons/round-anim.png", anim);
}

void glow(Output& out) {
  Canvas c(160, 72);
  ellipseGlow(c, 80, 36, 80, 36, palette::kGoldLight, 0.9);
  out.png("gfx/gui/buttons/glow.png", c);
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
  Canvas c(kCellW, kCellH);
  anchor(c, kMargin + 24, kCellH / 2.0 + 1, 15);
  out.png("gfx/gui/buttons/emblem-anchor.png", c);
}

void sparkle(Output& out) {
  constexpr int kSize = 48, kFrames = 6;
  Canvas c(kSize * kFrames, kSize);
  for (int i = 0; i < kFrames; ++i) {
    const double t = std::sin(kPi * i / (kFrames - 1));  // 0 .. 1 .. 0
    const double cx = i * kSize + kSize / 2.0, cy = kSize / 2.0;
    ellipseGlow(c, cx, cy, 8 + 14 * t, 8 + 14 * t, palette::kGoldLight, 0.35 + 0.4 * t);
    drawCompassStar(c, cx, cy, 8 + 14 * t, i * kPi / 12);
  }
  out.png("gfx/gui/buttons/sparkle.png", c);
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
