/*
 * Drives the cannon, its ball panel and the cannon-ball effects for one table, with the flow
 * carried by table_.state strings. _update_swords handles hovering and clicking the panel.
 * useSword starts a ball charging, and _update_clickedSword, once the ball is fully charged, flies
 * it to the breech, records it for undo, removes it from the profile and sets "WAIT-FOR-SHOT". In
 * that state updateAim picks a target and fire records the shot, launches cannonBall and sets
 * "WAIT-FOR-CANNON-BALL". updateShot then waits for the ball to land, _strike moves the card to
 * the pile, and the state returns to "NORMAL". updateEffects animates the recoil, the salvos and
 * the dropped balls on every frame.
 */
#include "table/Cannon.h"

#include <algorithm>

#include "cards/CardCatalogue.h"
#include "core/Timing.h"
#include "effects/ParticleEffects.h"
#include "frame/PopUp.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "quest/Award.h"
#include "quest/ProfileManager.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "table/Flights.h"
#include "table/MainGame.h"

namespace {

const char* const kBall = "gfx/gui/mainGame/ball.png";
const char* const kShadow = "gfx/gui/mainGame/ball_shadow.png";
const char* const kPileOfBalls = "gfx/gui/mainGame/kule.png";
const char* const kCannon = "gfx/gui/mainGame/dzialo.png";

// Lines of the table's text file.
constexpr int kPickCardLine = 9, kBuyBallLine = 10, kCantAffordLine = 11, kBuyBall2Line = 12,
              kCantAfford2Line = 13, kBuyBall3Line = 14;
constexpr int kHammerFace = 105;
constexpr int kGiftFace = 214;
constexpr float kBallRadius = 18;

int64_t now() { return gameClock().millisecs(); }
int rand(int lo, int hi) { return gameRandom().rand(lo, hi); }
float rf(int lo, int hi) { return static_cast<float>(rand(lo, hi)); }

// Loads an image and centres its handle if the load worked; a null image passes through unchanged.
ImagePtr midHandled(const char* path) {
  ImagePtr image = Image::load(path);
  if (image) image->midHandle();
  return image;
}

}  // namespace

void TCannon::setup() {
  // The ball image is the static shared by every TCannonBall. Until setup has run, it is null and
  // TCannonBall::draw draws nothing.
  TCannonBall::ballImage() = midHandled(kBall);
  shadow_ = midHandled(kShadow);
  pileOfBalls_ = Image::load(kPileOfBalls);
  cannon_ = Image::load(kCannon);
  pickFont_ = getFont("gfx/fonts/bookman.ttf", 50);
  countFont_ = getFont("gfx/fonts/bookman.ttf", 20);
}

void TCannon::checkContent(ContentCheck& check) {
  for (const char* path : {kBall, kShadow, kPileOfBalls, kCannon}) check.needPicture(path, "table", "cannon");
}

void TCannon::reset() {
  overSword.reset();
  clickedSword.reset();
  cannonBall.reset();
  aimed.reset();
  salvoBalls.clear();
  droppedBalls.clear();
  shotPer = dShotPer = 0;
  canTime = 0;
  freeBallTaken = 0;
  if (TProfile* profile = currentProfile()) {
    // A ball caught mid-charge by the end of the last table is whole again.
    for (const TSwordPtr& sword : profile->swords) sword->a = sword->da = 1, sword->dodOdl = 0;
    profile->countSwordsPosition2();
  }
}

// --- the panel -----------------------------------------------------------------------------

bool TCannon::_ballHit(const TSword& sword) const {
  const float dx = static_cast<float>(mouse().x) - sword.dim.x, dy = static_cast<float>(mouse().y) - sword.dim.y;
  // A hit is any point within 18 px of the ball's centre. For example dx 10 and dy 15 give 325,
  // which is above 324, so that point misses.
  return dx * dx + dy * dy <= kBallRadius * kBallRadius;
}

void TCannon::_update_swords() {
  overSword.reset();
  TProfile* profile = currentProfile();
  if (!profile) return;
  bool hit = false;
  for (size_t i = 0; i < profile->swords.size(); ++i) {
    TSword& sword = *profile->swords[i];
    // Each ball's index is renewed every frame before its position update, so the positions follow
    // the current order after balls are removed.
    sword.myN = static_cast<int>(i);
    sword._updatePosition();
    // Once a hit is found, _ballHit is skipped for the rest of the loop, but every ball still gets
    // its position update.
    hit = hit || _ballHit(sword);
  }
  // Whichever ball is pointed at, the player spends the top one.
  if (hit && !profile->swords.empty()) overSword = profile->swords.back();
  // While a ball is charging nothing is hovered, so a second click cannot spend another ball.
  if (clickedSword) overSword.reset();
  for (const TSwordPtr& sword : profile->swords) sword->update(sword == overSword, sword == clickedSword);
  if (overSword && mouse().leftPressed) {
    // The click is consumed so that later handlers in the same frame do not see it.
    mouse().leftPressed = 0;
    useSword(overSword);
  }
  // Runs after the click handling, so a ball that has finished charging leaves the panel in the
  // same frame.
  _update_clickedSword();
}

void TCannon::useSword(const TSwordPtr& sword) {
  // Only one ball can charge at a time; a null sword or one already charging makes this a no-op.
  if (!sword || clickedSword) return;
  for (int i = 0; i < 250; ++i) createSwordSparkle(sword->dim.x, sword->dim.y, rand(0, 500));
  // da stays 0 until the ball is spent or until reset sets it back to 1.
  sword->da = 0;
  clickedSword = sword;
  overSword.reset();
  table_.playSound("use-wildcard");
  table_.lastCardIsFromDeck = 0;
}

void TCannon::_update_clickedSword() {
  // Waits until the charge value dodOdl reaches TSword::kFullCharge.
  if (!clickedSword || clickedSword->dodOdl < TSword::kFullCharge) return;
  // clickedSword is emptied before anything else, so the panel can take a new click as soon as
  // this returns.
  TSwordPtr sword = std::move(clickedSword);
  clickedSword.reset();
  flySwordToCannon(sword, TCannonBall::ballImage(), sword->dim.x, sword->dim.y, kBreechX, kBreechY);
  // The undo record keeps the ball itself and its sd, taken from the ball's current position to
  // the breech.
  TZdarzenie& record =
      table_.undoList.record("UZYTO-SWORD", *table_.level, kBreechX, kBreechY, sword->dim.x, sword->dim.y);
  record.sw = sword;
  record.sd = sword->sd;
  if (TProfile* profile = currentProfile()) {
    // Removes the ball by pointer identity and then re-lays the remaining balls.
    std::erase(profile->swords, sword);
    profile->countSwordsPosition();
  }
  // The spent ball is whole again should it come back to the panel.
  sword->a = sword->da = 1;
  sword->dodOdl = 0;
  table_.setState("WAIT-FOR-SHOT");
}

// --- aiming and the shot -------------------------------------------------------------------

void TCannon::updateAim() {
  // Recomputed on every frame, so the aim follows the pointer and clears when the pointer leaves
  // all cards.
  aimed.reset();
  // Any card, free or covered, face up or down; the one drawn on top wins.
  // The hammer is never a target: on the pile it would block every play.
  for (const TCardPtr& card : table_.level->cards)
    if (card->pointedAt() && !(card->cd && card->cd->id == kHammerFace)) aimed = card;
  // Iterates over a copy, so the loop is not affected if a card's update changes level->cards.
  const std::vector<TCardPtr> pass = table_.level->cards;
  for (const TCardPtr& card : pass) {
    // Only the aimed card gets dOverA 1; every other card is set to 0.
    card->dOverA = card == aimed ? 1.0f : 0.0f;
    card->update();
  }
  if (aimed && mouse().leftPressed) {
    mouse().leftPressed = 0;
    fire(aimed);
  }
}

void TCannon::fire(const TCardPtr& card) {
  // Ignores a null card or one no longer held by the level.
  if (!card || !table_.level->holdsCard(*card)) return;
  table_.state = "WAIT-FOR-CANNON-BALL";
  if (TProfile* profile = currentProfile()) ++profile->AllCannonShots;
  table_.playSound("cannon-fire");
  const TDim spot = table_.level->COUNT_spotDim();
  TZdarzenie& record = table_.undoList.record("STRZELONO", *table_.level, spot.x, spot.y, card->x, card->y);
  record.c = card;
  // The card's index and whether it carried utrudnienie4 are stored in the record so the shot can
  // be undone.
  record.cardIndex = table_.cardIndex(*card);
  record.przywrocStorm = card->utrudnienie4 ? 1 : 0;
  // The shot keeps its own ball, so undoing it returns that ball whatever
  // was fired since.
  if (TUndoList& undo = table_.undoList; undo.pendingSword) {
    record.sw = undo.pendingSword->sw;
    record.sd = undo.pendingSword->sd;
    undo.pendingSword.reset();
  }
  createCannonSmoke(810, 610);
  // Starts the recoil that _updateCannonEffect plays out.
  dShotPer = 1;
  cannonBall = TCannonBall::shot(card);
  card->dOverA = 0;
  aimed.reset();
  table_.EVENT_Fire = 1;
}

void TCannon::updateShot() {
  // With no ball in flight the wait is dropped at once.
  if (!cannonBall) {
    table_.state = "NORMAL";
    return;
  }
  // update returns true only on the frame the ball reaches its target.
  if (!cannonBall->update()) return;
  TCardPtr target = cannonBall->c;
  // The ball is cleared before the strike, so drawShot stops drawing it.
  cannonBall.reset();
  TAward::check_magicCards1(&table_);
  _strike(target);
  table_.state = "NORMAL";
}

void TCannon::_strike(const TCardPtr& card) {
  TLevel& level = *table_.level;
  if (!card || !level.holdsCard(*card)) return;
  // A card with utrudnienie4 only loses that flag and is not scored; the early return skips the
  // drive count and the removal.
  if (card->utrudnienie4) {
    // The storm is blown off; a copy goes to the pile, the card stays.
    card->utrudnienie4 = 0;
    card->shakeStorm();
    level.CHECK_Cover(0);
    table_.flyStormCopyToPile(card);
    return;
  }
  // A struck card counts in the drive like a played card, because LongDrive_add raises driveN.
  table_.scoring.LongDrive_add();
  table_.useCardCheck(*card);
  level.removeCard(*card);
  level.CHECK_Cover(0);
  // Knocked over whatever lay on it: the card lands face up on the pile.
  card->side = 1;
  const TDim spot = level.COUNT_spotDim();
  flyCardToSpot(card, spot.x, spot.y, 0);
  // Any resource the card carried is moved into the resource list at the card's position.
  table_.scoring.addColumnResource(*card);
}

void TCannon::goCancelShot() {
  // Does nothing unless the table is waiting for a target.
  if (table_.state != "WAIT-FOR-SHOT") return;
  // Forced past the refusal that keeps the aim from ending by itself.
  table_.state = "NORMAL";
  aimed.reset();
  table_.undoList.runPendingSwordRecord(*table_.level, table_.scoring);
}

// --- buying and losing balls ---------------------------------------------------------------

void TCannon::_giveBall(TProfile& profile) const {
  TSwordPtr ball;
  // The ball is built from the catalogue face if it exists; otherwise it is built by id alone.
  if (TCardDataPtr face = getCardDataById(kBoughtBallFace))
    ball = createSwordFromFace(*face, static_cast<int>(profile.swords.size()));
  else
    ball = createSwordById(kBoughtBallFace);
  profile.swords.push_back(ball);
  profile.countSwordsPosition();
  // The new ball starts at its target rotation rather than turning into it.
  ball->rot = ball->dRot;
  table_.playSound("spec-card-find");
}

void TCannon::goCannon() {
  TProfile* profile = currentProfile();
  if (!profile || table_.state != "NORMAL") return;
  // Only once per table, because reset clears freeBallTaken. Declining the question leaves the
  // free ball available.
  if (profile->playsQuest() && profile->stageID == 0 && !freeBallTaken) {
    // The tutorial stage gives its first ball of a table away.
    if (!askYesNo(table_.hud.text(kBuyBall3Line), &table_, 1)) return;
    freeBallTaken = 1;
    table_.EVENT_WildCardBought = 1;
    _giveBall(*profile);
    return;
  }
  const bool cheap = table_.ownsItem("TANIE-KULE");
  // For example, with a score of 6000 a ball costs 7000 and cannot be bought, but with
  // "TANIE-KULE" it costs 5000 and leaves a score of 1000.
  const int price = cheap ? kCheapBallPrice : kBallPrice;
  if (profile->score < price) {
    showNotice(table_.hud.text(cheap ? kCantAfford2Line : kCantAffordLine), &table_, 1);
    return;
  }
  if (!askYesNo(table_.hud.text(cheap ? kBuyBall2Line : kBuyBallLine), &table_, 1)) return;
  profile->score -= price;
  table_.EVENT_WildCardBought = 1;
  _giveBall(*profile);
}

void TCannon::RemoveSword(int delay) {
  TProfile* profile = currentProfile();
  if (!profile || profile->swords.empty()) return;
  table_.playSound("storm-off");
  const int held = static_cast<int>(profile->swords.size());
  // The dropped ball starts from the top slot, index held - 1, which is the ball pop_back removes.
  const TDim from = TSwordData::getCardPosition(held - 1);
  droppedBalls.push_back(TCannonBall::dropped(from.x, from.y, delay));
  // If the top ball was charging it is lost as well, so clickedSword does not point at a removed
  // ball.
  if (clickedSword == profile->swords.back()) clickedSword.reset();
  profile->swords.pop_back();
}

TFlyingCardPtr TCannon::createNewSword() {
  auto card = std::make_shared<TCard>();
  card->cd = getCardDataById(kGiftFace);
  card->x = 400;
  card->y = 390;
  card->side = 1;
  const TProfile* profile = currentProfile();
  // The gift lands in the next free slot, index swords.size(), or slot 0 when there is no profile.
  const TDim landing = TSwordData::getCardPosition(profile ? static_cast<int>(profile->swords.size()) : 0);
  return pickSwordFromTable(card, landing.x, landing.y);
}

void TCannon::RemoveAllSwords() {
  const TProfile* profile = currentProfile();
  const int held = profile ? static_cast<int>(profile->swords.size()) : 0;
  // held is read once and each call removes the top ball. With 3 balls the calls use delays of
  // 100, 200 and 300 ms.
  for (int k = 1; k <= held; ++k) RemoveSword(100 * k);
}

// --- salvos and smoke ----------------------------------------------------------------------

void TCannon::createPerfectEffect() {
  // Five pairs, one ball from each screen edge per pair: rows start at y 300 to 700, 100 apart,
  // launch 250 ms apart and do not burst.
  for (int i = 0; i < 5; ++i) {
    const float fy = static_cast<float>(100 * i);
    salvoBalls.push_back(TCannonBall::salvo(0, 300 + fy, rf(800, 900), 200 + fy + rf(-50, 50), 250 * i, false));
    salvoBalls.push_back(TCannonBall::salvo(1024, 300 + fy, rf(100, 200), 200 + fy + rf(-50, 50), 250 * i, false));
  }
}

// Bursting balls with rows 200 apart from y 500. Both balls of a row share the same random end
// height y2.
void TCannon::createMultiplierSalvo(int ballsPerSide) {
  for (int i = 0; i < ballsPerSide; ++i) {
    const float fy = static_cast<float>(200 * i);
    const float y2 = 200 + fy + rf(-50, 50);
    salvoBalls.push_back(TCannonBall::salvo(0, 500 + fy, rf(800, 900), y2, 250 * i, true));
    salvoBalls.push_back(TCannonBall::salvo(1024, 500 + fy, rf(100, 200), y2, 250 * i, true));
  }
}

// The recoil rises toward dShotPer 1 at 0.2 * delta per frame and then sets dShotPer to 0, so
// shotPer falls back at 0.01 * delta with a smoke puff at most every 50 ms. With delta 1 that is 5
// frames out and 100 frames back.
void TCannon::_updateCannonEffect() {
  if (shotPer < dShotPer) {
    shotPer = std::min(dShotPer, shotPer + 0.2f * delta);
    if (shotPer >= dShotPer) dShotPer = 0;
  } else if (shotPer > dShotPer) {
    shotPer = std::max(dShotPer, shotPer - 0.01f * delta);
    const int64_t t = now();
    if (t >= canTime) {
      canTime = t + 50;
      createCannonSmoke(805 + cannonCX * shotPer, 616 + cannonCY * shotPer);
    }
  }
}

void TCannon::updateEffects() {
  _updateCannonEffect();
  // A ball leaves its list on the frame its update returns true.
  std::erase_if(salvoBalls, [](const TCannonBallPtr& ball) { return ball->update(); });
  std::erase_if(droppedBalls, [](const TCannonBallPtr& ball) { return ball->update(); });
}

// --- drawing -------------------------------------------------------------------------------

void TCannon::drawCannon() const {
  if (!cannon_) return;
  Graphics& g = graphics();
  g.resetState();
  // The cannon is pushed back by (cannonCX, cannonCY) scaled by shotPer; at shotPer 1 it moves 50
  // px right and 30 px down.
  g.drawImage(*cannon_, kCannonX + cannonCX * shotPer, kCannonY + cannonCY * shotPer);
  g.resetState();
}

void TCannon::drawPanel() const {
  const TProfile* profile = currentProfile();
  if (!profile) return;
  Graphics& g = graphics();
  g.resetState();
  const size_t held = profile->swords.size();
  // Shadows are drawn under the first two slots only.
  if (shadow_ && held >= 1) g.drawImage(*shadow_, 770, 760);
  if (shadow_ && held >= 2) g.drawImage(*shadow_, 820, 760);
  if (const ImagePtr& ball = TCannonBall::ballImage()) {
    for (const TSwordPtr& sword : profile->swords) {
      // The hovered ball is drawn 0.2 larger.
      const float s = sword->s + (sword == overSword ? 0.2f : 0.0f);
      g.setScale(s, s);
      g.setAlpha(sword->a);
      g.drawImage(*ball, sword->dim.x, sword->dim.y);
      // A ball with overP above 0 gets a second light-blend pass at half that alpha.
      if (sword->overP > 0) {
        g.setBlend(BlendMode::Light);
        g.setAlpha(sword->overP * 0.5f);
        g.drawImage(*ball, sword->dim.x, sword->dim.y);
        g.setBlend(BlendMode::Alpha);
      }
    }
  }
  g.resetState();
  // More than three balls also shows the pile image with the count, drawn in dark 1 px down-right
  // and then in light.
  if (held > 3 && pileOfBalls_) {
    g.drawImage(*pileOfBalls_, 660, 726);
    if (countFont_) {
      const std::string count = std::to_string(held);
      const float w = static_cast<float>(countFont_->textWidth(count)), h = static_cast<float>(countFont_->height());
      g.setColor(40, 24, 10);
      g.drawText(*countFont_, count, 718 - w / 2 + 1, 746 - h / 2 + 1);
      g.setColor(255, 236, 170);
      g.drawText(*countFont_, count, 718 - w / 2, 746 - h / 2);
    }
  }
  for (const TCannonBallPtr& ball : droppedBalls) ball->draw(TCannonBall::ballImage().get());
  g.resetState();
}

void TCannon::drawShot() const {
  if (cannonBall) cannonBall->draw(TCannonBall::ballImage().get());
}

void TCannon::drawSalvos() const {
  for (const TCannonBallPtr& ball : salvoBalls) ball->draw(TCannonBall::ballImage().get());
}

void TCannon::drawAimBanner() const {
  // Drawn only while the table is waiting for a target.
  if (table_.state != "WAIT-FOR-SHOT" || !pickFont_) return;
  Graphics& g = graphics();
  g.resetState();
  const std::string& text = table_.hud.text(kPickCardLine);
  const float w = static_cast<float>(pickFont_->textWidth(text)), h = static_cast<float>(pickFont_->height());
  g.setColor(0, 0, 0);
  g.setAlpha(0.5f);
  // A half-transparent black strip h + 8 tall from y 75, with a shadow of the text 4 px down-right
  // under the white text.
  g.drawRect(0, 75, 1024, h + 8);
  g.drawText(*pickFont_, text, 512 - w / 2 + 4, 84);
  g.setColor(255, 255, 255);
  g.setAlpha(1);
  g.drawText(*pickFont_, text, 512 - w / 2, 80);
  g.resetState();
}
