/*
 * Decides at set moments of play whether the current profile has earned an award, and grants it.
 * Every check first asks _checkedPlayer, which gives up when there is no player, the player is on
 * the tutorial island, or the award is already owned. It then tests its own condition against the
 * profile, and on success calls _grant. _grant writes the id into the profile, looks up the
 * catalogue entry, logs it and runs the pop-up's loop. The group calls rely on that ownership
 * test: once a bigger award has been granted, the checks for smaller ones return 0.
 */
#include "quest/Award.h"

#include <algorithm>

#include "core/Log.h"
#include "core/RunSlot.h"
#include "quest/AwardList.h"
#include "quest/GiveAward.h"
#include "quest/Profile.h"
#include "quest/ProfileManager.h"
#include "quest/Stage.h"
#include "quest/StageData.h"

namespace {

// Drives that earn the combo awards: longer than these.
constexpr int kEasyDrive = 7, kSuperDrive = 17, kMegaDrive = 27, kOutstandingDrive = 35;
// Journeyman needs more than this many passed stages, so 15 earns it and 14 does not.
constexpr int kJourneymanStages = 14;
// More than this many cannon shots are needed, so 25 earns the award and 24 does not.
constexpr int kManyCannonShots = 24;

// A stage passed for the awards: passed earlier, or the one being finished
// now with its objectives met (its record is marked passed before the stage
// is left, when the passes are counted for unlocking).
bool stagePassed(const TProfile& p, int id) {
  if (p.isStagePassed(id)) return true;
  const TStageData* record = p.getStageData(id);
  return id == p.stageID && record && record->passed;
}

int stagesPassed(const TProfile& p) {
  // Records that are null or have id 0 are skipped; each other record goes through stagePassed, so
  // the stage being finished counts too.
  return static_cast<int>(std::count_if(p.stages.begin(), p.stages.end(), [&p](const TStageDataPtr& record) {
    return record && record->id != 0 && stagePassed(p, record->id);
  }));
}

// False without a stage. For a stage of 5 levels, levelID 5 gives true and levelID 4 gives false.
bool atLastLevelOfStage(const TProfile& p) { return p.stage && p.levelID >= p.stage->levelCount(); }

}  // namespace

// Null when the run holds no award catalogue.
const TAward* getAwardById(int id) {
  const TAwardList* list = RunSlot<TAwardList>::get();
  return list ? list->getAwardById(id) : nullptr;
}

int TAward::haveAward(int id) {
  const TProfile* p = currentProfile();
  return p && p->haveAward(id) ? 1 : 0;
}

void TAward::giveAward2(int id) {
  TProfile* p = currentProfile();
  // The ownership test keeps duplicate ids out of the profile's list; without a player nothing
  // happens.
  if (p && !p->haveAward(id)) p->awards.push_back(id);
}

TProfile* TAward::_checkedPlayer(int id) {
  TProfile* p = currentProfile();
  // A null result makes each check return 0 at once, so an owned award is never announced a second
  // time.
  if (!p || p->inTutorialIsland() || p->haveAward(id)) return nullptr;
  return p;
}

int TAward::_grant(TEkran* screen, int id, std::initializer_list<int> silently) {
  // The profile is written before the catalogue lookup, so an id missing from the catalogue is
  // still recorded; it is only logged without a title and shown without a pop-up.
  for (int smaller : silently) giveAward2(smaller);
  giveAward2(id);
  const TAward* award = getAwardById(id);
  logInfo("awards", "Award " + std::to_string(id) + " earned" + (award ? ": " + award->title : ""));
  // The pop-up runs only when both the pop-up object and the catalogue entry exist, and its loop
  // returns only after it has faded out.
  if (TGiveAward* popUp = RunSlot<TGiveAward>::get(); popUp && award) popUp->mainLoop(*award, screen);
  return id;
}

// --- the stage's end -------------------------------------------------------------------

int TAward::check_apprentice(TEkran* screen, int allObjectives) {
  const TProfile* p = _checkedPlayer(kApprentice);
  if (!p || !allObjectives || !stagePassed(*p, 1) || !atLastLevelOfStage(*p)) return 0;
  return _grant(screen, kApprentice);
}

int TAward::check_journeyman(TEkran* screen, int allObjectives) {
  const TProfile* p = _checkedPlayer(kJourneyman);
  // For example, 15 passed stages grant the award and 14 do not.
  if (!p || !allObjectives || stagesPassed(*p) <= kJourneymanStages) return 0;
  return _grant(screen, kJourneyman);
}

int TAward::check_master(TEkran* screen, int allObjectives) {
  const TProfile* p = _checkedPlayer(kMaster);
  if (!p || !allObjectives || !atLastLevelOfStage(*p)) return 0;
  // Each of the listed stage ids must count as passed; the first one that does not ends the check
  // with 0.
  for (int id : {31, 32, 33})
    if (!stagePassed(*p, id)) return 0;
  return _grant(screen, kMaster);
}

void TAward::checkStageEnd(TEkran* screen, int allObjectives) {
  // These three checks do not depend on one another, so one call can show up to three pop-ups.
  check_apprentice(screen, allObjectives);
  check_journeyman(screen, allObjectives);
  check_master(screen, allObjectives);
}

// --- drives ----------------------------------------------------------------------------

int TAward::check_easyCombo(TEkran* screen, int drive) {
  // The drive must be strictly longer than the threshold: 8 cards earn the award, 7 do not.
  if (drive <= kEasyDrive || !_checkedPlayer(kEasyCombo)) return 0;
  return _grant(screen, kEasyCombo);
}

int TAward::check_superCombo(TEkran* screen, int drive) {
  if (drive <= kSuperDrive || !_checkedPlayer(kSuperCombo)) return 0;
  return _grant(screen, kSuperCombo, {kEasyCombo});
}

int TAward::check_MegaCombo(TEkran* screen, int drive) {
  if (drive <= kMegaDrive || !_checkedPlayer(kMegaCombo)) return 0;
  return _grant(screen, kMegaCombo, {kEasyCombo, kSuperCombo});
}

int TAward::check_outstandingCombo(TEkran* screen, int drive) {
  if (drive <= kOutstandingDrive || !_checkedPlayer(kOutstandingCombo)) return 0;
  return _grant(screen, kOutstandingCombo, {kEasyCombo, kSuperCombo, kMegaCombo});
}

void TAward::checkDrive(TEkran* screen, int drive) {
  // For a drive of 30, the outstanding check fails (30 ≤ 35). The mega check then grants mega
  // along with easy and super silently. The super and easy checks find those awards owned and
  // return 0, so only one pop-up shows.
  check_outstandingCombo(screen, drive);
  check_MegaCombo(screen, drive);
  check_superCombo(screen, drive);
  check_easyCombo(screen, drive);
}

// --- perfect clears --------------------------------------------------------------------

namespace {
// The perfect clears recorded, and the quest level being finished when its
// table is clear and its record does not count it yet.
int perfectsOfPlayer() {
  const TProfile* p = currentProfile();
  if (!p) return 0;
  const TStageData* record = p->getActStage();
  const TLevelData* stored = record ? record->getLevelData(p->levelID) : nullptr;
  // The clear is counted as new only when the stored level record does not already show 0 cards
  // left, so a clear that is already recorded is not added twice.
  const bool finishing = p->playsQuest() && p->questLevel && p->questLevel->cards.empty() &&
                         !(stored && stored->cardsLeft == 0);
  // For example, 9 recorded perfects plus the level now cleared make 10, which reaches kPerfect2.
  return p->countPerfects() + (finishing ? 1 : 0);
}
}  // namespace

int TAward::check_perfect1(TEkran* screen) {
  if (!_checkedPlayer(kPerfect1) || perfectsOfPlayer() < 1) return 0;
  return _grant(screen, kPerfect1);
}

int TAward::check_perfect2(TEkran* screen) {
  if (!_checkedPlayer(kPerfect2) || perfectsOfPlayer() < 10) return 0;
  return _grant(screen, kPerfect2);
}

int TAward::check_perfect3(TEkran* screen) {
  if (!_checkedPlayer(kPerfect3) || perfectsOfPlayer() < 30) return 0;
  return _grant(screen, kPerfect3);
}

void TAward::checkPerfects(TEkran* screen) {
  // The perfect awards grant nothing silently, so a player who passes several thresholds at once
  // sees one pop-up for each.
  check_perfect1(screen);
  check_perfect2(screen);
  check_perfect3(screen);
}

// --- the cannon and the base -----------------------------------------------------------

int TAward::check_magicCards1(TEkran* screen) {
  const TProfile* p = _checkedPlayer(kMagicCards1);
  if (!p || p->AllCannonShots <= kManyCannonShots) return 0;
  return _grant(screen, kMagicCards1);
}

int TAward::check_magicCards2(TEkran* screen) {
  const TProfile* p = _checkedPlayer(kMagicCards2);
  if (!p || !p->HaveMaxShip()) return 0;
  return _grant(screen, kMagicCards2);
}

void TAward::checkMagicCards(TEkran* screen) {
  // Unlike the drive awards, no smaller award is recorded silently here, so each award newly
  // earned shows its own pop-up.
  check_magicCards3(screen);
  check_magicCards2(screen);
  check_magicCards1(screen);
}

int TAward::check_magicCards3(TEkran* screen) {
  const TProfile* p = _checkedPlayer(kMagicCards3);
  if (!p || !p->HaveMaxPowerUps()) return 0;
  return _grant(screen, kMagicCards3);
}
