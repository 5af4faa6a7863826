#pragma once
// The shipped quest catalogue without a display: the card catalogue, the
// chart's stops, the stages, the shop's items (without their pictures) and a
// profile manager, with a data folder of the test's own.
#include <gtest/gtest.h>

#include "cards/CardCatalogue.h"
#include "core/Globals.h"
#include "core/RunSlot.h"
#include "platform/Random.h"
#include "quest/LevelManager.h"
#include "quest/MapStages.h"
#include "quest/ProfileManager.h"
#include "quest/ShopItems.h"
#include "resources/Settings.h"
#include "screens/Options.h"
#include "support/GameSession.h"

class QuestFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previousLanguage_ = language;
    previousDataRoot_ = dataRoot;
    language = "en";
    dataRoot = dataHome_.path();
    gameRandom().seed(7);
    options_->setupCardSet();
    loadCardCatalogue();
    stops_->_setupMapStages();
    levels_->setup(*stops_);
    stops_->_setupMapStages2(*levels_);
    shop_->setup(TShopItems::kData, false);
  }
  void TearDown() override {
    language = previousLanguage_;
    dataRoot = previousDataRoot_;
  }

  // A profile at that quest position, made current.
  TProfile& select(int stage, int level) {
    auto profile = std::make_shared<TProfile>();
    profile->name = "TESTER";
    profile->stageID = stage;
    profile->levelID = level;
    profile->stage = levels_->getStageById(stage);
    manager_->profiles.push_back(profile);
    manager_->profile = profile;
    return *profile;
  }

  TempFolder dataHome_;
  ScopedRunObject<TSettings> settings_;
  ScopedRunObject<TCardCatalogue> catalogue_;
  ScopedRunObject<TOptions> options_;
  ScopedRunObject<TMapStages> stops_;
  ScopedRunObject<TLevelManager> levels_;
  ScopedRunObject<TProfileManager, TLevelPlayers> manager_;
  ScopedRunObject<TShopItems> shop_;

 private:
  std::string previousLanguage_, previousDataRoot_;
};
