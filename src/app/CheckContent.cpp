#include "app/CheckContent.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "app/LoadingOrder.h"
#include "app/StartUp.h"
#include "cards/CardCatalogue.h"
#include "cards/Level.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "effects/EffectsDemo.h"
#include "gui/Gui.h"
#include "gui/GuiShared.h"
#include "platform/Files.h"
#include "resources/Background.h"
#include "resources/FontCache.h"
#include "resources/PictureManifest.h"
#include "resources/RCMFile.h"
#include "resources/Settings.h"
#include "screens/Branding.h"
#include "screens/LoadingScreen.h"

namespace fs = std::filesystem;

namespace {

// Files below `folder` (relative to the game folder) with that extension, in order.
std::vector<std::string> filesBelow(const std::string& folder, const std::string& extension) {
  std::vector<std::string> found;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
    if (entry.is_regular_file() && equalsIgnoreCase(entry.path().extension().string(), extension))
      found.push_back(entry.path().generic_string());
  std::sort(found.begin(), found.end());
  return found;
}

// Every text file must read as lines: no carriage returns that would stay
// in a text, and a line feed after the last line.
void sweepTexts(ContentCheck& check) {
  for (const std::string& path : filesBelow("txt/" + language, ".txt")) {
    auto text = files::readText(path);
    if (!text) check.problem(path, "cannot be read");
    else if (text->find('\r') != std::string::npos) check.problem(path, "holds carriage returns");
    else if (!text->empty() && text->back() != '\n') check.problem(path, "does not end with a line feed");
  }
}

// Every GUI document of the language, as loadGui finds it from its folder.
void sweepGuiDocuments(ContentCheck& check) {
  for (const std::string& real : filesBelow("gfx/gui", ".gui")) {
    const fs::path p(real);
    if (p.parent_path().filename() != language) continue;
    checkGuiDocument(check, (p.parent_path().parent_path() / p.filename()).generic_string(), "", "");
  }
}

void sweepDataFiles(ContentCheck& check) {
  for (const std::string& path : filesBelow("data", ".dat")) check.readData(path, "", "");
}

void sweepLevels(ContentCheck& check) {
  for (const std::string& path : filesBelow("data", ".lvl")) checkLevelFile(check, path, "", "");
}

// The same problem found twice (a file read by two checks) is told once.
std::vector<ContentProblem> withoutRepeats(std::vector<ContentProblem> problems) {
  std::set<std::string> told;
  std::erase_if(problems, [&](const ContentProblem& p) { return !told.insert(p.describe()).second; });
  return problems;
}

}  // namespace

std::vector<ContentProblem> checkContent(const std::string& folder) {
  std::error_code ec;
  const fs::path previousFolder = fs::current_path(ec);
  fs::current_path(folder, ec);
  if (ec) return {{folder, "is not a game folder: " + ec.message(), "", ""}};
  const std::string previousLanguage = language;

  ContentCheck check;
  {
    // What the loaders read with: the check runs outside a run.
    ScopedRunObject<TFontCache> fonts;
    ScopedRunObject<TGuiShared> gui;
    ScopedRunObject<TSettings> settingValues;
    ScopedRunObject<TCardCatalogue> catalogue;
    ScopedRunObject<TBackgroundList> backgrounds;

    auto languageText = files::readText("txt/lang.txt");
    language = languageText ? std::string(trimBlanks(*languageText)) : "";
    check.useManifest(kPictureManifestPath);
    checkStartUpContent(check);
    TBranding::checkContent(check);
    TLoadingScreen::checkContent(check);
    TEffectsDemo::checkContent(check);
    for (const TLoadingStep& step : loadingOrder())
      if (step.check) step.check(check);

    // The levels are read against the catalogue and the backgrounds they
    // name, loaded quietly: their own checks above report what is wrong there.
    LogSink loud = setLogSink([](const LogLine&) {});
    loadCardCatalogue();
    loadBackgrounds();
    setLogSink(std::move(loud));
    sweepDataFiles(check);
    sweepLevels(check);
    sweepTexts(check);
    sweepGuiDocuments(check);
  }
  std::vector<ContentProblem> problems = withoutRepeats(check.finish());
  language = previousLanguage;
  fs::current_path(previousFolder, ec);
  return problems;
}

int runContentCheck(const std::string& folder) {
  const std::vector<ContentProblem> problems = checkContent(folder);
  for (const ContentProblem& problem : problems) std::printf("%s\n", problem.describe().c_str());
  return problems.empty() ? 0 : 1;
}
