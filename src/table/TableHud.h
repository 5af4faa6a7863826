#pragma once
// What the table shows around the cards for the player to play: the figures
// plate with the drive and the multiplier, the cash panel with the score, the
// deck holder with the deck's fan of backs, the pile, the number of undos
// left and the notice that no undo is available, the end-of-hand notice of an
// empty deck. It reads the level and the table's figures; it changes none.
#include <array>
#include <string>
#include <vector>

#include "cards/Level.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class ContentCheck;

class TTableHud {
 public:
  // The multiplier display, where the drive trail ends and its streams go.
  static constexpr float kMultiplierX = 640, kMultiplierY = 34;
  // The inactive undo button's area: a click there explains why.
  static constexpr float kUndoAreaX = 285, kUndoAreaY = 700, kUndoAreaW = 67, kUndoAreaH = 64;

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
    float tableAlpha = 1;
  };
  void update(const Figures& figures);
  // The cash chest shakes as a coin lands.
  void zatrzas() { trzas = 0, dTrzas = 1, eCount = 2; }
  // The notice that no undo is available, shown for a while.
  void showUndoUnavailable() { comboUnav = 2; }

  void drawPanels() const;
  void drawInfo() const;
  void drawDeck(const TLevel& level) const;
  void drawPile(const TLevel& level) const;
  void drawUndo() const;

  std::vector<std::string> texts;  // the lines of the table's text file
  float comboA = 0, undoA = 0, endHandA = 0, endA = 0, dEndA = 1, comboUnav = 0;
  float trzas = 0, dTrzas = 0;
  int eCount = 0;
  float startPer = 1;

 private:
  const std::string& text(int line) const;
  float _chestShake() const;
  void _drawLabel(const std::string& text, float cx, float y, float alpha) const;

  Figures f_;
  ImagePtr plate_, cashPanel_, chest_, deckHolder_, pile_, endHand_;
  ImageFontPtr labelFont_, multiplierFont_, noticeFont_, undoFont_;
};
