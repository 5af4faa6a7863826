#pragma once
// The options: the steps of start-up that read and apply the player's
// settings (the display mode, the pointer, the card set). The values live in
// the run's settings (resources/Settings.h); the screen that edits them is
// still to come.
#include <string>

class TOptions {
 public:
  virtual ~TOptions() = default;

  // Reads the settings file (writing the defaults first when there is none),
  // applies the card back it names and gives the volumes to the sound manager.
  virtual void loadOptions();
  // Writes the settings file; false when it could not be written.
  virtual bool saveOptions();
  // Opens the display in the mode the settings ask for.
  virtual void openScreen();
  // Game pointer or system pointer, as the setting says.
  virtual void setupMouse();
  // Loads the card sets and takes the one numbered cardSetId; an id that names
  // no set falls back to the first set (cardSetId keeps the stored number), so
  // the standard faces always have artwork.
  virtual void setupCardSet();

  std::string settingsPath() const;
};

// The options of the run.
TOptions& options();
