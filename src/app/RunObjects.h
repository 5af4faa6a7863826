#pragma once
// The screens, managers and catalogues that live for the whole run. They are
// created once at start-up (createRunObjects) and destroyed once at the end
// (destroyRunObjects); everything else reaches them through objects().
#include <memory>
#include <vector>

class TBranding;
class TEkran;
class TCardCatalogue;
class TCredits;
class TLevelManager;
class TLoadingScreen;
class TMouse;
class TOptions;
class TProfileManager;
class TPopUp;
class TRGMFont;
class TTheme;
class TTitleScreen;

struct RunObjects {
  std::unique_ptr<TMouse> mouse;
  std::unique_ptr<TOptions> options;
  std::unique_ptr<TBranding> branding;
  std::unique_ptr<TLoadingScreen> loadingScreen;
  std::unique_ptr<TCredits> credits;
  std::unique_ptr<TCardCatalogue> cardCatalogue;
  std::unique_ptr<TLevelManager> levelManager;
  std::unique_ptr<TProfileManager> profileManager;
  // The title screen answers "MAIN-MENU" until the main menu exists.
  std::unique_ptr<TTitleScreen> titleScreen;
  // The message pop-up behind askYesNo and showNotice.
  std::unique_ptr<TPopUp> popUp;
  // The window theme of every widget whose document names none ("temat1").
  std::shared_ptr<TTheme> defaultTheme;
  // Fonts declared outside any GUI document.
  std::vector<std::unique_ptr<TRGMFont>> guiFonts;

  // Every screen of the game, for tests that visit them all.
  std::vector<TEkran*> screens() const;
};

RunObjects& objects();
void createRunObjects();
void destroyRunObjects();
