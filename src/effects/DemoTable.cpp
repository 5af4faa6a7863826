#include "effects/DemoTable.h"

#include "effects/CaptionEffects.h"

void TDemoTable::create5MultiplierEffect() { showMultiplierCaptions(5); }
void TDemoTable::create7MultiplierEffect() { showMultiplierCaptions(7); }

TDim TDemoTable::getComboDim() const { return newDimXY(512, 110); }

TTableStandIn::TTableStandIn(TEffectTable& table) {
  if (RunSlot<TEffectTable>::get()) return;
  RunSlot<TEffectTable>::set(&table);
  served_ = true;
}

TTableStandIn::~TTableStandIn() {
  if (served_) RunSlot<TEffectTable>::set(nullptr);
}
