#include "resources/Background.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "resources/RCMFile.h"

TBackgroundList& backgroundList() { return runObject<TBackgroundList>("background list"); }

void loadBackgrounds() {
  auto& list = backgroundList().list;
  list.clear();
  auto file = loadDataFile("data/backgrounds.dat");
  const int n = file->getInt("backgrounds::i");
  for (int k = 1; k <= n; ++k) {
    auto bg = std::make_unique<TBackground>();
    bg->id = file->getInt("backGrounds::bg" + std::to_string(k) + "::id");
    bg->url = basePath + file->getString("backGrounds::bg" + std::to_string(k) + "::url");
    list.push_back(std::move(bg));
  }
}

TBackground* getBackground(int id) {
  const TBackgroundList* catalogue = RunSlot<TBackgroundList>::get();
  if (!catalogue) return nullptr;
  for (const auto& bg : catalogue->list)
    if (bg->id == id) return bg.get();
  return nullptr;
}

void TBackground::_loadBackGFX(const TRCMFile& file) {
  const std::string picture = basePath + file.getString("background::backGFX");
  img = Image::load(picture);
  if (!img && !reported_) {
    reported_ = true;
    dialogs::messageBox("Quillmere", "Backgroud file '" + picture + "' not found!", false);
  }
}

void TBackground::loadMe() { _loadBackGFX(*loadDataFile(url)); }

void TBackground::check() {
  if (!img) loadMe();
}

void TBackground::_drawBackGFX() {
  Graphics& g = graphics();
  if (img) {
    g.drawImage(*img, 0, 0);
  } else {
    g.setColor(0, 0, 0);
    g.drawRect(0, 0, kScreenWidth, kScreenHeight);
    g.setColor(255, 255, 255);
  }
}

void TBackground::draw() {
  graphics().resetState();
  _drawBackGFX();
}
