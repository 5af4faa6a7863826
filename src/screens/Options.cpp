#include "screens/Options.h"

#include "audio/GlobalSnd.h"
#include "cards/CardCatalogue.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "frame/Display.h"
#include "gui/Mouse.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "resources/DataFolder.h"
#include "resources/Settings.h"

TOptions& options() { return runObject<TOptions>("options"); }

std::string TOptions::settingsPath() const { return dataRoot + "/Data/settings.dat"; }

void TOptions::loadOptions() {
  if (!files::exists(settingsPath())) saveOptions();
  TSettings& chosen = settings();
  chosen.load(settingsPath());
  setCardBack(chosen.numerRewersu);
  // The settings are also read outside a run (tools, tests) with no sound.
  if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) {
    sound->setMusicVol(chosen.musicVol);
    sound->setSoundVol(chosen.soundVol);
  }
}

bool TOptions::saveOptions() {
  const bool ok = settings().save(settingsPath());
  grantFolderAccess(settingsPath());
  return ok;
}

void TOptions::openScreen() {
  openGraphics(kScreenWidth, kScreenHeight, settings().fullScreen, settings().wideScreen);
}

void TOptions::setupCardSet() {
  loadCardSets();
  TCardCatalogue& catalogue = cardCatalogue();
  const int id = settings().cardSetId;
  catalogue.cardSet = getCardSetById(id);
  if (!catalogue.cardSet && !catalogue.cardSets.empty()) {
    logWarning("settings", "No card set " + std::to_string(id) + "; the first set is used");
    catalogue.cardSet = catalogue.cardSets.front();
  }
}

void TOptions::setupMouse() {
  const int custom = settings().customCursor;
  mouse()._v = custom ? 1 : 0;
  graphics().showSystemCursor(!custom);
}
