#pragma once
// The player's machine-wide settings (display mode, pointer, volumes, card
// artwork and back) and their file, Data/settings.dat below the data folder.
#include <string>

#include "app/Ekran.h"
#include "table/CardSet.h"

class TOptions : public TEkran {
 public:
  TOptions() { id = "Options"; }

  // Reads the settings file (writing the defaults first when there is none).
  // Values from the file are outside input: they are brought into range.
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

  int fullScreen = 1;
  int wideScreen = 0;
  int customCursor = 0;
  int cardSetId = 1;
  float soundVol = 0.5f;
  float musicVol = 0.5f;
  TCardSetPtr cardSet;
  int numerRewersu = 0;
  int holdedMusic = 0, holdedSound = 0;
};
