#pragma once
// The developer's effects demo: pages that show a burst of every particle
// effect, the trails, the coin fireworks, confetti, the drive counter with
// its sparks, every caption and the three reward displays, over a table
// backdrop, each repeating. No menu leads here; the screen list shows it on
// its own, and the screenshots in docs/ are taken from it.
//
// A click, Space or the right arrow turns to the next page; Escape leaves.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/Caption.h"
#include "effects/DemoTable.h"
#include "effects/Konfetti.h"
#include "frame/Ekran.h"
#include "platform/ImageFont.h"

class ContentCheck;

class TEffectsDemo : public TEkran {
 public:
  enum Page { kParticlesPage1, kParticlesPage2, kPicturesPage, kTrailsPage, kCaptionsPage, kPerfectPage, kOneCardPage, kTwoCardsPage, kPages };

  TEffectsDemo();
  ~TEffectsDemo() override;

  // Names every file the demo reads, for the content check.
  static void checkContent(ContentCheck& check);

  // Starts at the first page with every effect list empty.
  void prepare();
  std::string mainLoop();
  // Shows a page from its start.
  void showPage(int page);
  int page() const { return page_; }
  int update() override;
  int draw() override;

 private:
  // One burst of a page: what it is called, where it bursts, and how.
  struct Cell {
    std::string label;
    float x = 0, y = 0;
    std::function<void(float x, float y)> burst;
    // How often it bursts, in ms (0: at the page's pace), and when next.
    int every = 0;
    int64_t next = 0;
  };
  // Captions of the captions page shown together, made again once all have gone.
  struct CaptionSpot {
    std::function<std::vector<TCaptionPtr>()> make;
    std::vector<TCaptionPtr> shown;
  };

  void _load();
  void _clearEffects();
  void _buildCells();
  void _updateBursts();
  void _updateCaptions();
  void _updateRewards();
  void _updateAmbient();
  void _drawLabels();
  void _drawTitle();
  // Lays the page's bursts out in a grid of `columns`.
  void _grid(std::vector<Cell> cells, int columns);
  void _confettiBurst(float x, float y);

  TDemoTable table_;
  int page_ = 0;
  int64_t nextReward_ = 0, nextRain_ = 0, nextSparkle_ = 0;
  std::vector<Cell> cells_;
  std::vector<CaptionSpot> captions_;
  TKonfettiList konfetti_;
  std::vector<ImagePtr> confettiImages_;
  ImageFontPtr labelFont_, titleFont_;
  std::vector<std::string> texts_;
  bool loaded_ = false;
};

// The effects demo of the run.
TEffectsDemo& effectsDemo();
