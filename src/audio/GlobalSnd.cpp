/*
 * Keeps every effect and music track the game plays by id, and drives the music's cross-fade.
 * setup rebuilds both lists from the data file, loading effects at once and tracks only when first
 * played or preloaded through _setupExctMusic. playMyMusic moves the playing track into the old
 * channel and starts the new one at level 0. update, once per frame, raises newPer and lowers
 * oldPer by kFadeStep times delta, sets both channels through _musicLevel and stops the old one
 * when it ends or reaches 0. oldMusicData and newMusicData point into musics, so they must be
 * cleared whenever that list is rebuilt.
 */
#include "audio/GlobalSnd.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "core/Timing.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "resources/ContentCheck.h"
#include "resources/RCMFile.h"
#include "resources/Settings.h"

TGlobalSnd& soundManager() { return runObject<TGlobalSnd>("sound manager"); }

namespace {

// Builds a data key; for example entry("music", 3, "id") gives "globalSnd::music3::id".
std::string entry(const char* kind, int i, const char* field) {
  return std::string("globalSnd::") + kind + std::to_string(i) + "::" + field;
}

// Every effect id the game plays by name; events name more in their own data.
const char* const kEffectsPlayed[] = {
    "click", "buy", "building", "shipUpgrade", "award", "goal-achieved", "test", "cards-move", "deck-card", "bad",
    "shallow", "use-wildcard", "storm-off", "cannon-fire", "end-level-normal", "end-level-perfect", "combo-start",
    "end-combo", "kasa-gora", "kasa-dol", "multi", "rocks-uncover", "snow", "stone", "card-holder", "spec-card-find",
    "event", "losowanie", "stop", "positive", "negative", "hc-wrong", "plusk", "hit", "card-fly-0", "card-fly-1",
    "coin-1", "coin-2", "water-1", "water-2", "hc-correct-1", "hc-correct-2"};

// Every track id the game plays by name: the screens' own and every level
// family's two.
std::vector<std::string> tracksPlayed() {
  // Backgrounds 1 to 34 each give two ids, but duplicates are dropped, so the unnumbered "storm"
  // family adds one id for its three backgrounds.
  std::vector<std::string> ids = {"title", "story", "story2"};
  for (int background = 1; background <= 34; ++background)
    for (int which = 1; which <= 2; ++which)
      if (std::string id = TGlobalSnd::levelMusicId(background, which);
          !id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
  return ids;
}

// The platform's file-type code of a path: 0 nothing, 1 a file, 2 a folder.
int fileType(const std::string& path) { return files::isFile(path) ? 1 : files::isDirectory(path) ? 2 : 0; }

}  // namespace

TGlobalSnd::~TGlobalSnd() {
  // The channels go before the tracks they play.
  newMusicCHN.reset();
  oldMusicCHN.reset();
}

int TGlobalSnd::setup() {
  _stopOldMusic();
  newMusicCHN.reset();
  // Both pointers point into musics, which _setupMusic clears next; they are nulled first so none
  // is left pointing at a freed track.
  newMusicData = oldMusicData = nullptr;
  _setupMusic();
  _setupSounds();
  return 0;
}

void TGlobalSnd::_setupMusic() {
  musics.clear();
  const auto data = loadDataFile(basePath + kDataFile);
  const int count = data->getInt("globalSnd::musics");
  for (int i = 1; i <= count; ++i) {
    auto music = std::make_unique<TMusicData>();
    music->id = data->getString(entry("music", i, "id"));
    music->url = basePath + data->getString(entry("music", i, "url"));
    // Any loop value other than 1 is stored as 0, a track that plays once.
    music->loop = data->getInt(entry("music", i, "loop")) == 1 ? 1 : 0;
    // A missing file only shows a message; the track still enters the list and fails later when
    // loaded.
    if (!files::exists(music->url)) dialogs::messageBox("Quillmere", "NO FILE: " + music->url, false);
    musics.push_back(std::move(music));
  }
}

void TGlobalSnd::_setupSounds() {
  sounds.clear();
  const auto data = loadDataFile(basePath + kDataFile);
  const int count = data->getInt("globalSnd::sounds");
  for (int i = 1; i <= count; ++i) {
    auto sound = std::make_unique<TSoundData>();
    sound->id = data->getString(entry("snd", i, "id"));
    sound->url = basePath + data->getString(entry("snd", i, "url"));
    sound->loadMe();
    sounds.push_back(std::move(sound));
  }
}

void TGlobalSnd::_setupExctMusic(int k) {
  // k counts from 1, so k = 1 is musics[0]; a k outside 1 to the list's size does nothing.
  if (k < 1 || k > static_cast<int>(musics.size())) return;
  TMusicData& music = *musics[static_cast<size_t>(k - 1)];
  // The message adds fileType's code for the path: 0 nothing there, 1 a file, 2 a folder.
  if (!music.loadMe())
    dialogs::messageBox("Quillmere",
                        "NIE UDALO SIE ZALADOWAC: " + music.url + " FILETYPE : " + std::to_string(fileType(music.url)),
                        false);
}

void TGlobalSnd::click() {
  const long long now = gameClock().millisecs();
  // Clicks less than kClickGuardMs after the last one played are dropped; lastClick starts far in
  // the past, so the first click always sounds.
  if (now - lastClick < kClickGuardMs) return;
  lastClick = now;
  playMySound("click");
}

void TGlobalSnd::over() {}

void TGlobalSnd::playMySound(const std::string& what) {
  if (what.empty()) return;
  playMySound(getSoundData(what));
}

void TGlobalSnd::playMySound(TSoundData* what) {
  const float volume = settings().soundVol;
  // An unknown id arrives here as null and plays nothing, and so does any effect while the sound
  // volume is 0 or less.
  if (!what || volume <= 0) return;
  what->playMe(volume);
}

void TGlobalSnd::playMusicBack() {
  if (!newMusicData) return;
  // A channel that still plays is told to play again; one that ended or was dropped is replaced by
  // starting the track anew.
  if (newMusicCHN && newMusicCHN->playing()) newMusicCHN->play();
  else playMyMusic(newMusicData);
}

std::string TGlobalSnd::levelMusicId(int backgroundId, int which) {
  struct Family {
    const char* prefix;
    bool numbered;
    std::initializer_list<int> backgrounds;
  };
  static const Family kFamilies[] = {
      {"sea-", true, {1, 3, 5, 8, 12, 13, 16, 17, 18, 21, 22, 28}},
      {"beach-", true, {2, 4, 7, 9, 10, 26}},
      {"port-", true, {6, 11}},
      {"battle-", true, {14, 15, 20}},
      {"part-", true, {19}},
      {"storm", false, {23, 24, 25}},
      {"cave-", true, {27, 29, 30}},
      {"winter", true, {31, 32, 33, 34}},
  };
  // The first family listing the background wins. For example background 5 with which 2 gives
  // "sea-2", 23 gives "storm" whatever which is, and 35 gives an empty id.
  for (const Family& family : kFamilies)
    if (std::find(family.backgrounds.begin(), family.backgrounds.end(), backgroundId) != family.backgrounds.end())
      return family.numbered ? family.prefix + std::to_string(which) : family.prefix;
  return "";
}

void TGlobalSnd::playLevelSound2(int backgroundId) {
  // A background without music leaves the current track playing; otherwise track 1 or 2 of its
  // family is picked at random.
  if (levelMusicId(backgroundId, 1).empty()) return;
  playMyMusic(levelMusicId(backgroundId, gameRandom().rand(1, 2)));
}

void TGlobalSnd::playMyMusic(const std::string& what) {
  if (what.empty()) return;
  playMyMusic(getMusicData(what));
}

void TGlobalSnd::playMyMusic(TMusicData* what) {
  if (!what) return;
  // Tracks load on first use; one that fails to load is skipped and the current music goes on.
  if (!what->snd) what->loadMe();
  if (!what->snd) return;
  // With nothing playing, the new track simply fades in from 0 with no old channel involved.
  if (mustPlayNewMusic()) {
    newPer = 0;
  } else {
    // A cross-fade: the current track goes out from full level; one still
    // fading out from an earlier switch stops now.
    _stopOldMusic();
    oldMusicCHN = std::move(newMusicCHN);
    oldMusicData = newMusicData;
    oldPer = 1;
    newPer = 0;
    oldMusicCHN->setVolume(_musicLevel(oldPer));
  }
  // In both branches the new channel starts at newPer 0, so it is silent until update raises it;
  // with delta at 1 it reaches full level after 34 steps, since 0.03 × 34 passes 1.
  newMusicCHN = audio().cue(what->snd);
  newMusicData = what;
  if (newMusicCHN) {
    newMusicCHN->setVolume(_musicLevel(newPer));
    newMusicCHN->play();
  }
}

void TGlobalSnd::setSoundVol(float) {}

void TGlobalSnd::setMusicVol(float v) {
  // Going from 0 to a positive volume restarts the current track, whose channel was dropped when
  // the volume went to 0; otherwise both channels take the new volume at once, scaled by their
  // fade and musicSpecVol.
  if (musicVol == 0 && v > 0) {
    playMyMusic(newMusicData);
  } else {
    if (newMusicCHN) newMusicCHN->setVolume(v * newPer * musicSpecVol);
    if (oldMusicCHN) oldMusicCHN->setVolume(v * oldPer * musicSpecVol);
  }
  // At 0 both channels stop and go, but newMusicData stays, so the track can come back when the
  // volume rises again.
  if (v == 0) {
    _stopOldMusic();
    if (newMusicCHN) newMusicCHN->stop();
    newMusicCHN.reset();
  }
  // Stored last so the zero test above sees the previous volume.
  musicVol = v;
}

TMusicData* TGlobalSnd::getMusicData(const std::string& wanted) const {
  // Ids compare without regard to case; when ids repeat, the first listed wins.
  for (const auto& music : musics)
    if (equalsIgnoreCase(music->id, wanted)) return music.get();
  return nullptr;
}

TSoundData* TGlobalSnd::getSoundData(const std::string& wanted) const {
  for (const auto& sound : sounds)
    if (equalsIgnoreCase(sound->id, wanted)) return sound.get();
  return nullptr;
}

bool TGlobalSnd::mustPlayNewMusic() const { return !newMusicCHN || !newMusicCHN->playing(); }

void TGlobalSnd::pauseSounds() {
  if (newMusicCHN) newMusicCHN->pause();
  if (oldMusicCHN) oldMusicCHN->pause();
}

void TGlobalSnd::resumeSounds() {
  if (newMusicCHN) newMusicCHN->play();
  if (oldMusicCHN) oldMusicCHN->play();
}

void TGlobalSnd::stopMusic() {
  if (newMusicCHN) newMusicCHN->stop();
  if (oldMusicCHN) oldMusicCHN->stop();
}

void TGlobalSnd::hideMusic() {
  // A track still fading out from a cross-fade would otherwise lose its last
  // holder while it plays.
  _stopOldMusic();
  oldMusicCHN = std::move(newMusicCHN);
  oldMusicData = newMusicData;
}

int TGlobalSnd::update() {
  newPer = std::min(1.0f, newPer + kFadeStep * delta);
  oldPer = std::max(0.0f, oldPer - kFadeStep * delta);
  if (oldMusicCHN) {
    // The old channel goes once it ends or has faded to 0; until then its level follows the fade
    // and the current music volume of the settings.
    if (!oldMusicCHN->playing() || oldPer == 0) _stopOldMusic();
    else oldMusicCHN->setVolume(_musicLevel(oldPer));
  }
  if (newMusicCHN && newMusicCHN->playing()) newMusicCHN->setVolume(_musicLevel(newPer));
  // Each effect empties the slots whose copies ended, freeing them for playMe.
  for (const auto& sound : sounds) sound->update();
  return 0;
}

float TGlobalSnd::_musicLevel(float per) const { return settings().musicVol * per * musicSpecVol; }

void TGlobalSnd::_stopOldMusic() {
  if (oldMusicCHN) oldMusicCHN->stop();
  oldMusicCHN.reset();
  oldMusicData = nullptr;
}

void TGlobalSnd::checkContent(ContentCheck& check) {
  const auto data = check.readData(kDataFile, "sound manager", "sound list");
  if (!data) return;
  // Reads one list, reporting entries without an id or a file and music entries whose loop is not
  // 1, and returns the ids in order, empty ones included.
  auto listed = [&](const char* kind, const char* count) {
    std::vector<std::string> ids;
    for (int i = 1; i <= data->getInt(std::string("globalSnd::") + count); ++i) {
      const std::string key = kind + std::to_string(i);
      const std::string id = data->getString(entry(kind, i, "id")), url = data->getString(entry(kind, i, "url"));
      if (id.empty()) check.problem(kDataFile, "has no id", "sound manager", key);
      if (url.empty()) check.problem(kDataFile, "names no file for \"" + id + "\"", "sound manager", key);
      else check.needSound(url, kDataFile, key + "::url", std::string(kind) == "music");
      if (std::string(kind) == "music" && data->getInt(entry(kind, i, "loop")) != 1)
        check.problem(kDataFile, "track \"" + id + "\" does not loop", "sound manager", key + "::loop");
      ids.push_back(id);
    }
    return ids;
  };
  const std::vector<std::string> tracks = listed("music", "musics"), effects = listed("snd", "sounds");
  auto lacks = [](const std::vector<std::string>& ids, const std::string& wanted) {
    return std::none_of(ids.begin(), ids.end(), [&](const std::string& id) { return equalsIgnoreCase(id, wanted); });
  };
  // Every id the game plays by name must be in the matching list, compared without regard to case.
  for (const std::string& id : tracksPlayed())
    if (lacks(tracks, id)) check.problem(kDataFile, "has no track \"" + id + "\"", "sound manager", "tracks played");
  for (const char* id : kEffectsPlayed)
    if (lacks(effects, id)) check.problem(kDataFile, "has no effect \"" + std::string(id) + "\"", "sound manager", "effects played");
}

void TGlobalSnd::checkPreloadedTrack(ContentCheck& check, int k) {
  const auto data = check.readData(kDataFile, "loading", "music track " + std::to_string(k));
  // The loading screen preloads track k, so a list shorter than k is reported.
  if (data && data->getInt("globalSnd::musics") < k)
    check.problem(kDataFile, "lists " + std::to_string(data->getInt("globalSnd::musics")) + " tracks",
                  "loading", "music track " + std::to_string(k));
}
