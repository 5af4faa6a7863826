/*
 * Runs a developer screen that walks through eight pages of effects, each repeating its effect
 * without end. mainLoop calls prepare, then runs frames until Escape, then empties every effect
 * list. Each page change goes through showPage, which empties every effect list and rebuilds the
 * page's cells. update picks one driver by page: cells that burst on a timer, caption groups
 * remade once they have gone, or reward displays repeated 0.6 s apart. After that it advances
 * every shared effect list, while a TTableStandIn built over the demo's own table_ is alive. draw
 * paints those lists over a dimmed backdrop, then the title bars and the fade.
 */
#include "effects/EffectsDemo.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/RunSlot.h"
#include "effects/CaptionEffects.h"
#include "effects/Captions.h"
#include "effects/CyfryFont.h"
#include "effects/Emitters.h"
#include "effects/FireWorks.h"
#include "effects/ParticleEffects.h"
#include "effects/Particles.h"
#include "effects/RotParts.h"
#include "effects/Trails.h"
#include "frame/Frame.h"
#include "gui/Mouse.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "resources/Background.h"
#include "resources/ContentCheck.h"
#include "resources/FontCache.h"
#include "resources/TxtFile.h"

TEffectsDemo& effectsDemo() { return runObject<TEffectsDemo>("effects demo"); }

namespace {

const char* const kTexts = "txt/#LANG#/effectsDemo.txt";
constexpr int kHintLine = TEffectsDemo::kPages + 1;
// A dark table backdrop, so that light (additive) effects show as on the table.
constexpr int kBackdrop = 8;
// The band the grid pages are laid out in. The title bar covers 0 to 40 and the hint bar starts at
// kBottom + 6.
constexpr float kTop = 56, kBottom = 736;
// Multiplies degrees into radians for std::cos and std::sin.
constexpr float kDegrees = 3.14159265358979f / 180.0f;

int64_t now() { return gameClock().millisecs(); }
int rand(int lo, int hi) { return gameRandom().rand(lo, hi); }
float rf(int lo, int hi) { return static_cast<float>(rand(lo, hi)); }
float rnd(double lo, double hi) { return static_cast<float>(gameRandom().rnd(lo, hi)); }

// A ring of sparkle bursts around (x, y), one after another.
void sparkleRing(TSparkle kind, float x, float y) {
  // Sixteen points 22.5 degrees apart close the circle at radius 28. Each burst gets i * 25, so
  // the ring runs round over 375 ms.
  for (int i = 0; i < 16; ++i) {
    const float angle = static_cast<float>(i) * 22.5f * kDegrees;
    createSparkleBurst(kind, x + 28 * std::cos(angle), y + 28 * std::sin(angle), rf(4, 16), i * 25);
  }
}

// The table's ring of falling pieces around a card (water or rock).
void pieceRing(float x, float y, bool rock) {
  for (int i = 0; i < 30; ++i) {
    // Thirty pieces 12 degrees apart cover the circle at random radii up to 30. startR runs from
    // -90 to 258, and pieces whose startR is 180 or more get 360 for the argument after it, the
    // rest 0.
    const float angle = static_cast<float>(i * 12);
    const float radius = rf(0, 30);
    const float startR = angle - 90;
    createFallingPiece(x + radius * std::cos(angle * kDegrees), y - 40 + radius * std::sin(angle * kDegrees),
                       60 * std::cos(angle * kDegrees), i * 3, startR, startR >= 180 ? 360.0f : 0.0f, nullptr,
                       rock ? rand(24, 25) : 20);
  }
}

// A cannon ball's smoke path: puffs of one kind along a short arc.
template <class Puff>
void puffTrail(Puff puff, float x, float y) {
  // t runs from 0 to 0.975, so x goes from x - 80 to x + 76. y follows sin(t * 180°): y + 20 at
  // both ends and y - 40 at the middle.
  for (int i = 0; i < 40; ++i) {
    const float t = static_cast<float>(i) / 40.0f;
    puff(x - 80 + 160 * t, y + 20 - 60 * std::sin(t * 180 * kDegrees));
  }
}

// The cannon's muzzle smoke, as the table makes it every 50 ms.
void muzzleSmoke(float x, float y) {
  // Each particle starts at (x - 60, y + 60) and ends 0 to 60 px right of x and 80 to 160 px above
  // y. A random half bend through a control point pushed left and down; the rest pass through the
  // midpoint, which draws a straight line. The i * 50 stagger spreads the ten over 450 ms.
  for (int i = 0; i < 10; ++i) {
    const float ex = x + rf(60, 120) - 60, ey = y + rf(-160, -80);
    const bool bent = rand(0, 1) == 1;
    const int v = rand(150, 200);
    createParticle(rand(30, 31), x - 60, y + 60, ex, ey, bent ? x - 60 - rf(50, 100) : (x - 60 + ex) / 2,
                   bent ? y + 60 + rf(25, 50) : (y + 60 + ey) / 2, {v, v, v}, 0.8f, 0, 0, 2, 0, 0,
                   BlendMode::Alpha, i * 50, 3000);
  }
}

void embers(float x, float y) {
  for (int i = 0; i < 20; ++i) {
    // Embers start 40 below y and rise 40 to 90 px above it. With the control point at the
    // midpoint their paths are straight.
    const float sx = x + rf(-40, 40), ex = x + rf(-40, 40), ey = y - rf(40, 90);
    createParticle(rand(32, 33), sx, y + 40, ex, ey, (sx + ex) / 2, (y + 40 + ey) / 2, {255, rand(120, 200), 40}, 1, 0,
                   0.4f, 0.8f, 0, 0, BlendMode::Light, i * 40, 1200);
  }
}

}  // namespace

TEffectsDemo::TEffectsDemo() { id = "Effects demo"; }

TEffectsDemo::~TEffectsDemo() = default;

void TEffectsDemo::checkContent(ContentCheck& check) {
  // Passes kHintLine, the number of lines _load reads, along with every confetti picture.
  check.needText(kTexts, "effects demo", "texts", kHintLine);
  for (const char* path : confettiImagePaths()) check.needPicture(path, "effects demo", "confetti");
}

// Runs only once per object, because prepare checks loaded_. texts_ is rebuilt so that texts_[i]
// holds file line i + 1.
void TEffectsDemo::_load() {
  confettiImages_ = loadConfettiImages();
  labelFont_ = getFont("", 15);
  titleFont_ = getFont("", 26);
  const auto file = loadTxtFile(kTexts);
  texts_.clear();
  for (int line = 1; line <= kHintLine; ++line) texts_.push_back(txtLine(file, line));
  loaded_ = true;
}

// Sets dFade to 0, so mainLoop accepts input from the first frame. It then opens page 0.
void TEffectsDemo::prepare() {
  if (!loaded_) _load();
  wynik = "";
  _exit = 0;
  alpha = dAlpha = 1;
  fade = 1;
  dFade = 0;
  showPage(kParticlesPage1);
}

std::string TEffectsDemo::mainLoop() {
  prepare();
  // Input is ignored while dFade is not 0. The next-page step wraps with % kPages, so after the
  // last reward page comes kParticlesPage1 again.
  const std::string result = runUntilLeft([this] {
    Input& in = input();
    if (dFade != 0) return;
    if (in.keyHit(keys::kEscape)) leave("MAIN-MENU");
    else if (mouse().leftPressed || in.keyHit(keys::kSpace) || in.keyHit(keys::kRight))
      showPage((page_ + 1) % kPages);
  });
  // The lists emptied here are shared with the rest of the run, so leaving without this would
  // carry the demo's particles, emitters and captions onward.
  _clearEffects();
  return result;
}

// cells_ is left alone here; _buildCells replaces it.
void TEffectsDemo::_clearEffects() {
  clearParticles();
  clearParticles(&panelParticleList());
  emitterList().clear();
  captionList().clear();
  TFireWork::clearMe();
  rotParts().list.clear();
  konfetti_.clear();
  captions_.clear();
}

void TEffectsDemo::showPage(int page) {
  _clearEffects();
  page_ = page;
  // Setting nextReward_ to now() (not 0) lets the first frame on a reward page show its reward at
  // once, since the caption list has just been emptied.
  nextReward_ = nextRain_ = nextSparkle_ = now();
  table_.multiplier = 1;
  _buildCells();
}

// rows is the ceiling of cells / columns: 12 cells in 4 columns give 3 rows, each (kBottom - kTop)
// / 3 ≈ 226.7 px tall. x is the column's centre and y is the row's top. Bursts happen 95 px lower
// and labels 8 px lower.
void TEffectsDemo::_grid(std::vector<Cell> cells, int columns) {
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const float w = static_cast<float>(kScreenWidth) / static_cast<float>(columns);
  const float h = (kBottom - kTop) / static_cast<float>(rows);
  for (size_t i = 0; i < cells.size(); ++i) {
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    cells[i].x = w * (static_cast<float>(column) + 0.5f);
    cells[i].y = kTop + h * static_cast<float>(row);
  }
  cells_ = std::move(cells);
}

void TEffectsDemo::_buildCells() {
  cells_.clear();
  using namespace captionSlot;
  // The grid pages fill cells_. The trails page sets its cells at fixed points. The captions page
  // fills captions_ and leaves cells_ empty. The reward pages need neither.
  switch (page_) {
    case kParticlesPage1:
      // Twelve cells in four columns give three rows.
      _grid({{"createSparkleBurst: cyan", 0, 0, [](float x, float y) { sparkleRing(TSparkle::Cyan, x, y); }},
             {"createSparkleBurst: small white", 0, 0,
              [](float x, float y) { sparkleRing(TSparkle::SmallWhite, x, y); }},
             {"createSparkleBurst: orange", 0, 0, [](float x, float y) { sparkleRing(TSparkle::Orange, x, y); }},
             {"createSparkleBurst: red and white", 0, 0,
              [](float x, float y) {
                // Two rings at the same point, so red and white sparkles mix.
                sparkleRing(TSparkle::Red, x, y);
                sparkleRing(TSparkle::White, x, y);
              }},
             {"createFireSpark", 0, 0,
              [](float x, float y) {
                // Sparks start about 40 px above the point and fall to 35 to 65 px below it.
                for (int i = 0; i < 14; ++i)
                  createFireSpark(x + rf(-20, 20), y - 40 + rf(-3, 3), x + rf(-25, 25), y + rf(35, 65), i * 30);
              }},
             {"createStageRevealSpark", 0, 0,
              [](float x, float y) {
                for (int i = 0; i < 16; ++i) {
                  // A random direction and a distance of 40 to 70 px for each spark.
                  const float angle = rf(0, 360) * kDegrees, d = rf(40, 70);
                  createStageRevealSpark(x, y, x + d * std::cos(angle), y + d * std::sin(angle), i * 20);
                }
              }},
             {"createConfettiSpark", 0, 0,
              [](float x, float y) {
                for (int i = 0; i < 16; ++i)
                  createConfettiSpark(x, y + 30, x + rf(-60, 60), y - rf(20, 70), i * 20);
              }},
             {"createSwordSparkle", 0, 0,
              [](float x, float y) {
                for (int i = 0; i < 20; ++i) createSwordSparkle(x, y, i * 15);
              }},
             {"createGoldSparkle", 0, 0,
              [](float x, float y) {
                for (int i = 0; i < 25; ++i) createGoldSparkle(x + rf(-40, 40), y - 40 + rf(-5, 5), i * 20);
              }},
             {"createMenuGlint", 0, 0,
              [](float x, float y) {
                for (int i = 0; i < 10; ++i) createMenuGlint(x + rf(-50, 50), y + rf(-30, 30), i * 60);
              }},
             {"createMenuFlash", 0, 0,
              [](float x, float y) {
                createMenuFlash(x, y);
                // The second flash is the same call with 500 passed as well.
                createMenuFlash(x, y, 500);
              }},
             {"createComboSparks", 0, 0,
              [](float x, float y) {
                for (int i = 0; i < 6; ++i) createComboSparks(x + rf(-30, 30), y + rf(-20, 20), i * 60);
              }}},
            4);
      break;
    case kParticlesPage2:
      _grid({{"createBuildingDust", 0, 0,
              [](float x, float y) {
                for (int i = 0; i < 15; ++i) createBuildingDust(x + rf(-40, 40), y + rf(-20, 20));
              }},
             {"createFallingPiece: water", 0, 0, [](float x, float y) { pieceRing(x, y, false); }},
             {"createFallingPiece: rock", 0, 0, [](float x, float y) { pieceRing(x, y, true); }},
             {"createSnowChunk and ...Right", 0, 0,
              [](float x, float y) {
                for (int i = 0; i < 11; ++i) {
                  createSnowChunk(x + rf(-20, 0), y - 40 + rf(-30, 30), i * 20);
                  createSnowChunkRight(x + rf(0, 20), y - 40 + rf(-30, 30), i * 20);
                }
              }},
             {"createBoomFlash", 0, 0,
              [](float x, float y) {
                createBoomFlash({255, 200, 80}, x, y, 1);
                createBoomFlash({255, 120, 40}, x + 20, y + 10, 0.6f, 300);
              }},
             {"createCannonSmoke", 0, 0,
              [](float x, float y) {
                for (int i = 0; i < 6; ++i) createCannonSmoke(x - 30 + static_cast<float>(i) * 12, y + rf(-5, 5));
              }},
             {"createSmokePuff", 0, 0,
              [](float x, float y) { puffTrail([](float px, float py) { createSmokePuff(px, py); }, x, y); }},
             {"createGlowPuff", 0, 0,
              [](float x, float y) { puffTrail([](float px, float py) { createGlowPuff(px, py); }, x, y); }},
             {"createSmallSmokePuff", 0, 0,
              [](float x, float y) { puffTrail([](float px, float py) { createSmallSmokePuff(px, py); }, x, y); }},
             {"createFireFlicker", 0, 0,
              [](float x, float y) {
                // The trailing 30 is `every`, so this cell bursts every 30 ms instead of at the
                // page's 1600 ms pace.
                for (int i = 0; i < 3; ++i) createFireFlicker(x + rf(-15, 15), y + rf(-15, 15));
              },
              30},
             {"muzzle smoke (pictures 30, 31)", 0, 0, muzzleSmoke},
             {"embers (pictures 32, 33)", 0, 0, embers}},
            4);
      break;
    case kPicturesPage:
      // Rain and the outro's sparkles run all the time (_updateAmbient).
      _grid({{"rain (pictures 40 to 42)", 0, 0, nullptr}, {"outro sparkles (pictures 43 to 47)", 0, 0, nullptr}}, 2);
      break;
    case kTrailsPage:
      // Fixed points instead of a grid. Each cell bursts at its own y (no 95 px offset) every 3000
      // ms, and its label sits at that y.
      cells_ = {
          {"createDriveTrail", 900, 700,
           [this](float, float) {
             // Each trail starts from the demo table's multiplier at 1 again, so every repeat
             // shows the same reward.
             table_.multiplier = 1;
             createDriveTrail(900, 690, kMultiplierDisplayX, 44, 700, 500, 0.015f);
           }},
          {"createCannonTrail", 200, 700, [](float, float) { createCannonTrail(60, 690, 460, 520, 150, 420, 0.02f); }},
          {"createFireWorkBurst", 250, 440, [](float x, float y) { createFireWorkBurst(x, y - 200); }},
          {"TKonfetti", 800, 300, [this](float x, float y) { _confettiBurst(x, y + 60); }},
          {"TRotPart and CyfryFont", 700, 56, nullptr},
      };
      break;
    case kCaptionsPage:
      // Each spot starts with `shown` empty. std::all_of is true on an empty range, so the first
      // _updateCaptions makes every group.
      captions_ = {
          {[] { return std::vector<TCaptionPtr>{createImgCaption(kCombo, 256, 120, 1500)}; }, {}},
          {[] { return std::vector<TCaptionPtr>{createImgCaption(kHammerFound, 768, 120, 1500)}; }, {}},
          {[] { return std::vector<TCaptionPtr>{createImgCaption(kIceCleared, 256, 260, 1500)}; }, {}},
          {[] { return std::vector<TCaptionPtr>{createImgCaption(kMagicCard, 768, 260, 1500)}; }, {}},
          {[] { return std::vector<TCaptionPtr>{createImgCaption(kPerfect, 512, 395, 1500)}; }, {}},
          {[] {
             return std::vector<TCaptionPtr>{createPulseCaption(k5x, 256, 550, 3000),
                                             createRiseCaption(kMultiplier, 256, 660, 500, 3000)};
           },
           {}},
          {[] {
             return std::vector<TCaptionPtr>{createPulseCaption(k7x, 768, 550, 3000),
                                             createRiseCaption(kMultiplier, 768, 660, 500, 3000)};
           },
           {}},
      };
      break;
    default:
      break;
  }
}

// Forty pieces start within 10 px of x and are released 10 ms apart through `time`. Every piece's
// ay lies between -6 and -2.
void TEffectsDemo::_confettiBurst(float x, float y) {
  for (int i = 0; i < 40; ++i) {
    auto piece = std::make_shared<TKonfetti>();
    piece->x = x + rf(-10, 10);
    piece->y = y;
    piece->ax = rnd(-3, 3);
    piece->ay = rnd(-6, -2);
    piece->n = rand(0, 2);
    piece->r = rand(150, 255);
    piece->g = rand(60, 255);
    piece->b = rand(60, 255);
    piece->aSpeed = rnd(0.006, 0.012);
    piece->s = rnd(0.6, 1.0);
    piece->sSpeed = 0.002f;
    piece->time = now() + i * 10;
    konfetti_.add(piece);
  }
}

void TEffectsDemo::_updateBursts() {
  const int64_t time = now();
  // Trails are long, so their page repeats every 3 s. Other pages repeat every 1.6 s.
  const int pace = page_ == kTrailsPage ? 3000 : 1600;
  for (Cell& cell : cells_) {
    if (!cell.burst || time < cell.next) continue;
    // next is counted from the current time, not from the old next, so a long frame delays a burst
    // instead of firing a backlog. Cells start with next 0, so every cell bursts on the page's
    // first frame.
    cell.next = time + (cell.every ? cell.every : pace);
    cell.burst(cell.x, cell.y + (page_ == kTrailsPage ? 0 : 95));
  }
}

void TEffectsDemo::_updateAmbient() {
  const int64_t time = now();
  // The size check keeps the ambient effects to the pictures page as _buildCells lays it out.
  if (page_ == kPicturesPage && cells_.size() == 2) {
    const float w = static_cast<float>(kScreenWidth) / 2;
    // After a long frame (the pause screen) the rain goes on, it does not catch up.
    nextRain_ = std::max(nextRain_, time - 50);
    nextSparkle_ = std::max(nextSparkle_, time - 50);
    // Every 10 ms, five drops fall in the left half, from x in [20, w - 60] at kTop + 40 down to
    // kBottom, slanting 50 px right.
    for (; nextRain_ < time; nextRain_ += 10)
      for (int i = 0; i < 5; ++i) {
        const float x = rf(20, static_cast<int>(w) - 60);
        const int v = rand(150, 180);
        const float s = rnd(1.0, 1.2);
        createParticle(rand(40, 42), x, kTop + 40, x + 50, kBottom, x + 25, (kTop + 40 + kBottom) / 2, {v, v, v}, 0.5f,
                       0.5f, s, s, -15, -15, BlendMode::Alpha, rand(0, 10), rand(200, 500));
      }
    for (; nextSparkle_ < time; nextSparkle_ += 20)
      for (int i = 0; i < 3; ++i) {
        // The sparkles stay in the right half, between w + 40 and 2w - 40, and rise 20 to 60 px.
        const float x = w + rf(40, static_cast<int>(w) - 40), y = rf(200, 600);
        createParticle(rand(43, 47), x, y, x + rf(-20, 20), y - rf(20, 60), x, y - 20, {255, 255, 255}, 1, 0, 0.3f,
                       0.8f, 0, 0, BlendMode::Light, 0, 1000);
      }
  }
  // Rot parts are topped up to twice table_.drive, with at most one added per frame.
  if (page_ == kTrailsPage && rotParts().list.size() < static_cast<size_t>(2 * table_.drive)) TRotPart::addNew();
}

// A group counts as gone when every one of its captions is null or has left its list (list is
// null). The whole group is then made again together.
void TEffectsDemo::_updateCaptions() {
  for (CaptionSpot& spot : captions_) {
    const bool gone =
        std::all_of(spot.shown.begin(), spot.shown.end(), [](const TCaptionPtr& c) { return !c || !c->list; });
    if (gone) spot.shown = spot.make();
  }
}

void TEffectsDemo::_updateRewards() {
  // Again 0.6 s after the last caption has gone.
  if (!captionList().empty()) {
    nextReward_ = 0;
    return;
  }
  const int64_t time = now();
  // On the first empty frame the reward is set for 600 ms later. Each reward clears nextReward_
  // again, which starts the next cycle.
  if (nextReward_ == 0) nextReward_ = time + 600;
  if (time < nextReward_) return;
  nextReward_ = 0;
  // kTwoCardsPage, and any later page, falls to the two-card reward.
  if (page_ == kPerfectPage) showPerfectReward();
  else if (page_ == kOneCardPage) showOneCardReward();
  else showTwoCardReward();
}

int TEffectsDemo::update() {
  frameUpdate();
  _updateFade();
  _updateAlpha();
  // The drive trail rewards a drive on the demo's own table, never on a real one.
  TTableStandIn standIn(table_);
  if (page_ == kCaptionsPage) _updateCaptions();
  else if (page_ >= kPerfectPage) _updateRewards();
  else _updateBursts();
  _updateAmbient();
  updateEmitters();
  updateParticles();
  updateParticles(&panelParticleList());
  TFireWork::updateAll();
  TRotPart::updateAll();
  konfetti_.forEach([](TKonfetti& piece) { piece.update(); });
  updateCaptions();
  return 0;
}

void TEffectsDemo::_drawLabels() {
  if (!labelFont_) return;
  Graphics& g = graphics();
  for (const Cell& cell : cells_) {
    // Centres the label on the cell. A black copy at 0.7 alpha, offset 1 px down and right, is
    // drawn under the gold text as a shadow.
    const float x = cell.x - static_cast<float>(labelFont_->textWidth(cell.label) / 2);
    const float y = page_ == kTrailsPage ? cell.y : cell.y + 8;
    g.setColor(0, 0, 0);
    g.setAlpha(0.7f);
    g.drawText(*labelFont_, cell.label, x + 1, y + 1);
    g.setColor(255, 228, 160);
    g.setAlpha(1);
    g.drawText(*labelFont_, cell.label, x, y);
  }
}

void TEffectsDemo::_drawTitle() {
  Graphics& g = graphics();
  // The state is reset before and after, so colour and alpha left by earlier drawing do not leak
  // into the bars or the text after them.
  g.resetState();
  g.setColor(0, 0, 0);
  g.setAlpha(0.55f);
  g.drawRect(0, 0, kScreenWidth, 40);
  g.drawRect(0, kBottom + 6, kScreenWidth, kScreenHeight - kBottom - 6);
  // The bounds checks cover a text file with fewer lines than expected; a missing title or hint is
  // simply not drawn.
  if (titleFont_ && page_ < static_cast<int>(texts_.size())) {
    const std::string& title = texts_[static_cast<size_t>(page_)];
    g.setColor(255, 216, 107);
    g.setAlpha(1);
    g.drawText(*titleFont_, title, static_cast<float>(512 - titleFont_->textWidth(title) / 2), 5);
  }
  if (labelFont_ && texts_.size() >= static_cast<size_t>(kHintLine)) {
    const std::string& hint = texts_[kHintLine - 1];
    g.setColor(230, 230, 230);
    g.drawText(*labelFont_, hint, static_cast<float>(512 - labelFont_->textWidth(hint) / 2), kBottom + 10);
  }
  g.resetState();
}

// Drawing runs back to front: backdrop, a 30% black dim, labels, panel particles, particles,
// coins, confetti, the trails page's rot parts and digits, captions, title bars, and the fade
// last, so the fade covers everything.
int TEffectsDemo::draw() {
  Graphics& g = graphics();
  if (TBackground* backdrop = getBackground(kBackdrop)) {
    backdrop->check();
    backdrop->draw();
  }
  g.resetState();
  g.setColor(0, 0, 0);
  g.setAlpha(0.3f);
  g.drawRect(0, 0, kScreenWidth, kScreenHeight);
  g.resetState();
  _drawLabels();
  drawParticles(&panelParticleList());
  drawParticles();
  TFireWork::drawAll();
  konfetti_.forEach([this](const TKonfetti& piece) { piece.draw(confettiImages_); });
  g.resetState();
  if (page_ == kTrailsPage) {
    TRotPart::drawAll(1);
    // The drive number and the score, where the table shows them.
    CyfryFont::drawNumbersCentred(table_.drive, 538, static_cast<float>(70 - CyfryFont::numbersHeight()));
    CyfryFont::drawNumbersCentred(1234567890, 110, 56);
  }
  drawCaptions();
  _drawTitle();
  _drawFade();
  return 0;
}
