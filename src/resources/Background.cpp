/*
 * Reads the background catalogue into the run's list and finds backgrounds by id. Each background
 * loads its picture from its description file on demand and draws it full-screen, or draws black
 * when the picture is absent. Loading and the content check share one reader of the catalogue
 * entries, so both see the same numbering.
 */
#include "resources/Background.h"

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"

TBackgroundList& backgroundList() { return runObject<TBackgroundList>("background list"); }

namespace {

const char* const kCatalogue = "data/backgrounds.dat";
const char* const kPictureKey = "background::backGFX";

// One background of the catalogue as the file holds it.
struct BackgroundEntry {
  std::string key;  // "backGrounds::bgN::"
  int id = 0;
  std::string url;
};

std::vector<BackgroundEntry> readBackgroundEntries(const TRCMFile& file) {
  std::vector<BackgroundEntry> entries;
  // Entries are numbered 1 to n, so a count of 0 or less gives no entries.
  const int n = file.getInt("backgrounds::i");
  for (int k = 1; k <= n; ++k) {
    // For k = 2 the keys read are "backGrounds::bg2::id" and "backGrounds::bg2::url".
    const std::string key = "backGrounds::bg" + std::to_string(k) + "::";
    entries.push_back({key, file.getInt(key + "id"), file.getString(key + "url")});
  }
  return entries;
}

}  // namespace

void loadBackgrounds() {
  auto& list = backgroundList().list;
  // The list is cleared first, so loading again does not add every entry twice.
  list.clear();
  auto file = loadDataFile(kCatalogue);
  for (const BackgroundEntry& entry : readBackgroundEntries(*file)) {
    auto bg = std::make_unique<TBackground>();
    bg->id = entry.id;
    // The stored url is prefixed with the game folder, while the check reads the url as written.
    bg->url = basePath + entry.url;
    list.push_back(std::move(bg));
  }
}

void checkBackgrounds(ContentCheck& check) {
  auto file = check.readData(kCatalogue, "backgrounds", "");
  if (!file) return;
  const auto entries = readBackgroundEntries(*file);
  if (entries.empty()) check.problem(kCatalogue, "names no background", "backgrounds");
  for (const BackgroundEntry& entry : entries) {
    // A description that cannot be read is already a problem from readData, so its picture is not
    // named.
    if (auto description = check.readData(entry.url, kCatalogue, entry.key + "url"))
      check.needPicture(description->getString(kPictureKey), entry.url, kPictureKey);
  }
}

TBackground* getBackground(int id) {
  // The run slot is asked directly, so outside a run this finds nothing.
  const TBackgroundList* catalogue = RunSlot<TBackgroundList>::get();
  if (!catalogue) return nullptr;
  for (const auto& bg : catalogue->list)
    if (bg->id == id) return bg.get();
  return nullptr;
}

void TBackground::_loadBackGFX(const TRCMFile& file) {
  const std::string picture = basePath + file.getString(kPictureKey);
  img = Image::load(picture);
  // reported_ keeps the message to once per background, although check() tries loading again while
  // img is empty.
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
    // Without a picture a black rectangle covers the screen, and the colour is set back to white
    // for what is drawn afterwards.
    g.setColor(0, 0, 0);
    g.drawRect(0, 0, kScreenWidth, kScreenHeight);
    g.setColor(255, 255, 255);
  }
}

void TBackground::draw() {
  graphics().resetState();
  _drawBackGFX();
}
