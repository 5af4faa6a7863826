/*
 * Animates the scene behind the main menu. setup loads every picture and sets the handles about
 * which parts turn, prepare resets timers and state for a visit, update advances each piece once a
 * frame, and draw paints them back to front. Timers are game-clock milliseconds compared with
 * now(), and each effect eases its value toward a target with approach. pause and resume shift
 * every stored due time by the paused span.
 */
#include "screens/TitleScene.h"

#include <algorithm>
#include <cmath>

#include "audio/GlobalSnd.h"
#include "core/Globals.h"
#include "core/RunSlot.h"
#include "core/Timing.h"
#include "effects/ParticleEffects.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "resources/ContentCheck.h"
#include "resources/TxtFile.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Where the pieces of the scene stand (centres unless said otherwise).
constexpr float kSeaTop = 376;                  // the swell's top edge
constexpr float kShipX = 444, kShipY = 544;     // the ship's waterline
constexpr float kPostX = 805, kPostY = 420;     // the signpost
constexpr float kNailX = 805, kNailY = 122;     // the skull hangs here
constexpr float kEyeDX = 15, kEyeDY = 58;       // each eye from the nail, at rest
constexpr float kJawDY = 92;                    // the jaw's hinge below the nail
constexpr float kChestX = 846, kChestY = 654;   // the chest
constexpr float kHingeDX = 96, kHingeDY = -26;  // the lid's hinge from the chest's centre
constexpr float kLidOpen = 72;                  // degrees the open lid stands back
constexpr float kLogoX = 290, kLogoY = 92;
constexpr float kLeafRestY = 650;  // a falling leaf fades out on the sand below this
// The ship's ports, from stern to bow.
constexpr float kPorts[TTitleScene::kSalvo][2] = {{427, 525}, {447, 526}, {464, 525}, {486, 512}};
// Gold in the chest and the cutlass's hilt, from the chest's centre.
constexpr float kGoldSpots[][2] = {{-62, -30}, {-30, -38}, {2, -36}, {34, -30}, {-48, -18}, {16, -20}, {-90, 56},
                                   {-70, 64},  {58, 62},   {-20, -44}};
constexpr float kHiltDX = 44, kHiltDY = -78;

int64_t now() { return gameClock().millisecs(); }
int rand(int lo, int hi) { return gameRandom().rand(lo, hi); }

// Pictures from the scene's folder are centre-handled unless `mid` is false.
ImagePtr picture(const std::string& name, bool mid = true) {
  ImagePtr image = Image::load(basePath + TTitleScene::kFolder + name);
  if (image && mid) image->midHandle();
  return image;
}

const char* const kPictures[] = {"back.jpg",  "liany.png",  "liany2.png", "ship.png",   "grass_down.png",
                                 "oczy.png",  "podklad.png", "skull.png", "skull2.png", "planks.png",
                                 "szczeka.png", "flow_1.png", "flow_2.png", "flow_3.png", "cloud1.png",
                                 "cloud2.png", "cloud3.png", "tresure.png", "wieko.png"};

void playSound(const char* id) {
  // Silent when no TGlobalSnd is in the run's slot.
  if (TGlobalSnd* sound = RunSlot<TGlobalSnd>::get()) sound->playMySound(id);
}

// (dx, dy) turned by `degrees`.
void turn(float& dx, float& dy, float degrees) {
  const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  // A standard rotation; example: (0, 92) turned by 90 degrees gives c 0, s 1, so x = -92 and y =
  // 0.
  const float x = dx * c - dy * s, y = dx * s + dy * c;
  dx = x;
  dy = y;
}

}  // namespace

TTitleScene::TTitleScene() = default;
TTitleScene::~TTitleScene() = default;

void TTitleScene::checkContent(ContentCheck& check) {
  for (const char* name : kPictures) check.needPicture(std::string(kFolder) + name, "main menu", name);
  check.needPicture(kBall, "main menu", "cannon ball");
  check.needPicture(languagePath(kLogo), "main menu", "logo");
  TCrab::checkFrames(check, kFolder, "main menu");
  checkLiscie(check, kLeaves, "main menu");
}

void TTitleScene::setup() {
  back = picture("back.jpg", false);
  lianyL = picture("liany.png", false);
  lianyR = picture("liany2.png", false);
  ship = picture("ship.png", false);
  // The ship stands on its waterline, 28 pixels above the picture's foot.
  if (ship) ship->setHandle(ship->width() / 2.0f, ship->height() - 28.0f);
  grassDown = picture("grass_down.png", false);
  oczy = picture("oczy.png");
  logoBack = picture("podklad.png");
  czaszka1 = picture("skull.png");
  czaszka2 = picture("skull2.png");
  // The skull hangs by its cord, the jaw by its hinge.
  for (const ImagePtr& skull : {czaszka1, czaszka2})
    if (skull) skull->setHandle(skull->width() / 2.0f, 4);
  szczeka = picture("szczeka.png");
  if (szczeka) szczeka->setHandle(szczeka->width() / 2.0f, 6);
  deski = picture("planks.png");
  for (int i = 0; i < 3; ++i) flowImg[i] = picture("flow_" + std::to_string(i + 1) + ".png", false);
  for (int i = 0; i < 3; ++i) chmury.images[i] = picture("cloud" + std::to_string(i + 1) + ".png");
  tresure = picture("tresure.png");
  // The lid turns about its hinge at the back, its right end.
  wieko = picture("wieko.png");
  // The handle sits 8 pixels in from the lid's bottom right corner.
  if (wieko) wieko->setHandle(static_cast<float>(wieko->width()) - 8, static_cast<float>(wieko->height()) - 8);
  logo = Image::load(basePath + languagePath(kLogo));
  if (logo) logo->midHandle();
  ball = Image::load(basePath + kBall);
  if (ball) ball->midHandle();
  crab.frames = TCrab::loadFrames(std::string(basePath) + kFolder);
  liscie = loadLiscie(basePath + kLeaves);
  gd.clear();
  // One 6 by 6 spot per gold position, relative to the chest's centre; the glints pick among them.
  for (const auto& spot : kGoldSpots)
    gd.push_back(newDim(static_cast<int>(kChestX + spot[0]), static_cast<int>(kChestY + spot[1]), 6, 6));
}

void TTitleScene::prepare() {
  const int64_t t = now();
  clearParticles(&myParticles);
  myCannonBalls.clear();
  crab = TCrab{.frames = crab.frames};
  crab.x = kScreenWidth;
  crab.waitForMoveIn();
  actImg = 0;
  newFlowA = 0;
  // The first swing comes a minute in; later ones every 25 to 45 seconds.
  skullTime = t + 60000;
  rotk = rand(0, 1) ? 1 : -1;
  rp = drp = rot = w = 0;
  chmury.prepare();
  oP = dOP = 0;
  trzas = dTrzas = 0;
  eCount = 0;
  lidShut = false;
  posA = dPosA = 0;
  // The lid starts open and first slams of its own accord 20 to 35 seconds in.
  zatrzasTime = t + rand(20, 35) * 1000;
  goldTime = t + 500;
  swordFlashTime = t + 3000;
  logoA = 0;
  dLogoA = 1;
  logoOA = dLogoOA = 0;
  logoS = 1;
  logoOver = 0;
  for (TLisc& leaf : liscie) leaf.p = 0;
  falling.clear();
  leafTime = t + rand(2000, 5000);
}

void TTitleScene::update(bool eyesWanted, bool clickable) {
  _updateEnviroment(clickable);
  _updateZatrzas(clickable);
  _updateOczy(eyesWanted);
  _updateLogo();
}

void TTitleScene::_updateEnviroment(bool clickable) {
  updateParticles(&myParticles);
  // The scene's own particles and the shared list are both advanced.
  updateParticles();
  for (TLisc& leaf : liscie) leaf.update();
  _updateFallingLeaves();
  for (const TMMCBallPtr& b : myCannonBalls) b->update(myParticles);
  std::erase_if(myCannonBalls, [](const TMMCBallPtr& b) { return b->finished(); });
  shipPhase += 0.015f * delta;
  _updateFlow();
  _updateGlints();
  _updateSkull();
  // The crab sees a press only when the scene is clickable.
  crab.update(clickable && mouse().leftPressed != 0);
  chmury.updateAll(1);
}

void TTitleScene::_updateFlow() {
  approach(newFlowA, 1, 0.004f);
  if (newFlowA < 1) return;
  // The new frame, now at full, becomes the old one: with actImg 0, frame 0 fades in over frame 2;
  // then actImg 1 draws frame 1 over frame 0.
  actImg = (actImg + 1) % 3;
  newFlowA = 0;
}

void TTitleScene::_updateFallingLeaves() {
  const int64_t t = now();
  if (t > leafTime && !liscie.empty()) {
    leafTime = t + rand(5000, 11000);
    const TLisc& from = liscie[rand(0, static_cast<int>(liscie.size()) - 1)];
    // A falling leaf starts where a random vine leaf hangs, with a fall speed between 0.6 and 1.0
    // per delta and full alpha.
    falling.push_back({from.img, from.x, from.y, static_cast<float>(gameRandom().rnd(0.6, 1.0))});
  }
  for (TFallingLeaf& leaf : falling) {
    leaf.phase += 0.04f * delta;
    // It sways sideways with the same phase that tilts it in _drawLiscie.
    leaf.x += std::sin(leaf.phase) * 0.8f * delta;
    leaf.y += leaf.vy * delta;
    if (leaf.y > kLeafRestY) approach(leaf.a, 0, 0.02f);
  }
  // A leaf is removed once its alpha is exactly 0, which only happens below kLeafRestY.
  std::erase_if(falling, [](const TFallingLeaf& leaf) { return leaf.a == 0; });
}

void TTitleScene::_updateGlints() {
  const int64_t t = now();
  // Glints only while the lid is up and the gold shows.
  if (t > goldTime) {
    goldTime = t + rand(250, 700);
    // trzas under 0.3 means the lid is still mostly up.
    if (trzas < 0.3f && !gd.empty()) {
      const TDim& spot = gd[rand(0, static_cast<int>(gd.size()) - 1)];
      // Each glint lands within 4 pixels left or right and 3 up or down of a spot.
      createMenuGlint(spot.x + rand(-4, 4), spot.y + rand(-3, 3));
    }
  }
  if (t > swordFlashTime) {
    swordFlashTime = t + rand(4000, 8000);
    createMenuFlash(kChestX + kHiltDX, kChestY + kHiltDY);
  }
}

void TTitleScene::_updateSkull() {
  // A new swing: amplitude 14 degrees easing back to 0, the direction flipped.
  if (now() > skullTime) {
    skullTime = now() + rand(25, 45) * 1000;
    drp = 0;
    rp = 14;
    rotk = -rotk;
  }
  // A swing dies away; the phase runs on so a new swing starts smoothly.
  approach(rp, drp, 0.025f);
  w += 0.07f * delta;
  // Example: with rp 14 and sin(w) 1 the skull leans 14 degrees to the rotk side; as rp eases to 0
  // the swing dies away.
  rot = std::sin(w) * rp * static_cast<float>(rotk);
}

float TTitleScene::getAdyForScull() const { return rot; }

void TTitleScene::_updateOczy(bool wanted) {
  dOP = wanted ? 1.0f : 0.0f;
  // The glow rises at 0.01 and falls at 0.03, lighting slowly and dimming fast.
  approach(oP, dOP, oP < dOP ? 0.01f : 0.03f);
}

void TTitleScene::zatrzas() {
  lidShut = false;
  trzas = 0;
  dTrzas = 1;
  eCount = 2;
  dPosA = 1;
}

void TTitleScene::_updateZatrzas(bool clickable) {
  const int64_t t = now();
  const bool clicked = clickable && mouse().leftPressed && pointerOverChest();
  // A slam starts only from the lid resting open; clicks during a slam or while shut are ignored.
  if (trzas == 0 && dTrzas == 0 && (t > zatrzasTime || clicked)) zatrzas();
  // The lid opens at 0.02 and shuts faster at 0.05.
  approach(trzas, dTrzas, dTrzas == 0 ? 0.02f : 0.05f);
  approach(posA, dPosA, 0.15f);
  // Nothing happens until trzas reaches its target, nor while the lid rests open.
  if (trzas != dTrzas || dTrzas == 0) return;
  if (dTrzas == 1 && !lidShut) {
    // Shut: the knock, the chest's hop, a rattle of the skull, and a bounce or the rest.
    playSound("bad");
    posA = 0;
    dPosA = 1;
    // The skull swings at least 3 degrees on each knock.
    rp = std::max(rp, 3.0f);
    if (eCount > 0) {
      // Trace: eCount 2 sends the lid back up to 0.76, eCount 1 to 0.88; each time it drops back
      // to 1 it knocks again, so a slam gives three knocks before it rests shut.
      dTrzas = 1 - 0.12f * static_cast<float>(eCount);
      --eCount;
    } else {
      lidShut = true;
      // It stays shut 1.5 seconds, then the last branch opens it and schedules the next slam.
      zatrzasTime = t + 1500;
    }
  } else if (dTrzas < 1) {
    dTrzas = 1;  // falls back from a bounce
  } else if (t > zatrzasTime) {
    lidShut = false;
    dTrzas = 0;
    zatrzasTime = t + rand(20, 35) * 1000;
  }
}

void TTitleScene::_updateLogo() {
  if (logo) {
    const float hw = static_cast<float>(logo->width()) / 2, hh = static_cast<float>(logo->height()) / 2;
    // The logo's box is centred on (290, 92); without a logo, logoOver keeps its last value.
    logoOver = mouse().inRect(static_cast<int>(kLogoX - hw), static_cast<int>(kLogoY - hh), logo->width(),
                              logo->height());
  }
  dLogoOA = logoOver ? 1.0f : 0.0f;
  // The glow rises at 0.05 and fades at 0.02, and the logo swells to 1.05 under the pointer.
  approach(logoOA, dLogoOA, logoOver ? 0.05f : 0.02f);
  approach(logoS, logoOver ? 1.05f : 1.0f, 0.01f);
  // With dLogoA at 1 from prepare, the logo fades in after each prepare.
  approach(logoA, dLogoA, 0.02f);
}

bool TTitleScene::pointerOverShip() const { return mouse().inRect(kCannonX, kCannonY, kCannonW, kCannonH) != 0; }

bool TTitleScene::pointerOverChest() const {
  if (!tresure) return false;
  // The chest answers within its picture's box centred on the chest's position; with no picture it
  // never answers.
  return mouse().inRect(static_cast<int>(kChestX) - tresure->width() / 2, static_cast<int>(kChestY) - tresure->height() / 2,
                        tresure->width(), tresure->height()) != 0;
}

void TTitleScene::cannonFire() {
  const int64_t t = now();
  // Example: fired at t, balls start at t+300, 600, 900 and 1200 ms; each call adds a further
  // salvo to those in flight.
  for (int i = 0; i < kSalvo; ++i) {
    auto b = std::make_shared<TMMCBall>();
    b->boomFrom(kPorts[i][0], kPorts[i][1]);
    b->startTime = t + kSalvoSpacingMs * (i + 1);
    myCannonBalls.push_back(b);
  }
}

void TTitleScene::pause() { pauseClock_.pause(); }

void TTitleScene::resume() {
  // Every stored due time moves on by the paused span, so nothing is overdue the moment the pause
  // ends.
  const int64_t ms = pauseClock_.resume();
  chmury.shiftTimes(ms);
  crab.shiftTimes(ms);
  for (const TMMCBallPtr& b : myCannonBalls) b->shiftTimes(ms);
  skullTime += ms;
  goldTime += ms;
  swordFlashTime += ms;
  zatrzasTime += ms;
  leafTime += ms;
}

float TTitleScene::_shipRise() const { return std::sin(shipPhase) * 2.5f; }

void TTitleScene::draw() {
  _drawBack();
  _drawFlow();
  _drawShip();
  _drawChmury();
  _drawCrab();
  _drawTresureMenu();
  _drawLiscie();
  _drawLogo();
  _drawParticles();
}

void TTitleScene::_drawBack() {
  Graphics& g = graphics();
  g.resetState();
  if (back) g.drawImage(*back, 0, 0);
}

void TTitleScene::_drawFlow() {
  Graphics& g = graphics();
  // The old frame is the one before actImg, wrapping from 0 to 2.
  const ImagePtr& oldFlow = flowImg[(actImg + 2) % 3];
  const ImagePtr& newFlow = flowImg[actImg];
  g.resetState();
  if (oldFlow) {
    g.setAlpha(1 - newFlowA);
    g.drawImage(*oldFlow, 0, kSeaTop);
  }
  if (newFlow) {
    g.setAlpha(newFlowA);
    g.drawImage(*newFlow, 0, kSeaTop);
  }
  g.resetState();
}

void TTitleScene::_drawShip() {
  Graphics& g = graphics();
  g.resetState();
  if (ship) {
    // The ship rolls up to 1.2 degrees, at 0.7 of the rise's rate.
    g.setRotation(std::sin(shipPhase * 0.7f) * 1.2f);
    g.drawImage(*ship, kShipX, kShipY + _shipRise());
    g.setRotation(0);
  }
  for (const TMMCBallPtr& b : myCannonBalls) b->draw(ball);
}

void TTitleScene::_drawChmury() { chmury.drawAll(); }

void TTitleScene::_drawCrab() { crab.draw(); }

void TTitleScene::_drawTresureMenu() {
  Graphics& g = graphics();
  g.resetState();
  if (deski) g.drawImage(*deski, kPostX, kPostY);
  _drawSkull();
  // The chest hops a little as the lid hits it.
  const float hop = -std::sin(posA * 3.14159265f) * 4;
  if (tresure) g.drawImage(*tresure, kChestX, kChestY + hop);
  if (wieko) {
    // Standing open, the lid shows its shaded underside.
    const int light = static_cast<int>(255 * (0.62f + 0.38f * trzas));
    g.setColor(light, light, light);
    // The lid stands 72 degrees back when open and lies flat when shut, turning about its hinge
    // handle.
    g.setRotation(kLidOpen * (1 - trzas));
    g.drawImage(*wieko, kChestX + kHingeDX, kChestY + kHingeDY + hop);
    g.resetState();
  }
}

void TTitleScene::_drawSkull() {
  Graphics& g = graphics();
  const float angle = getAdyForScull();
  g.resetState();
  // The jaw under the skull, dropping a little as the eyes light up.
  if (szczeka) {
    // The jaw's hinge offset turns with the skull's angle, so the jaw stays under the skull as it
    // swings.
    float dx = 0, dy = kJawDY + 5 * oP;
    turn(dx, dy, angle);
    g.setRotation(angle);
    g.drawImage(*szczeka, kNailX + dx, kNailY + dy);
  }
  g.setRotation(angle);
  if (czaszka1) g.drawImage(*czaszka1, kNailX, kNailY);
  if (czaszka2 && oP > 0) {
    g.setAlpha(oP);
    g.drawImage(*czaszka2, kNailX, kNailY);
  }
  g.setRotation(0);
  if (!oczy || oP <= 0) {
    g.resetState();
    return;
  }
  // A pulse of up to 10% either way on the glow, clamped to 0 to 1.
  const float pulse = std::sin(static_cast<float>(now()) * 0.006f) * 0.1f;
  const float a = std::clamp(oP + pulse * oP, 0.0f, 1.0f);
  g.setBlend(BlendMode::Light);
  for (const float side : {-1.0f, 1.0f}) {
    float dx = side * kEyeDX, dy = kEyeDY;
    turn(dx, dy, angle);
    // Each eye is drawn twice: at 0.7 scale at full glow, then at 0.5 scale at 30%, both with
    // light blending.
    g.setScale(0.7f, 0.7f);
    g.setAlpha(a);
    g.drawImage(*oczy, kNailX + dx, kNailY + dy);
    g.setScale(0.5f, 0.5f);
    g.setAlpha(a * 0.3f);
    g.drawImage(*oczy, kNailX + dx, kNailY + dy);
  }
  g.resetState();
}

void TTitleScene::_drawLiscie() {
  Graphics& g = graphics();
  g.resetState();
  if (grassDown) g.drawImage(*grassDown, 0, static_cast<float>(kScreenHeight - grassDown->height()));
  if (lianyL) g.drawImage(*lianyL, 0, 0);
  if (lianyR) g.drawImage(*lianyR, static_cast<float>(kScreenWidth - lianyR->width()), 0);
  for (const TLisc& leaf : liscie) leaf.draw();
  for (const TFallingLeaf& leaf : falling) {
    if (!leaf.img) continue;
    g.setAlpha(leaf.a);
    // A falling leaf tilts up to 35 degrees with its sway.
    g.setRotation(std::sin(leaf.phase) * 35);
    g.drawImage(*leaf.img, leaf.x, leaf.y);
  }
  g.resetState();
}

void TTitleScene::_drawLogo() {
  Graphics& g = graphics();
  g.resetState();
  if (logoBack && logoOA > 0) {
    g.setBlend(BlendMode::Light);
    g.setAlpha(logoOA * logoA * 0.8f);
    // The glow behind the logo grows to 1.2 times as the pointer's glow reaches full, at 0.8 of
    // its alpha.
    const float s = 1 + 0.2f * logoOA;
    g.setScale(s, s);
    g.drawImage(*logoBack, kLogoX, kLogoY);
    g.resetState();
  }
  if (logo) {
    g.setAlpha(logoA);
    g.setScale(logoS, logoS);
    g.drawImage(*logo, kLogoX, kLogoY);
  }
  g.resetState();
}

void TTitleScene::_drawParticles() {
  drawParticles(&myParticles);
  drawParticles();
}
