/*
 * Gives the demo table its multiplier notices and combo position. It also puts a given table in
 * the table's run slot for a scope and restores the previous holder when the scope ends.
 */
#include "effects/DemoTable.h"

#include "effects/CaptionEffects.h"

void TDemoTable::create5MultiplierEffect() { showMultiplierCaptions(5); }
void TDemoTable::create7MultiplierEffect() { showMultiplierCaptions(7); }

TDim TDemoTable::getComboDim() const { return newDimXY(512, 110); }

TTableStandIn::TTableStandIn(TEffectTable& table) : previous_(RunSlot<TEffectTable>::get()) {
  RunSlot<TEffectTable>::set(&table);
}

TTableStandIn::~TTableStandIn() { RunSlot<TEffectTable>::set(previous_); }
