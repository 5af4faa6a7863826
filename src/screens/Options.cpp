#include "screens/Options.h"

#include <cmath>

#include "app/Globals.h"
#include "app/StartUp.h"
#include "gui/Mouse.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "resources/RCMFile.h"
#include "table/CardCatalogue.h"

namespace {

// A number from the file as a whole number, truncated; wild values are
// bounded before the conversion so that it is always defined.
int truncated(float value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::fmax(-1e9f, std::fmin(1e9f, value)));
}

int asFlag(float value) { return truncated(value) != 0 ? 1 : 0; }

float asVolume(float value) {
  if (!std::isfinite(value) || value < 0.05f) return 0;
  return std::fmin(value, 1.0f);
}

}  // namespace

std::string TOptions::settingsPath() const { return dataRoot + "/Data/settings.dat"; }

void TOptions::loadOptions() {
  if (!files::exists(settingsPath())) saveOptions();
  auto file = loadDataFile(settingsPath());
  fullScreen = asFlag(file->getFloat("settings::fullScreen"));
  wideScreen = asFlag(file->getFloat("settings::wideScreen"));
  customCursor = asFlag(file->getFloat("settings::customCursor"));
  musicVol = asVolume(file->getFloat("settings::musicVolume"));
  soundVol = asVolume(file->getFloat("settings::soundVolume"));
  cardSetId = truncated(file->getFloat("settings::cardSet"));
  numerRewersu = truncated(file->getFloat("settings::numerRewersu"));
  if (numerRewersu < 0 || numerRewersu >= kCardBacks) numerRewersu = 0;
  setCardBack(numerRewersu);
  if (cardSetId == 0) cardSetId = 1;
}

bool TOptions::saveOptions() {
  auto file = newDataFile();
  file->setFloat("settings::fullScreen", static_cast<float>(fullScreen));
  file->setFloat("settings::wideScreen", static_cast<float>(wideScreen));
  file->setFloat("settings::customCursor", static_cast<float>(customCursor));
  file->setFloat("settings::musicVolume", musicVol);
  file->setFloat("settings::soundVolume", soundVol);
  file->setFloat("settings::cardSet", static_cast<float>(cardSetId));
  file->setFloat("settings::numerRewersu", static_cast<float>(numerRewersu));
  bool ok = file->save(settingsPath()) == 1;
  grantFolderAccess(settingsPath());
  return ok;
}

void TOptions::openScreen() { openGraphics(kScreenWidth, kScreenHeight, fullScreen, wideScreen); }

void TOptions::setupCardSet() {
  loadCardSets();
  cardSet = getCardSetById(cardSetId);
  if (!cardSet && !cardCatalogue().cardSets.empty()) {
    logWarning("settings", "No card set " + std::to_string(cardSetId) + "; the first set is used");
    cardSet = cardCatalogue().cardSets.front();
  }
}

void TOptions::setupMouse() {
  mouse()._v = customCursor ? 1 : 0;
  graphics().showSystemCursor(!customCursor);
}
