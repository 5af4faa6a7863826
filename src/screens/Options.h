#pragma once
// The options: at once the start-up steps that read and apply the player's
// settings (the display mode, the pointer, the card set) and the modal screen
// that edits them over the main menu or the card table. The values live in
// the run's settings (resources/Settings.h); the screen writes them to the
// settings file when it closes.
//
// The screen returns "" (closed with "ok" or Escape), "RESTART", "MAIN-MENU"
// or "MAPA"; the menu ignores the answer, the table acts on it.
#include <string>

#include "frame/Ekran.h"
#include "platform/Image.h"

class ContentCheck;

class TOptions : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/options/options.gui";
  static constexpr const char* kPasek = "gfx/gui/options/pasek.png";
  static constexpr const char* kOpcje = "gfx/gui/options/opcje.png";
  static constexpr const char* kPunkt = "gfx/gui/options/punkt.png";
  static constexpr const char* kTexts = "txt/#LANG#/settings.txt";
  static constexpr int kBackToMapLine = 15;
  // The sliders: the bar starts at x 451 and is 192 pixels long.
  static constexpr float kBarX = 451, kBarW = 192, kMusicY = 230, kSoundY = 295;
  // The panel of the two sliders.
  static constexpr float kOpcjeX = 396, kOpcjeY = 208;
  // A step of the "+" and "-" buttons.
  static constexpr float kVolumeStep = 0.05f;

  TOptions() { id = "Options"; }

  // --- the settings side -------------------------------------------------------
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

  // --- the screen ----------------------------------------------------------------
  int setup() override;
  static void checkContent(ContentCheck& check);
  // A visit over `screen`: fades in over a half-dark veil.
  virtual void prepare(TEkran* screen);
  // Runs the screen over `screen` until it has faded out; saves the settings
  // and returns the answer.
  virtual std::string mainLoop(TEkran* screen);
  int update() override;
  int draw() override;
  void _updateFade2() override;
  void _drawFade2() override;

  virtual void goCARDS();
  virtual void goMapa();
  virtual void goAWARDS();
  virtual void goCREDITS();
  virtual void goGallery() {}
  virtual void goRESTART();
  virtual void goMAINMENU();
  // Keeps both volumes within 0..1 and gives them to the sound manager.
  virtual void checkSoundStuff();
  // Full screen or window; leaving full screen leaves wide screen first.
  virtual void switchScreen();
  // Wide screen takes effect at once in full screen; in a window only the
  // setting changes.
  virtual void switchWideScreen();
  virtual void switchCursor();
  // The "+" and "-" buttons: a step of 0.05 that lands on a whole number of
  // steps, so the file keeps 0.05 as 0.05 and never a hair below it.
  static float stepVolume(float volume, float step);

  // The slider bands that keep a drag going left and right of the bar.
  virtual bool mouseInMusicA() const;
  virtual bool mouseInMusicB() const;
  virtual bool mouseInSoundA() const;
  virtual bool mouseInSoundB() const;

  // The screen drawn underneath, or none.
  ImagePtr pasek, opcje, pnkt;
  std::string txtBackToMap;
  int holdedMusic = 0, holdedSound = 0;

 protected:
  virtual void _drawBack();
  virtual void _drawPasek(float x, float y, float v);
  virtual void _drawBars();
  virtual void _updateGUIOperations();
  // The options' buttons, once the panel is fully shown.
  void _controlGUI();
  void _showSwitch(const char* on, const char* off, int value);
  void _flushPointer();
  void _setShown(const char* name, bool shown);
};

// The options of the run.
TOptions& options();
