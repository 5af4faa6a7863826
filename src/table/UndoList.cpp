/*
 * Records table actions with the level's figures and takes them back on request. record snapshots
 * the level and stacks the record, except that a sword record becomes the single pending one; undo
 * pops the newest record, executes it and spends one of the level's undos.
 */
#include "table/UndoList.h"

#include "core/Strings.h"
#include "effects/Emitters.h"
#include "table/Flights.h"
#include "table/ResourceList.h"

TZdarzenie& TUndoList::record(const std::string& typ, const TLevel& level, float xStart, float yStart, float xEnd,
                              float yEnd) {
  auto made = std::make_unique<TZdarzenie>();
  made->typ = typ;
  made->xStart = xStart;
  made->yStart = yStart;
  made->xEnd = xEnd;
  made->yEnd = yEnd;
  made->copyGameData(level);
  TZdarzenie& record = *made;
  // The kind is compared upper-cased; a new sword record replaces any earlier pending one.
  if (upperAscii(typ) == "UZYTO-SWORD") pendingSword = std::move(made);
  else undoList.push_back(std::move(made));
  // The record sits on the heap under its unique_ptr, so the reference stays valid as the vector
  // grows.
  return record;
}

bool TUndoList::_nothingMoves() const {
  return flights().empty() && emitterList().empty() && resourceList().empty();
}

bool TUndoList::canUndo(const TLevel& level) const { return level.undos > 0 && !undoList.empty() && _nothingMoves(); }

bool TUndoList::undo(TLevel& level, TDriveScoring& scoring) {
  if (!canUndo(level)) return false;
  --level.undos;
  _takeBack(level, scoring);
  return true;
}

bool TUndoList::undoFree(TLevel& level, TDriveScoring& scoring) {
  if (undoList.empty() || !_nothingMoves()) return false;
  _takeBack(level, scoring);
  return true;
}

void TUndoList::_takeBack(TLevel& level, TDriveScoring& scoring) {
  TZdarzeniePtr last = std::move(undoList.back());
  // Popped before running, so it leaves the stack even though executing it sends things flying.
  undoList.pop_back();
  last->wykonaj(level, scoring);
}

void TUndoList::runPendingSwordRecord(TLevel& level, TDriveScoring& scoring) {
  if (!pendingSword) return;
  // Moved out first, so the pending record runs once.
  TZdarzeniePtr pending = std::move(pendingSword);
  pending->wykonaj(level, scoring);
}

void TUndoList::clear() {
  undoList.clear();
  pendingSword.reset();
}
