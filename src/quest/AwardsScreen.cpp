#include "quest/AwardsScreen.h"

#include "core/Globals.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/AwardList.h"
#include "quest/ModalBehind.h"
#include "quest/Profile.h"
#include "quest/ProfileManager.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"

namespace {
const char* const kFont = "gfx/fonts/font.ttf";
constexpr int kPerColumn = 7;
constexpr float kColumnX[2] = {320, 704}, kFirstRowY = 175, kRowH = 66;

void centred(const ImageFontPtr& font, const std::string& text, float cx, float y) {
  if (font) graphics().drawText(*font, text, cx - font->textWidth(text) / 2.0f, y);
}
}  // namespace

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
  if (!Gui) setup();
  ekran = screen;
  alpha = 0;
  dAlpha = 1;
  aSpeed = 0.05f;
  fade = dFade = 0;
  _exit = 0;
  input().flush();
  mouse().clear();
}

void TAwardsScreen::mainloop(TEkran* screen) {
  prepare(screen);
  while (!(alpha == 0 && dAlpha == 0)) {
    runFrame();
    if (dAlpha > 0 && alpha >= 1 && (Gui->clickedItem("go") || input().keyHit(keys::kEscape) > 0)) dAlpha = 0;
  }
  input().flush();
  mouse().clear();
}

int TAwardsScreen::update() {
  frameUpdate();
  updateEffectsBehind();
  _updateAlpha();
  _updateGui();
  return 0;
}

int TAwardsScreen::draw() {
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
  }
  g.resetState();
  _drawGui();
  return 0;
}
