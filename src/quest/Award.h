#pragma once
// One of the thirteen awards a player can earn. The catalogue (TAwardList)
// holds them in order; a profile keeps the ids it has earned.
//
// The checks run at fixed moments of play. An award is written into the
// profile the moment it is earned, before its pop-up shows, so quitting
// during the pop-up never loses it. Each check returns the id of the award
// it announced, 0 when none.
#include <initializer_list>
#include <string>

class TEkran;
class TProfile;

class TAward {
 public:
  enum Id {
    kApprentice = 1,
    kJourneyman = 2,
    kMaster = 3,
    kEasyCombo = 4,
    kSuperCombo = 5,
    kMegaCombo = 6,
    kOutstandingCombo = 7,
    kPerfect1 = 8,
    kPerfect2 = 9,
    kPerfect3 = 10,
    kMagicCards1 = 11,
    kMagicCards2 = 12,
    kMagicCards3 = 13,
  };

  // --- leaving the level-end summary; `allObjectives` is the summary's verdict
  // on the stage's objectives. The stage being finished counts as passed.
  static int check_apprentice(TEkran* screen, int allObjectives);
  static int check_journeyman(TEkran* screen, int allObjectives);
  static int check_master(TEkran* screen, int allObjectives);
  // The three above, in order.
  static void checkStageEnd(TEkran* screen, int allObjectives);

  // --- a drive of `drive` cards has ended. A bigger award brings the smaller
  // ones with it silently.
  static int check_easyCombo(TEkran* screen, int drive);
  static int check_superCombo(TEkran* screen, int drive);
  static int check_MegaCombo(TEkran* screen, int drive);
  static int check_outstandingCombo(TEkran* screen, int drive);
  // All four, the biggest first, so one drive shows one pop-up.
  static void checkDrive(TEkran* screen, int drive);

  // --- after a perfect clear.
  static int check_perfect1(TEkran* screen);
  static int check_perfect2(TEkran* screen);
  static int check_perfect3(TEkran* screen);
  static void checkPerfects(TEkran* screen);

  // --- a cannon shot landed, a card reached the pile, something was bought.
  static int check_magicCards1(TEkran* screen);
  static int check_magicCards2(TEkran* screen);
  static int check_magicCards3(TEkran* screen);
  // A card has landed on the pile: the three, the largest first.
  static void checkMagicCards(TEkran* screen);

  // The current player owns the award.
  static int haveAward(int id);
  // Adds the award to the current player without a pop-up (unless owned).
  static void giveAward2(int id);

  int id = 0;
  std::string title;
  std::string descr;
  std::string picture;  // the badge, relative to the game folder

 private:
  // The current player when checks may grant anything: none off the quest's
  // tutorial island rule or without a player.
  static TProfile* _checkedPlayer(int id);
  // Records `id` (and `silently` ones first), then shows its pop-up; the id.
  static int _grant(TEkran* screen, int id, std::initializer_list<int> silently = {});
};

// The catalogue award with that id, or nothing.
const TAward* getAwardById(int id);
