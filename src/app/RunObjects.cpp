#include "app/RunObjects.h"

#include "gui/Mouse.h"
#include "gui/RGMFont.h"
#include "gui/Theme.h"
#include "quest/LevelManager.h"
#include "quest/ProfileManager.h"
#include "screens/Branding.h"
#include "screens/Credits.h"
#include "screens/LoadingScreen.h"
#include "screens/Options.h"
#include "screens/PopUp.h"
#include "screens/TitleScreen.h"
#include "table/CardCatalogue.h"

RunObjects& objects() {
  static RunObjects instance;
  return instance;
}

void createRunObjects() {
  RunObjects& o = objects();
  o.mouse = std::make_unique<TMouse>();
  o.options = std::make_unique<TOptions>();
  o.branding = std::make_unique<TBranding>();
  o.loadingScreen = std::make_unique<TLoadingScreen>();
  o.credits = std::make_unique<TCredits>();
  o.cardCatalogue = std::make_unique<TCardCatalogue>();
  o.levelManager = std::make_unique<TLevelManager>();
  o.profileManager = std::make_unique<TProfileManager>();
  o.titleScreen = std::make_unique<TTitleScreen>();
  o.popUp = std::make_unique<TPopUp>();
}

std::vector<TEkran*> RunObjects::screens() const {
  return {titleScreen.get(), branding.get(), loadingScreen.get(), credits.get(), popUp.get()};
}

void destroyRunObjects() { objects() = RunObjects(); }
