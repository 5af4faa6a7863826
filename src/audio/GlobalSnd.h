#pragma once
// The sound manager: owns every sound effect and music track of the game
// (listed in "data/globalSnd.dat"). The rest of the game plays effects and
// switches the music by id and never touches the audio output itself.
//
// Effects: at most six copies of one effect sound at once, each at the sound
// volume of the settings as it is when the copy starts; nothing starts at
// volume 0; clicks closer than 100 ms sound once.
//
// Music: one track at a time, switched with a cross-fade of about half a
// second; music never plays louder than half the music volume of the
// settings, which the fades read on every step.
//
// A screen in name only: it uses the screen base for its set-up and its
// per-frame update, and is never shown.
#include <memory>
#include <string>
#include <vector>

#include "audio/MusicData.h"
#include "audio/SoundData.h"
#include "frame/Ekran.h"

class ContentCheck;

class TGlobalSnd : public TEkran {
 public:
  static constexpr const char* kDataFile = "data/globalSnd.dat";
  static constexpr float kFadeStep = 0.03f;
  static constexpr long long kClickGuardMs = 100;

  TGlobalSnd() { id = "Sound Manager"; }
  ~TGlobalSnd() override;

  // Reads the lists of music and effects and loads every effect.
  int setup() override;
  // Names every file the sound manager reads, for the content check, and
  // every id the game plays that the list lacks.
  static void checkContent(ContentCheck& check);
  // The loading screen loads the k-th track ahead: the list must have it.
  static void checkPreloadedTrack(ContentCheck& check, int k);

  void _setupMusic();
  void _setupSounds();
  // Loads the k-th track of the list (counting from 1) ahead of its first use.
  void _setupExctMusic(int k);

  void click();
  // The pointer entered a widget: no sound.
  void over();
  void playMySound(const std::string& what);
  void playMySound(TSoundData* what);
  // Plays the current track again: resumes its channel, or starts it anew.
  void playMusicBack();
  // The music of a card level, chosen by the level's background id.
  void playLevelSound2(int backgroundId);
  void playMyMusic(const std::string& what);
  void playMyMusic(TMusicData* what);
  // Effects read the sound volume from the settings as they start: nothing to do.
  void setSoundVol(float v);
  // The music volume of the settings changed to v (or was loaded).
  void setMusicVol(float v);
  TMusicData* getMusicData(const std::string& id) const;
  TSoundData* getSoundData(const std::string& id) const;
  // True when no track is playing: a new one starts without a cross-fade.
  bool mustPlayNewMusic() const;
  // The pause screen: the music waits (effects play out).
  void pauseSounds();
  void resumeSounds();
  void stopMusic();
  // Moves the current track out: it stops, or fades out if a cross-fade was
  // under way, and no track is current.
  void hideMusic();
  // The fade step and the effects' slots, once per frame.
  int update() override;

  // The track id of a card level's background (1 or 2 being the family's
  // track to take); empty when the background has no music of its own.
  static std::string levelMusicId(int backgroundId, int which);

  std::vector<std::unique_ptr<TMusicData>> musics;
  std::vector<std::unique_ptr<TSoundData>> sounds;
  ChannelPtr newMusicCHN, oldMusicCHN;
  TMusicData* oldMusicData = nullptr;
  TMusicData* newMusicData = nullptr;
  float musicSpecVol = 0.5f;
  float newPer = 0, oldPer = 0;
  float musicVol = 0;
  long long lastClick = -1000000;

 private:
  float _musicLevel(float per) const;
  void _stopOldMusic();
};

// The sound manager of the run.
TGlobalSnd& soundManager();
