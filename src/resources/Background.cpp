#include "resources/Background.h"

#include "app/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "resources/RCMFile.h"

std::vector<std::unique_ptr<TBackground>> backgroundList;

void loadBackgrounds() {
  backgroundList.clear();
  auto file = loadDataFile("data/backgrounds.dat");
  const int n = file->getInt("backgrounds::i");
  for (int k = 1; k <= n; ++k) {
    auto bg = std::make_unique<TBackground>();
    bg->id = file->getInt("backGrounds::bg" + std::to_string(k) + "::id");
    bg->url = basePath + file->getString("backGrounds::bg" + std::to_string(k) + "::url");
    backgroundList.push_back(std::move(bg));
  }
}

TBackground* getBackground(int id) {
  for (const auto& bg : backgroundList)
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
