/*
 * Builds the shop catalogue from the item data file and answers lookups by id. setup reads the
 * items in order, drops repeated ids, clamps values that are out of range and loads pictures on
 * request, then clears references to items it does not hold. checkContent applies the same rules
 * to report problems. The free functions reach the catalogue through its run slot and give empty
 * results when none is there.
 */
#include "quest/ShopItems.h"

#include <algorithm>

#include "cards/FileNumbers.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

TShopItems& shopItems() { return runObject<TShopItems>("shop catalogue"); }

// A static empty list stands in when no catalogue is in the run slot, so callers can iterate
// before the game is set up.
const std::vector<TShopItemPtr>& allShopItems() {
  static const std::vector<TShopItemPtr> none;
  const TShopItems* catalogue = RunSlot<TShopItems>::get();
  return catalogue ? catalogue->items : none;
}

TShopItemPtr getShopItemById(int id) {
  const TShopItems* catalogue = RunSlot<TShopItems>::get();
  return catalogue ? catalogue->getShopItemById(id) : nullptr;
}

namespace {
constexpr int kMaxLayer = 999;

std::string itemKey(int j, const std::string& entry) { return "shopItems::item" + std::to_string(j) + "::" + entry; }

int itemCount(const TRCMFile& file) {
  return filenumbers::boundedCount(file, "shopItems::i", filenumbers::groupsBeside(file, "shopItems::i"));
}

// Entries are stored as floats and turned into whole numbers by toInt; index picks among several
// values of one entry.
int whole(const TRCMFile& file, int j, const char* entry, int index = 0) {
  return filenumbers::toInt(file.getFloat(itemKey(j, entry), index));
}

// An empty path gives no picture. A centred picture gets its handle in its middle, so x and y name
// its centre.
ImagePtr picture(const std::string& path, bool centred) {
  if (path.empty()) return nullptr;
  ImagePtr image = Image::load(basePath + path);
  if (image && centred) image->midHandle();
  return image;
}
}  // namespace

void TShopItems::setup(const std::string& dataPath, bool pictures) {
  // Items are cleared first, so a failed read leaves an empty catalogue rather than the previous
  // one.
  items.clear();
  const auto file = loadDataFile(dataPath);
  if (!file) {
    logWarning("shop", "The shop's catalogue " + dataPath + " cannot be read; the base has nothing to sell.");
    return;
  }
  const auto texts = loadTxtFile(kTexts);
  const int n = itemCount(*file);
  for (int j = 1; j <= n; ++j) {
    auto item = std::make_shared<TShopItem>();
    item->id = whole(*file, j, "id");
    // This calls the member lookup over the items read so far, so the earliest item with a
    // repeated id is the one kept.
    if (getShopItemById(item->id)) {
      logWarning("shop", dataPath + ": item id " + std::to_string(item->id) + " is listed twice; the first stands.");
      continue;
    }
    item->x = filenumbers::toCoordinate(file->getFloat(itemKey(j, "dim"), 0));
    item->y = filenumbers::toCoordinate(file->getFloat(itemKey(j, "dim"), 1));
    item->w = whole(*file, j, "w");
    if (item->w < 0 || item->w > kMaxLayer) {
      logWarning("shop", dataPath + ": item " + std::to_string(item->id) + " has layer " + std::to_string(item->w) +
                             "; layers run from 0 to 999.");
      // Layers out of range are clamped: 1200 becomes 999 and -5 becomes 0.
      item->w = std::clamp(item->w, 0, kMaxLayer);
    }
    item->overType = whole(*file, j, "overType");
    item->cena = std::max(0, whole(*file, j, "cena"));
    item->x2 = filenumbers::toCoordinate(file->getFloat(itemKey(j, "dim2"), 0));
    item->y2 = filenumbers::toCoordinate(file->getFloat(itemKey(j, "dim2"), 1));
    item->notShow = whole(*file, j, "notShow");
    item->condition = whole(*file, j, "condition");
    item->pwrID = file->getString(itemKey(j, "pwrId"));
    item->title = txtLine(texts, whole(*file, j, "title"));
    item->opis = txtLine(texts, whole(*file, j, "description"));
    // Any nonzero spec makes a power-up, stored as 1; a negative price has already been raised to
    // 0.
    item->spec = whole(*file, j, "spec") != 0 ? 1 : 0;
    item->aa = 1;
    // When pictures is false, only the data are read. Power-ups get centred pictures, while other
    // items keep the picture's own handle.
    if (pictures) item->img = picture(file->getString(itemKey(j, "img")), item->spec != 0);
    // Power-ups get no button, and img2 is read only for items that have a button.
    const std::string button = item->spec ? "" : file->getString(itemKey(j, "button"));
    if (!button.empty()) {
      item->button = std::make_shared<TItemButton>();
      item->button->item = item.get();
      if (pictures) item->button->img = picture(button, true);
      if (pictures) item->img2 = picture(file->getString(itemKey(j, "img2")), false);
    }
    items.push_back(std::move(item));
  }
  // References are checked once every item is known: an item names another
  // by id, and 0 there means none (item 0 is never a condition).
  for (const TShopItemPtr& item : items) {
    for (int* ref : {&item->condition, &item->notShow}) {
      if (*ref == 0) continue;
      // A reference to the item itself or to an unknown id is set to 0, so later code sees no
      // condition rather than a dangling one.
      if (*ref == item->id || !getShopItemById(*ref)) {
        logWarning("shop", dataPath + ": item " + std::to_string(item->id) + " names item " + std::to_string(*ref) +
                               ", which the catalogue does not hold (or is itself); ignored.");
        *ref = 0;
      }
    }
  }
}

void TShopItems::checkContent(ContentCheck& check) {
  const auto file = check.readData(kData, "shop", "catalogue");
  if (!file) return;
  const int n = itemCount(*file);
  // lines ends as the highest text line any item names, never below 1, and is passed to needText
  // with the texts file.
  int lines = 1;
  std::set<int> ids;
  for (int j = 1; j <= n; ++j) {
    const int id = whole(*file, j, "id");
    if (!ids.insert(id).second) check.problem(kData, "item id " + std::to_string(id) + " is listed twice", "shop", itemKey(j, "id"));
    for (const char* entry : {"title", "description"}) {
      const int line = whole(*file, j, entry);
      if (line < 1) check.problem(kData, "names no text line", "shop", itemKey(j, entry));
      lines = std::max(lines, line);
    }
    const std::string img = file->getString(itemKey(j, "img"));
    if (img.empty()) check.problem(kData, "names no picture", "shop", itemKey(j, "img"));
    else check.needPicture(img, kData, itemKey(j, "img"));
    // Buttons and second pictures are checked only where setup would load them: not for power-ups,
    // and only when a button is named.
    if (whole(*file, j, "spec") != 0) continue;
    const std::string button = file->getString(itemKey(j, "button"));
    if (button.empty()) continue;
    check.needPicture(button, kData, itemKey(j, "button"));
    const std::string img2 = file->getString(itemKey(j, "img2"));
    if (!img2.empty()) check.needPicture(img2, kData, itemKey(j, "img2"));
  }
  // This second pass runs after every id is gathered, so an item may name one listed later in the
  // file.
  for (int j = 1; j <= n; ++j)
    for (const char* entry : {"condition", "notShow"}) {
      const int ref = whole(*file, j, entry);
      if (ref != 0 && (!ids.count(ref) || ref == whole(*file, j, "id")))
        check.problem(kData, "names item " + std::to_string(ref) + ", which is not in the catalogue", "shop",
                      itemKey(j, entry));
    }
  check.needText(kTexts, "shop", kData, lines);
}

TShopItemPtr TShopItems::getShopItemById(int id) const {
  for (const TShopItemPtr& item : items)
    if (item->id == id) return item;
  return nullptr;
}

TShopItemPtr TShopItems::storedItem(int id) {
  if (TShopItemPtr item = getShopItemById(id)) return item;
  // Each unknown id is logged once per catalogue, but every call makes a new placeholder.
  if (reportedUnknown_.insert(id).second)
    logWarning("shop", "A saved profile owns shop item " + std::to_string(id) +
                           ", which the catalogue does not hold; it is kept as it is and does nothing.");
  auto kept = std::make_shared<TShopItem>();
  kept->id = id;
  kept->unknown = true;
  return kept;
}

TShopItemPtr storedShopItem(int id) {
  if (TShopItems* catalogue = RunSlot<TShopItems>::get()) return catalogue->storedItem(id);
  // Without a catalogue, the placeholder is made and nothing is logged.
  auto kept = std::make_shared<TShopItem>();
  kept->id = id;
  kept->unknown = true;
  return kept;
}
