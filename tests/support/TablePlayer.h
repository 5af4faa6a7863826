#pragma once
// A scripted card player for scenario tests: one move on a table in play.
#include "effects/Emitters.h"
#include "platform/Input.h"
#include "table/Flights.h"
#include "table/MainGame.h"
#include "table/ResourceList.h"

// No card, coin or trail on its way.
inline bool tableCalm() { return flights().empty() && resourceList().empty() && emitterList().empty(); }

// Plays a free card that fits the pile, else turns the deck once everything
// has landed; the frame from which the next move may come.
inline int playOneMove(TMainGame& table, int frame) {
  for (const TCardPtr& card : table.level->cards)
    if (card->side == 1 && card->odkryta && table.fitsPile(*card)) {
      Input::injectClick(card->x, card->y);
      return frame + 6;
    }
  if (!tableCalm()) return frame + 6;
  Input::injectClick(460, 690);
  return frame + 36;
}
