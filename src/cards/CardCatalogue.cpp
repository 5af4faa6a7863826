/*
 * Fills the run's card catalogue from a data file and checks that file without loading it.
 * loadCardCatalogue loads the shared pictures first, then each face sheet, putting the chosen
 * set's url in place of "#SET#". It then sorts every entry by id into the normal, special and
 * magic lists, or into the dice slot. checkCardCatalogue walks the same keys and the same picture
 * table, so what is checked matches what is loaded. The lookups scan the lists and return the
 * first match. reloadCardSetFaces re-reads the last catalogue path to swap the standard faces'
 * sheet.
 */
#include "cards/CardCatalogue.h"


#include "cards/FileNumbers.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "platform/Random.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"
#include "resources/Settings.h"

namespace {

// A width below 1 tells loadFaceImage to load the sheet as one whole picture; count is the number
// of frames to cut.
struct FaceGeometry {
  int width = 0, height = 0, count = 0;
};

// Value 1 of a face-image entry: "width height count", separated by blanks.
FaceGeometry readGeometry(const std::string& text) {
  FaceGeometry g;
  int* fields[] = {&g.width, &g.height, &g.count};
  size_t pos = 0;
  // Fills width, height and count in that order: each field skips bytes up to 32 (blanks and
  // control bytes), then takes the following run of bytes above 32. For example, "100 144 9" gives
  // width 100, height 144 and count 9.
  for (int* field : fields) {
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= 32) ++pos;
    size_t end = pos;
    while (end < text.size() && static_cast<unsigned char>(text[end]) > 32) ++end;
    *field = filenumbers::toInt(static_cast<float>(parseDataNumber(text.substr(pos, end - pos))));
    pos = end;
  }
  return g;
}

ImagePtr loadFaceImage(const std::string& path, const FaceGeometry& g) {
  // A sheet with a positive width is cut into count frames of width by height; either way a loaded
  // picture gets its handle centred.
  ImagePtr image = g.width < 1 ? Image::load(path) : Image::loadStrip(path, g.width, g.height, 0, g.count);
  if (image) image->midHandle();
  return image;
}

// The set whose artwork the standard faces take: the settings' choice, or the
// first set when nothing (or nothing valid) was chosen, so faces never go blank.
TCardSetPtr chosenCardSet() {
  TCardCatalogue& cat = cardCatalogue();
  // The sets are loaded on demand, so the catalogue can be loaded before the settings' set list.
  // With no sets at all the result is null, and the faces then get an empty url in place of the
  // marker.
  if (cat.cardSets.empty()) loadCardSets();
  if (cat.cardSet) return cat.cardSet;
  return cat.cardSets.empty() ? nullptr : cat.cardSets.front();
}

// The pictures every card shares: where each comes from, how it is cut into
// frames and where its handle lies (negative: in the middle).
struct SharedPicture {
  const char* path;
  const char* name;
  // Returns a reference to the catalogue member this picture fills, so one table can serve members
  // of different names.
  ImagePtr& (*slot)(TCardCatalogue&);
  PictureNeed cut;
  int flags;
  float handleX, handleY;
};

// checkCardCatalogue also reads this table, so a path or cut changed here is checked exactly as it
// is loaded.
const SharedPicture kSharedPictures[] = {
    {"gfx/cards/storm.png", "storm", [](TCardCatalogue& c) -> ImagePtr& { return c.stormImage; }, {},
     Image::kFiltered, 47, 74},
    {"gfx/cards/over.png", "glow", [](TCardCatalogue& c) -> ImagePtr& { return c.cardHighlightImage; }, {},
     Image::kFiltered, -1, -1},
    {"gfx/cards/revers-2.png", "back 0", [](TCardCatalogue& c) -> ImagePtr& { return c.cardBackImages[0]; }, {},
     Image::kFiltered, -1, -1},
    {"gfx/cards/revers-1.png", "back 1", [](TCardCatalogue& c) -> ImagePtr& { return c.cardBackImages[1]; }, {},
     Image::kFiltered, -1, -1},
    {"gfx/cards/revers-3.png", "back 2", [](TCardCatalogue& c) -> ImagePtr& { return c.cardBackImages[2]; }, {},
     Image::kFiltered, -1, -1},
    {"gfx/cards/snow.png", "snow", [](TCardCatalogue& c) -> ImagePtr& { return c.snowImage; }, {100, 144, 9},
     Image::kFiltered, -1, -1},
    // The outline is read pixel by pixel by the overlap test: never smoothed.
    {"gfx/cards/mask.png", "outline", [](TCardCatalogue& c) -> ImagePtr& { return c.cardMaskImage; }, {}, 0, -1, -1},
    {"gfx/cards/shallow-anim.png", "shallow water",
     [](TCardCatalogue& c) -> ImagePtr& { return c.shallowWaterImage; }, {94, 134, 9}, Image::kFiltered, -1, -1},
    {"gfx/cards/card-rocks.png", "rocks", [](TCardCatalogue& c) -> ImagePtr& { return c.rocksImage; },
     {110, 145, 10}, Image::kFiltered, -1, -1},
};

void loadSharedImages(TCardCatalogue& cat) {
  for (const SharedPicture& p : kSharedPictures) {
    const std::string path = basePath + p.path;
    ImagePtr image = p.cut.frameW > 0 ? Image::loadStrip(path, p.cut.frameW, p.cut.frameH, 0, p.cut.frames, p.flags)
                                      : Image::load(path, p.flags);
    // Only handleX is tested: a centred handle needs a negative handleX, and handleY is then
    // ignored.
    if (image && p.handleX < 0) image->midHandle();
    else if (image) image->setHandle(p.handleX, p.handleY);
    // A failed load stores null in the slot, replacing whatever picture was there before.
    p.slot(cat) = image;
  }
}

std::string replaceSet(std::string path, const std::string& url) {
  static const std::string kMarker = "#SET#";
  // The search resumes after the inserted url, so a url that itself holds the marker is not
  // replaced again. For example, "gfx/#SET#/faces.png" with url "classic" becomes
  // "gfx/classic/faces.png".
  for (size_t at = path.find(kMarker); at != std::string::npos; at = path.find(kMarker, at + url.size()))
    path.replace(at, kMarker.size(), url);
  return path;
}

}  // namespace

TCardCatalogue& cardCatalogue() { return runObject<TCardCatalogue>("card catalogue"); }

void loadCardCatalogue(const std::string& path) {
  TCardCatalogue& cat = cardCatalogue();
  cat.cataloguePath = path;
  // The lists are emptied first, so loading again does not duplicate entries; cardSets and
  // resourceDatas are left as they were.
  cat.normalCardDatas.clear();
  cat.specialCardDatas.clear();
  cat.magicCardDatas.clear();
  cat.diceCardData.reset();
  loadSharedImages(cat);

  auto file = loadDataFile(path);
  TCardSetPtr set = chosenCardSet();
  const std::string setUrl = set ? set->url : "";

  std::vector<ImagePtr> faces;
  const int images = filenumbers::boundedCount(*file, "cards::imgs", filenumbers::entriesBeside(*file, "cards::imgs"));
  for (int n = 1; n <= images; ++n) {
    const std::string key = "cards::img" + std::to_string(n);
    // Value 0 of a sheet entry is its path, which gets the set's url before the base path is
    // added; value 1 is its geometry.
    const std::string imagePath = basePath + replaceSet(file->getString(key, 0), setUrl);
    faces.push_back(loadFaceImage(imagePath, readGeometry(file->getString(key, 1))));
  }

  const int entries = filenumbers::boundedCount(*file, "cards::i", filenumbers::groupsBeside(*file, "cards::i"));
  for (int n = 1; n <= entries; ++n) {
    const std::string key = "cards::c" + std::to_string(n) + "::";
    auto card = std::make_shared<TCardData>();
    card->id = filenumbers::toInt(file->getFloat(key + "id"));
    // Picture numbers are 1-based in the file; a number outside the loaded sheets leaves img as
    // the new TCardData has it.
    const int image = filenumbers::toInt(file->getFloat(key + "img")) - 1;
    if (image >= 0 && image < static_cast<int>(faces.size())) card->img = faces[static_cast<size_t>(image)];
    card->frame = filenumbers::toInt(file->getFloat(key + "frame"));
    card->nazwa = file->getString(key + "nazwa");
    card->kolor = filenumbers::toInt(file->getFloat(key + "kolor"));
    card->seqN = seqNForName(card->nazwa);

    // The dice card is taken out before the id ranges are applied, so it lands in no list. For
    // example, id 52 goes to normal, 214 to special only, and 305 to both special and magic.
    if (card->id == 1000) {
      cat.diceCardData = card;
      continue;
    }
    if (card->id <= 100) {
      cat.normalCardDatas.push_back(card);
    } else {
      cat.specialCardDatas.push_back(card);
      if (card->id > 300) cat.magicCardDatas.push_back(card);
    }
  }
}

namespace {

// One set of "data/cardSets.txt" as the file holds it.
struct CardSetEntry {
  // Kept so a check can report the exact key of a faulty entry.
  std::string key;  // "sets::setN::"
  int id = 0;
  std::string url, preview;
};

std::vector<CardSetEntry> readCardSetEntries(const TRCMFile& file) {
  std::vector<CardSetEntry> entries;
  const int count = filenumbers::boundedCount(file, "sets::i", filenumbers::groupsBeside(file, "sets::i"));
  for (int n = 1; n <= count; ++n) {
    const std::string key = "sets::set" + std::to_string(n) + "::";
    entries.push_back({key, filenumbers::toInt(file.getFloat(key + "id")), file.getString(key + "url"),
                       file.getString(key + "img")});
  }
  return entries;
}

}  // namespace

void loadCardSets(const std::string& path) {
  TCardCatalogue& cat = cardCatalogue();
  cat.cardSets.clear();
  auto file = loadDataFile(path);
  for (const CardSetEntry& entry : readCardSetEntries(*file)) {
    auto set = std::make_shared<TCardSet>();
    set->id = entry.id;
    set->url = entry.url;
    // An entry with no preview leaves the set's img as constructed.
    if (!entry.preview.empty()) set->img = Image::load(basePath + entry.preview);
    cat.cardSets.push_back(set);
  }
}

void checkCardCatalogue(ContentCheck& check, const std::string& path, const std::string& setsPath) {
  for (const SharedPicture& p : kSharedPictures) check.needPicture(p.path, "card catalogue", p.name, p.cut);

  std::vector<CardSetEntry> sets;
  if (auto file = check.readData(setsPath, "card catalogue", "card sets")) sets = readCardSetEntries(*file);
  // With no set, chosenCardSet has nothing to fall back on, and every "#SET#" sheet would go
  // unchecked in the loop below.
  if (sets.empty()) check.problem(setsPath, "names no card set", "card catalogue", "card sets");
  for (const CardSetEntry& set : sets)
    if (!set.preview.empty()) check.needPicture(set.preview, setsPath, set.key + "img");

  auto file = check.readData(path, "card catalogue", "faces");
  if (!file) return;
  std::vector<int> frames;
  const int images = filenumbers::boundedCount(*file, "cards::imgs", filenumbers::entriesBeside(*file, "cards::imgs"));
  for (int n = 1; n <= images; ++n) {
    const std::string key = "cards::img" + std::to_string(n);
    const FaceGeometry g = readGeometry(file->getString(key, 1));
    const PictureNeed cut{g.width, g.height, g.count};
    const std::string picture = file->getString(key, 0);
    // A face sheet of the chosen set: every set must have one.
    if (picture.find("#SET#") != std::string::npos)
      for (const CardSetEntry& set : sets) check.needPicture(replaceSet(picture, set.url), setsPath, set.key + "url", cut);
    else
      check.needPicture(picture, path, key, cut);
    // A whole-picture sheet counts as one frame, matching how loadFaceImage loads it.
    frames.push_back(g.width > 0 ? g.count : 1);
  }
  const int entries = filenumbers::boundedCount(*file, "cards::i", filenumbers::groupsBeside(*file, "cards::i"));
  for (int n = 1; n <= entries; ++n) {
    const std::string key = "cards::c" + std::to_string(n) + "::";
    const int image = filenumbers::toInt(file->getFloat(key + "img")) - 1;
    const int frame = filenumbers::toInt(file->getFloat(key + "frame"));
    // The picture number is reported 1-based, as the file writes it. The frame must lie in 0 to
    // count - 1 of the picture it names.
    if (image < 0 || image >= static_cast<int>(frames.size()))
      check.problem(path, "names picture " + std::to_string(image + 1) + " of " + std::to_string(frames.size()),
                    path, key + "img");
    else if (frame < 0 || frame >= frames[static_cast<size_t>(image)])
      check.problem(path, "names frame " + std::to_string(frame) + " of a picture of " +
                              std::to_string(frames[static_cast<size_t>(image)]) + " frames",
                    path, key + "frame");
  }
}

TCardSetPtr getCardSetById(int id) {
  for (const TCardSetPtr& set : cardCatalogue().cardSets)
    if (set->id == id) return set;
  return nullptr;
}

void reloadCardSetFaces() {
  TCardSetPtr set = chosenCardSet();
  if (!set) return;
  // The set's sheet is cut with the geometry of sheet 1, so every set's sheet must share that
  // layout.
  auto file = loadDataFile(cardCatalogue().cataloguePath);
  ImagePtr sheet = loadFaceImage(basePath + set->url, readGeometry(file->getString("cards::img1", 1)));
  if (!sheet) {
    logWarning("cards", "The card set " + std::to_string(set->id) + " keeps the faces it had: '" + set->url +
                             "' cannot be loaded");
    return;
  }
  for (const TCardDataPtr& card : cardCatalogue().normalCardDatas)
    if (card->id < 53) card->img = sheet;
}

void setCardBack(int index) {
  TCardCatalogue& cat = cardCatalogue();
  // An index outside 0 to kCardBacks - 1 becomes 0; the choice is also written to the settings
  // when the run has them.
  if (index < 0 || index >= kCardBacks) index = 0;
  cat.cardBackIndex = index;
  if (TSettings* chosen = RunSlot<TSettings>::get()) chosen->numerRewersu = index;
}

TCardDataPtr getCardDataById(int id) {
  TCardCatalogue& cat = cardCatalogue();
  // The dice card is in no list, so it is tested first; after it, the normal faces are searched
  // before the special ones.
  if (id == 1000) return cat.diceCardData;
  for (const auto* list : {&cat.normalCardDatas, &cat.specialCardDatas})
    for (const TCardDataPtr& card : *list)
      if (card->id == id) return card;
  return nullptr;
}

TCardDataPtr getCardDataByNameAndColour(const std::string& name, int kolor) {
  for (const TCardDataPtr& card : cardCatalogue().normalCardDatas)
    if (card->kolor == kolor && equalsIgnoreCase(card->nazwa, name)) return card;
  return nullptr;
}

std::vector<TCardDataPtr> listStandardCardDatas() {
  std::vector<TCardDataPtr> list;
  for (const TCardDataPtr& card : cardCatalogue().normalCardDatas)
    if (card->id < 100) list.push_back(card);
  return list;
}

TCardDataPtr getRandomCardData() {
  auto list = listStandardCardDatas();
  // Returning early on an empty list keeps the upper bound passed to rand from becoming -1.
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(gameRandom().rand(0, static_cast<int>(list.size()) - 1))];
}

std::vector<TCardDataPtr> getRandomCardDatas(int n) {
  std::vector<TCardDataPtr> list;
  for (int i = 0; i < n; ++i)
    if (TCardDataPtr card = getRandomCardData()) list.push_back(card);
  return list;
}

TCardDataPtr getNormalCardDataBySeqN(int n) {
  for (const TCardDataPtr& face : cardCatalogue().normalCardDatas)
    if (face->seqN == n) return face;
  return nullptr;
}

const ImagePtr& currentCardBack() {
  const TCardCatalogue& catalogue = cardCatalogue();
  const int index = catalogue.cardBackIndex;
  const bool known = index >= 0 && index < static_cast<int>(catalogue.cardBackImages.size());
  // An unknown index falls back to back 0; the reference points into the catalogue and holds null
  // when that back failed to load.
  return catalogue.cardBackImages[static_cast<size_t>(known ? index : 0)];
}
