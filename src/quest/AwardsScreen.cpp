/*
 * Shows the award catalogue as a board that fades in over the screen it was opened from. mainloop
 * calls prepare, which runs setup if it has not run yet, makes any missing badges and resets the
 * fade. It then runs frames until alpha and dAlpha are both 0. update advances the frame, the
 * effects behind and the fade, and clears those effects once the board is fully in. draw paints
 * the screen behind only while the board is translucent, then the board, every title and
 * description, and the badges.
 */
#include "quest/AwardsScreen.h"

#include <cstdint>
#include <utility>

#include "core/Globals.h"
#include "effects/Particle.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/AwardList.h"
#include "quest/ModalBehind.h"
#include "quest/Profile.h"
#include "quest/ProfileManager.h"
#include "quest/QuestTable.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"

namespace {
const char* const kFont = "gfx/fonts/font.ttf";
constexpr int kPerColumn = 7;
// Award k goes to column (k / 7) % 2 and row k % 7. For example, k = 9 lands in column 1 (x 704)
// and row 2, at y 175 + 2 × 66 = 307.
constexpr float kColumnX[2] = {320, 704}, kFirstRowY = 175, kRowH = 66;
// Badges sit outside the texts, on the outer side of each column, level with
// the middle of the title and description.
constexpr float kBadgeX[2] = {100, 924}, kBadgeDY = 5;

void centred(const ImageFontPtr& font, const std::string& text, float cx, float y) {
  if (font) graphics().drawText(*font, text, cx - font->textWidth(text) / 2.0f, y);
}

// The picture in grey, as a badge still to earn shows.
ImagePtr greyed(const ImagePtr& picture) {
  if (!picture) return nullptr;
  const Pixels& backing = picture->pixels();
  if (backing.empty()) return nullptr;
  // Only the first frame's rectangle is greyed, copied into new pixels that start at 0,0.
  const Image::Rect& r = picture->frameRect(0);
  Pixels grey(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      const uint8_t* from = backing.at(r.x + x, r.y + y);
      uint8_t* to = grey.at(x, y);
      // The weights add up to 256 (54 + 183 + 19), so shifting right by 8 gives a weighted average
      // between 0 and 255. The alpha byte is copied unchanged, so the outline stays the same.
      const auto v = static_cast<uint8_t>((from[0] * 54 + from[1] * 183 + from[2] * 19) >> 8);
      to[0] = to[1] = to[2] = v;
      to[3] = from[3];
    }
  ImagePtr image = Image::fromPixels(std::move(grey));
  if (image) image->midHandle();
  return image;
}
}  // namespace

void TAwardsScreen::badgeCentre(size_t k, float& x, float& y) {
  x = kBadgeX[(k / kPerColumn) % 2];
  // For k = 0 the badge centre is y = 175 + 0 + 5 = 180, a little below the title row.
  y = kFirstRowY + static_cast<float>(k % kPerColumn) * kRowH + kBadgeDY;
}

void TAwardsScreen::_loadBadges() {
  const TAwardList* list = RunSlot<TAwardList>::get();
  if (!list) return;
  for (const TAward& award : list->awards) {
    // Ids that already have a badge are skipped, so a repeated prepare does not reload them. An
    // award without a picture gets no entry, and draw shows no badge for it.
    if (badges.count(award.id) || award.picture.empty()) continue;
    Badge badge;
    badge.earned = Image::load(basePath + award.picture);
    if (badge.earned) badge.earned->midHandle();
    // This is null when loading failed or the picture has no pixels; that badge's grey form is
    // then not drawn.
    badge.notEarned = greyed(badge.earned);
    badges[award.id] = badge;
  }
}

void TAwardsScreen::checkContent(ContentCheck& check) {
  check.needPicture(kBack, "awards screen", "back");
  check.needText(TAwardList::kTexts, "awards screen", "title and button", TAwardList::kBackLine);
  checkGuiDocument(check, kDocument, "awards screen", "document");
}

int TAwardsScreen::setup() {
  img = Image::load(basePath + kBack);
  if (img) img->midHandle();
  font = getFont(kFont, 32);
  font2 = getFont(kFont, 20);
  font3 = getFont(kFont, 42);
  txtTitle = txtLine(loadTxtFile(TAwardList::kTexts), TAwardList::kTitleLine);
  Gui = loadGui(kDocument);
  return 0;
}

void TAwardsScreen::prepare(TEkran* screen) {
  // A null Gui means setup has not run yet.
  if (!Gui) setup();
  _loadBadges();
  ekran = screen;
  alpha = 0;
  dAlpha = 1;
  aSpeed = 0.05f;
  fade = dFade = 0;
  _exit = 0;
  fadedIn_ = false;
  // Flushing here keeps the click or key that opened the board from also closing it.
  input().flush();
  mouse().clear();
}

void TAwardsScreen::_clearEffectsBehind() {
  clearParticles();
  if (TQuestTable* table = questTable()) table->clearSalvos();
}

void TAwardsScreen::mainloop(TEkran* screen) {
  prepare(screen);
  while (!(alpha == 0 && dAlpha == 0)) {
    runFrame();
    // The alpha >= 1 condition ignores "go" and Escape during the fade-in. Setting dAlpha to 0
    // ends the showing, and the loop then waits for alpha to reach 0.
    if (dAlpha > 0 && alpha >= 1 && (Gui->clickedItem("go") || input().keyHit(keys::kEscape) > 0)) dAlpha = 0;
  }
  _clearEffectsBehind();
  input().flush();
  mouse().clear();
}

int TAwardsScreen::update() {
  frameUpdate();
  updateEffectsBehind();
  _updateAlpha();
  // fadedIn_ makes this clearing happen once per showing; prepare resets it.
  if (alpha >= 1 && !fadedIn_) {
    fadedIn_ = true;
    _clearEffectsBehind();
  }
  _updateGui();
  return 0;
}

int TAwardsScreen::draw() {
  // At full alpha the board covers the screen behind, so drawing that screen is skipped.
  if (ekran && alpha < 1) ekran->draw();
  Graphics& g = graphics();
  g.resetState();
  g.setAlpha(alpha);
  g.drawImage(img, 512, 384);
  g.setColor(107, 66, 38);
  centred(font3, txtTitle, 512, 88);
  const TProfile* p = currentProfile();
  const TAwardList* list = RunSlot<TAwardList>::get();
  for (size_t k = 0; list && k < list->awards.size(); ++k) {
    const TAward& award = list->awards[k];
    const float x = kColumnX[(k / kPerColumn) % 2], y = kFirstRowY + static_cast<float>(k % kPerColumn) * kRowH;
    const bool earned = p && p->haveAward(award.id);
    g.setColor(0, 0, 0);
    // Every award gets the offset shadow at 30% alpha. Only an earned award gets its dark red
    // title on top, so an unearned one shows just the shadow.
    g.setAlpha(alpha * 0.3f);
    centred(font, award.title, x + 2, y - 26 + 2);
    if (earned) {
      g.setColor(150, 5, 5);
      g.setAlpha(alpha);
      centred(font, award.title, x, y - 26);
    }
    g.setColor(0, 0, 0);
    g.setAlpha(alpha);
    centred(font2, award.descr, x, y + 12);
    if (auto it = badges.find(award.id); it != badges.end()) {
      const ImagePtr& picture = earned ? it->second.earned : it->second.notEarned;
      float bx = 0, by = 0;
      badgeCentre(k, bx, by);
      g.setColor(255, 255, 255);
      // An unearned badge is both greyed and drawn at 45% of the board's alpha.
      g.setAlpha(earned ? alpha : alpha * 0.45f);
      if (picture) g.drawImageRect(*picture, bx, by, kBadgeSize, kBadgeSize);
    }
  }
  g.resetState();
  _drawGui();
  return 0;
}
