// Start-up hands the stored card set and back to the card catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cards/CardCatalogue.h"
#include "resources/Settings.h"
#include "support/GameSession.h"

namespace {

// Each test writes its own settings file before boot, so start-up reads the chosen card set and
// back from it.
class CardStartUp : public GameSession {
 protected:
  // The file goes under dataHome in Quillmere/Data, and the folders are created first. Full screen
  // is turned off, and only cardSet and numerRewersu vary.
  void storeSettings(int cardSet, int back) {
    std::filesystem::create_directories(dataHome() + "/Quillmere/Data");
    std::ofstream(dataHome() + "/Quillmere/Data/settings.dat")
        << "settings {\n\tfullScreen = 0\n\tcardSet = " << cardSet << "\n\tnumerRewersu = " << back << "\n}\n";
  }
};

// Set 2 and back 2 both exist, so boot applies them, and face 1's picture comes from set 2's url.
TEST_F(CardStartUp, StoredCardSetAndBackTakeEffect) {
  storeSettings(2, 2);
  ASSERT_TRUE(boot());
  const TCardCatalogue& cat = cardCatalogue();
  EXPECT_EQ(cat.cardBackIndex, 2);
  ASSERT_EQ(cardCatalogue().cardSet, getCardSetById(2));
  ASSERT_TRUE(getCardDataById(1)->img);
  EXPECT_EQ(getCardDataById(1)->img->sourcePath(), getCardSetById(2)->url);
  EXPECT_EQ(cat.normalCardDatas.size(), 52u);
}

// Set 9 and back 7 are unknown. Boot uses the first set and back 0, and also writes 0 back into
// numerRewersu.
TEST_F(CardStartUp, UnknownSetAndBackFallBackToTheFirstOnes) {
  storeSettings(9, 7);
  ASSERT_TRUE(boot());
  EXPECT_EQ(cardCatalogue().cardBackIndex, 0);
  EXPECT_EQ(settings().numerRewersu, 0);
  ASSERT_TRUE(getCardDataById(52)->img) << "the standard faces are never blank";
  EXPECT_EQ(getCardDataById(52)->img->sourcePath(), cardCatalogue().cardSets.front()->url);
}

}  // namespace
