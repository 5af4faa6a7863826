#pragma once
// The undo history of the table: a stack of records, the last action on top,
// and the single pending record of a ball spent on the cannon. An undo is
// taken only when the level has one left, there is something to take back,
// and nothing is moving that the action set going: no card flight, no drive
// trail, no coin on its way to the chest (an undone play pays nothing).
#include <vector>

#include "table/Zdarzenie.h"

class TUndoList {
 public:
  std::vector<TZdarzeniePtr> undoList;
  TZdarzeniePtr pendingSword;  // "UZYTO-SWORD": kept apart from the stack

  // A new record of that kind with the level's figures as they are now, on
  // top of the stack (a spent ball's record becomes the pending one).
  TZdarzenie& record(const std::string& typ, const TLevel& level, float xStart, float yStart, float xEnd,
                     float yEnd);
  // Whether the undo button can take the last record back now.
  bool canUndo(const TLevel& level) const;
  // The undo button: takes the last record back and uses up one undo; false
  // (and nothing changes) when it cannot.
  bool undo(TLevel& level, TDriveScoring& scoring);
  // The developer's undo: the same without using up an undo.
  bool undoFree(TLevel& level, TDriveScoring& scoring);
  // Executes the pending ball record, if any (a cancelled shot).
  void runPendingSwordRecord(TLevel& level, TDriveScoring& scoring);
  void clear();
  bool empty() const { return undoList.empty(); }

 private:
  bool _nothingMoves() const;
  void _takeBack(TLevel& level, TDriveScoring& scoring);
};
