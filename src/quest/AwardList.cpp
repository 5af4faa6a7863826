/*
 * Builds the award catalogue from a data file and the awards text file, and checks that this
 * content is present. setup reads numbered entry groups, one per award: the id, the text-file line
 * numbers of the title and description, and the badge picture path. checkContent walks the same
 * groups. It requires each picture, and it requires the text file to reach the highest line
 * referenced. getAwardById scans the list in order.
 */
#include "quest/AwardList.h"

#include <algorithm>

#include "cards/FileNumbers.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"
#include "resources/TxtFile.h"

TAwardList& awardList() { return runObject<TAwardList>("award list"); }

namespace {
// For example, awardKey(3, "id") gives "awards::aw3::id".
std::string awardKey(int k, const std::string& entry) { return "awards::aw" + std::to_string(k) + "::" + entry; }

// The awards listed: the count, never more than the groups beside it.
int awardCount(const TRCMFile& file) {
  return filenumbers::boundedCount(file, "awards::i", filenumbers::groupsBeside(file, "awards::i"));
}
}  // namespace

void TAwardList::setup(const std::string& dataPath) {
  // Clearing first means a second setup replaces the catalogue instead of appending to it.
  awards.clear();
  auto file = loadDataFile(dataPath);
  if (!file) {
    logWarning("awards", "The award catalogue " + dataPath + " cannot be read; no awards can be earned.");
    return;
  }
  auto texts = loadTxtFile(kTexts);
  const int n = awardCount(*file);
  for (int k = 1; k <= n; ++k) {
    TAward award;
    award.id = filenumbers::toInt(file->getFloat(awardKey(k, "id")));
    award.title = txtLine(texts, filenumbers::toInt(file->getFloat(awardKey(k, "title"))));
    award.descr = txtLine(texts, filenumbers::toInt(file->getFloat(awardKey(k, "description"))));
    award.picture = file->getString(awardKey(k, "picture"));
    // This resolves to the member lookup, which searches only the awards kept so far in this pass,
    // so the first listing of an id wins.
    if (getAwardById(award.id)) {
      logWarning("awards", dataPath + ": award id " + std::to_string(award.id) + " is listed twice; the first stands.");
      continue;
    }
    awards.push_back(std::move(award));
  }
}

void TAwardList::checkContent(ContentCheck& check) {
  auto file = check.readData(kData, "award list", "catalogue");
  if (!file) return;
  const int n = awardCount(*file);
  // Starting at kTitleLine means the text file must reach at least the screen's title line, even
  // when the awards reference only lower lines.
  int lines = kTitleLine;
  for (int k = 1; k <= n; ++k) {
    for (const char* entry : {"title", "description"})
      lines = std::max(lines, filenumbers::toInt(file->getFloat(awardKey(k, entry))));
    const std::string key = awardKey(k, "picture"), picture = file->getString(key);
    // An empty picture name is reported as a problem; any other name is required to exist as a
    // picture.
    if (picture.empty()) check.problem(kData, "names no badge picture", "award list", key);
    else check.needPicture(picture, kData, key);
  }
  check.needText(kTexts, "award list", kData, lines);
}

const TAward* TAwardList::getAwardById(int id) const {
  // The scan runs in catalogue order and returns the first award with a matching id.
  for (const TAward& award : awards)
    if (award.id == id) return &award;
  return nullptr;
}
