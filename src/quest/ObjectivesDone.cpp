/*
 * Adapts the objectives panel to goals just reached. The indexes in cele mark which lines are
 * crossed out while the player watches. When the wait begins, a cheer may play, those lines are
 * marked won, and the panel checks whether every goal is now met.
 */
#include "quest/ObjectivesDone.h"

#include <algorithm>
#include <cstdlib>

#include "audio/GlobalSnd.h"
#include "core/RunSlot.h"
#include "quest/QuestTable.h"

void TObjectivesDone::mainloop(TEkran* screen, const std::vector<std::string>& indexes) {
  prepareOver(screen, indexes);
  run();
}

void TObjectivesDone::prepareOver(TEkran* screen, const std::vector<std::string>& indexes) {
  cele = indexes;
  prepare(screen);
}

float TObjectivesDone::_crossed(size_t i) const {
  if (i >= objectivesList.size() || !objectivesList[i].win) return 0;
  // The lines just reached are crossed out as the player watches; older ones already are.
  return std::count(cele.begin(), cele.end(), std::to_string(i)) ? crossA : 1;
}

bool TObjectivesDone::cheers() {
  const TQuestTable* table = questTable();
  return table && (table->playing() || table->cardsLeft() < 3);
}

void TObjectivesDone::_onWait() {
  TGlobalSnd* sound = RunSlot<TGlobalSnd>::get();
  if (sound && cheers()) sound->playMySound("goal-achieved");
  for (const std::string& index : cele) {
    // atoi reads a non-number as 0 and max raises a negative value to 0; an index past the list is
    // ignored.
    const size_t i = static_cast<size_t>(std::max(0, std::atoi(index.c_str())));
    if (i < objectivesList.size()) objectivesList[i].win = 1;
  }
  // Over an empty list all_of is true, so no objectives counts as all done.
  allObjectivesDone = std::all_of(objectivesList.begin(), objectivesList.end(),
                                  [](const TObjectiveText& line) { return line.win; })
                          ? 1
                          : 0;
}
