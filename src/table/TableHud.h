#pragma once
// What the table shows around the cards for the player to play: the top panel
// with the drive counter (its green light, orbiting sparks and number), the
// four multiplier bulbs and the twenty small lights; the bottom panel, the
// cash chest with the score, the deck holder with the deck's fan of backs and
// its notices and the help that points at it, the pile, the number of undos
// left and the notice that no undo is available; and the stage's objectives,
// opened by hovering the stage's title. It reads the level and the table's
// figures; it changes none.
#include <array>
#include <string>
#include <vector>

#include "cards/Level.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "quest/ObjectiveText.h"

class ContentCheck;

class TTableHud {
 public:
  // The multiplier display, where the drive trail ends and its streams go.
  static constexpr float kMultiplierX = 640, kMultiplierY = 34;
  // The inactive undo button's area: a click there explains why.
  static constexpr float kUndoAreaX = 285, kUndoAreaY = 700, kUndoAreaW = 67, kUndoAreaH = 64;
  static constexpr int kBulbs = 4, kLights = 20;
  // Hovering the stage's title opens the objectives panel below it.
  static constexpr float kTitleAreaW = 350, kTitleAreaH = 60;
  static constexpr float kObjectivesX = 100, kObjectivesY = 60, kObjectivesW = 270, kObjectiveLinesY = 90;
  // The multiplier above 1 at which each bulb is fully lit.
  static constexpr std::array<float, kBulbs> kBulbThresholds = {0.5f, 1.0f, 1.5f, 2.0f};

  // The targets of the four bulbs for the multiplier m: full past a bulb's
  // threshold, the first bulb short of it lit by how far m has come from the
  // previous threshold, the rest dark.
  static std::array<float, kBulbs> bulbTargets(float m);
  // The bulb whose number is written: the last more than half lit, else the first.
  static int numberedBulb(const std::array<float, kBulbs>& targets);
  // The targets of the twenty small lights: one per tenth of the multiplier above 1.
  static std::array<float, kLights> lightTargets(float m);
  // "1.5": the multiplier's whole part and first decimal.
  static std::string bulbText(float m);

  void setup();
  static void checkContent(ContentCheck& check);
  // Everything at rest, as the table starts a level.
  void reset();

  struct Figures {
    int driveN = 0, remDriveN = 0, comboShown = 0;
    float score = 0, driveMN = 1;
    int undosLeft = 0;
    bool undoAvailable = false;
    bool deckEmpty = false, nothingPlayable = false, mouseOverDeck = false;
    bool driveEndsWithTrail = false;  // a click on the deck now ends a long drive
    bool deckCounter = false;         // the player owns the deck counter
    bool showCard = false;            // the player owns the spyglass: the next deck card shows under the pointer
    // The player is helped (the hint item or a hint level) and has no card to play.
    bool deckHelp = false;
    bool questMode = false, mouseOverTitle = false;
    std::string stageTitle, levelText;  // the stage played and "level/levels"
    float tableAlpha = 1;
  };
  void update(const Figures& figures);
  // The cash chest shakes as a coin lands.
  void zatrzas() { trzas = 0, dTrzas = 1, eCount = 2; }
  // The notice that no undo is available, shown for a while.
  void showUndoUnavailable() { comboUnav = 2; }

  // The bottom panel, under the panel particles.
  void drawPanels() const;
  // The top panel and the cash panel.
  void drawTopPanel() const;
  // The stage's title and the level's number at the top left.
  void drawStageTitle() const;
  // The stage's objectives under the title while it is hovered (quest only).
  void drawObjectives() const;
  // The lines the objectives panel shows, their win flags as met so far.
  void setObjectives(std::vector<TObjectiveText> lines);
  bool allObjectivesDone() const;
  void drawInfo() const;
  void drawDeck(const TLevel& level) const;
  void drawPile(const TLevel& level) const;
  void drawUndo() const;
  // Line `line` (1-based) of the table's text file, or "".
  const std::string& text(int line) const;

  std::vector<std::string> texts;  // the lines of the table's text file
  float comboA = 0, undoA = 0, endHandA = 0, endA = 0, dEndA = 1, comboUnav = 0;
  float trzas = 0, dTrzas = 0;
  int eCount = 0;
  float startPer = 1;
  float greenB = 0, ea = 0, dea = 1, endCAlpha = 0;
  float overTA = 0;                                     // the objectives panel
  float deckHelpA = 0, dDeckHelpA = 1, deckOverA = 0;
  float deckAlpha = 0;  // the next deck card's face, shown while the spyglass is pointed at the deck  // the top deck card's pulse and hover
  std::vector<TObjectiveText> objectives;
  float objectivesHeight = 0;  // the panel's lines with their gaps
  std::array<float, kBulbs> bulbA{}, tba{};
  std::array<float, kLights> ba{};
  int numerBulb = 0;

 private:
  float _chestShake() const;
  void _updateBulbA();
  void _updateSparks();
  void _drawDrive() const;
  void _drawBulbs() const;
  void _drawDeckNotices(const TLevel& level) const;
  // The top deck card lit at `a`: its glow, its back, its back brightened.
  void _drawDeckGlow(const TLevel& level, float a) const;
  // A notice's ribbon with its text, brightened by `light`.
  void _drawRibbon(const ImagePtr& ribbon, const std::string& label, float x, float y, float alpha, float light,
                   TRGB colour) const;

  Figures f_;
  ImagePtr topPanel_, bottomPanel_, cashPanel_, chest_, deckHolder_, pile_, endHand_, endCombo_, counter_;
  ImagePtr greenLight_, smallLight_;
  std::array<ImagePtr, kBulbs> bulb_;
  std::array<ImagePtr, 3> undoCount_;
  ImageFontPtr stageNameFont_, multiFont_, noticeFont_, endFont_, counterFont_, nameFont_;
};
