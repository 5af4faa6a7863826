#pragma once
// The whole game booted off-screen (stepped clock, fixed seed) with a small
// level of our own laid on the table: cards by face id and place, a deck and
// a pile, played through the table's own frames.
#include <functional>
#include <string>
#include <vector>

#include "cards/Level.h"
#include "platform/Pixels.h"
#include "support/GameSession.h"
#include "support/LevelFiles.h"
#include "table/MainGame.h"

using TableCard = LevelCard;

class TableTest : public GameSession {
 protected:
  void SetUp() override;

  // A level file of those cards (drawing order), deck (first turned first)
  // and pile (last on top), loaded as laid out (no shuffle).
  TLevelPtr layLevel(const std::vector<TableCard>& cards, const std::vector<int>& deck,
                     const std::vector<int>& spot);
  // Lays the level on the table and runs frames until the table is in play.
  TMainGame& play(const std::vector<TableCard>& cards, const std::vector<int>& deck, const std::vector<int>& spot);
  // Runs table frames (the clock steps one frame each).
  void frames(int n);
  // Runs frames until `done` holds (at most `limit`); whether it did.
  bool runUntil(const std::function<bool()>& done, int limit = 1200);
  // Draws one more table frame and reads it back before it is shown; saved
  // in QUILLMERE_SCREENSHOT_DIR as `savedAs`.png when both are given.
  Pixels shot(const char* savedAs = nullptr);
  // Frames until no card flies, no coin flies and no trail runs.
  bool settle();
  // The table card showing that face id, or nothing.
  TCardPtr card(int faceId) const;

  TMainGame* table = nullptr;
  TempFolder levels_;
  int files_ = 0;
};

// n free cards side by side along a row, far enough apart never to overlap.
std::vector<TableCard> cardRow(const std::vector<int>& faces, float y = 200);
