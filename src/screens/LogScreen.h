#pragma once
// The ship's log: a book opened over the calling screen in which the voyage
// is told. The catalogue ("data/logs.dat", texts in "storyIO.txt") ties short
// entries to the beginning or the end of stages; when such a moment comes and
// the player lacks the entry, it is added to the profile under the day's
// date, the calendar moves on, and a quill writes it into the book letter by
// letter. "LEFT" and "RIGHT" leaf through the spreads, "OK" or space closes.
#include <array>
#include <string>
#include <vector>

#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "quest/ShipLogBook.h"
#include "screens/LogSite.h"
#include "screens/ShipLog.h"

class ContentCheck;
class TProfile;

class TLogScreen : public TEkran, public TShipLogBook {
 public:
  static constexpr const char* kData = "data/logs.dat";
  static constexpr const char* kTexts = "txt/#LANG#/storyIO.txt";
  static constexpr const char* kDocument = "gfx/gui/log/logScreen.gui";
  static constexpr const char* kHandFont = "gfx/fonts/hand.ttf";
  static constexpr const char* kLeftPage = "gfx/gui/log/logLeft.png";
  static constexpr const char* kRightPage = "gfx/gui/log/logRight.png";
  static constexpr const char* kBackdrop = "gfx/gui/log/logBack.jpg";
  static constexpr const char* kQuillUp = "gfx/gui/log/logFeatherUp.png";
  static constexpr const char* kQuill = "gfx/gui/log/logFeather.png";
  static constexpr const char* kQuillShadow = "gfx/gui/log/logFeatherUpShadow.png";
  // The entry every new voyage begins with.
  static constexpr int kFirstEntry = 38;

  TLogScreen() { id = "Ship's Log"; }

  int setup() override;
  static void checkContent(ContentCheck& check);
  // Reads the catalogue alone (the pictures and fonts are setup's).
  void loadCatalogue(const std::string& path = kData);

  // The first beginning entry the player lacks for the current stage (or for
  // the first stages, or a chapter the player may be shown); none otherwise.
  TShipLog* checkPlayerStory_BEGIN(const TProfile& player) const;
  // The end entry of the current stage, or a chapter's end entry the player
  // lacks and may be shown; none otherwise.
  TShipLog* checkPlayerStory_END(const TProfile& player) const;
  TShipLog* getShipLogById(int shipLogId) const;

  // Adds the entry to the player's log under the date it moves the calendar
  // to: a beginning entry sails 1 to 4 days, an end entry the voyage's
  // waiting days (3 to 8 when none wait). An entry the player has is not
  // written again and moves nothing; false then.
  bool checkNewLog(TProfile& player, const TShipLog& log);
  // Lays the player's book out again; the spread where entry `newEntry`
  // (an index into the player's entries, -1 none) starts becomes the one shown.
  void rebuildLogsList(TProfile& player, int newEntry = -1);

  // Shows the book over `screen` (none: over the log's own backdrop); with
  // `newLog` set, that entry is written first.
  void mainloop(TEkran* screen);
  void prepare(TEkran* screen);
  int update() override;
  int draw() override;

  // The profile's hooks: the end entry of a finished stage is shown and
  // written (an entry the player has already is neither shown nor booked
  // again); the first entry of a new voyage is written without showing.
  bool writeEndOfStageEntry(TProfile& player) override;
  void writeFirstEntry(TProfile& player) override;

  std::vector<TShipLogPtr> shipLogs;  // the catalogue, in file order
  std::vector<TLogSite> sites;        // the shown player's spreads
  TShipLog* newLog = nullptr;
  float backP = 0, dBackP = 0, as = 1;
  float textAlpha = 0, dTextAlpha = 0;
  int goOut = 0;
  std::array<ImagePtr, 2> back;
  ImagePtr dziennik, pioro1, pioro2, shadow;
  ImageFontPtr textFont, titleFont;

 private:
  void _control();
  void _updateBook();
  void _drawBook();
  void _drawWords();
  void _drawQuill();
  TLogSite* _shownSite();
  TProfile* player_ = nullptr;
};

// The ship's log screen of the run.
TLogScreen& logScreen();
