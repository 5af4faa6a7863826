#pragma once
// The player's machine-wide settings: display mode, pointer, volumes, card
// artwork and card back. The options screen edits them; the display, the
// pointer, the sounds and the card catalogue read them.
//
// The file is a grouped data file with one group "settings" of seven numbers.
// Reading never leaves a value the game cannot use: a value that is missing or
// cannot be read takes its default, one out of range the nearest bound, and
// the file that was damaged is named once in the log with what was used.
#include <string>

class TSettings {
 public:
  int fullScreen = 1;
  int wideScreen = 0;
  int customCursor = 0;
  float musicVol = 0.5f;
  float soundVol = 0.5f;
  int cardSetId = 1;
  int numerRewersu = 0;

  // Reads the settings file at `path`; every value not read from it keeps
  // or takes its default.
  void load(const std::string& path);
  // Writes every value to `path`, replacing the file: false when it could not be written.
  bool save(const std::string& path) const;
};

// The settings of the run.
TSettings& settings();
