/*
 * Checks the card catalogue as start-up leaves it: the rank helpers, the id ranges that sort faces
 * into kinds, the shipped faces and shared pictures, the lookups, and how a card set or back
 * choice reaches the faces. Each Catalogue test holds its own scoped settings, catalogue and
 * options. SetUp seeds the game random source, has the options pick the card set, then loads the
 * catalogue, so every test begins from that loaded state. A card set chosen later reaches the
 * faces only after reloadCardSetFaces or another loadCardCatalogue.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "cards/CardCatalogue.h"
#include "core/RunSlot.h"
#include "platform/Random.h"
#include "resources/Settings.h"
#include "screens/Options.h"
#include "support/GameSession.h"

namespace {

// The shipped catalogue, loaded as start-up loads it, without a display.
class Catalogue : public ::testing::Test {
 protected:
  // The set is chosen before the load because the load takes the standard faces' picture from the
  // chosen set's url, as the fallback test shows after its own reload.
  void SetUp() override {
    // A fixed seed keeps the getRandomCardDatas draws the same on every run.
    gameRandom().seed(7);
    options_->setupCardSet();
    loadCardCatalogue();
  }

  ScopedRunObject<TSettings> settings_;
  ScopedRunObject<TCardCatalogue> catalogue_;
  ScopedRunObject<TOptions> options_;

  // A bare face with only its id set is enough for the kind predicates, which the id-range test
  // checks without any loaded picture.
  static TCardData faceWithId(int id) {
    TCardData card;
    card.id = id;
    return card;
  }
};

// seqNForName ignores case ("a" and "A" both give 14) and gives 0 for an empty or unknown name.
// ranksAdjacent puts the ace (14) next to both 13 and 2 in either order, but never joins 13 with
// 2, and treats equal ranks and 0 with 1 as not adjacent.
TEST(CardRanks, AceLiesBetweenKingAndTwo) {
  const std::map<std::string, int> ranks = {{"A", 14}, {"a", 14}, {"K", 13}, {"Q", 12}, {"J", 11},
                                            {"2", 2},  {"10", 10}, {"", 0},   {"X", 0}};
  for (const auto& [name, seqN] : ranks) EXPECT_EQ(seqNForName(name), seqN) << name;

  EXPECT_TRUE(ranksAdjacent(14, 13));
  EXPECT_TRUE(ranksAdjacent(14, 2));
  EXPECT_TRUE(ranksAdjacent(2, 14));
  EXPECT_TRUE(ranksAdjacent(7, 8));
  EXPECT_FALSE(ranksAdjacent(13, 2));
  EXPECT_FALSE(ranksAdjacent(7, 7));
  EXPECT_FALSE(ranksAdjacent(0, 1));
}

TEST_F(Catalogue, IdRangesDecideTheKindOfCard) {
  struct Case {
    int id;
    bool special, sword, magic;
  };
  // Read as bounds: 105 is special while its neighbours 104 and 150 are not, swords run from 202
  // to 214, and magic starts at 301 and reaches at least 352.
  const Case cases[] = {{1, false, false, false},   {104, false, false, false}, {105, true, false, false},
                        {150, false, false, false}, {201, false, false, false}, {202, false, true, false},
                        {214, false, true, false},  {215, false, false, false}, {300, false, false, false},
                        {301, false, false, true},  {352, false, false, true}};
  for (const Case& c : cases) {
    const TCardData card = faceWithId(c.id);
    EXPECT_EQ(card.isSpecCard(), c.special) << c.id;
    EXPECT_EQ(card.isSword(), c.sword) << c.id;
    EXPECT_EQ(card.isMagic(), c.magic) << c.id;
  }
}

TEST_F(Catalogue, ShippedCatalogueHoldsEveryFaceInDealingOrder) {
  const TCardCatalogue& cat = cardCatalogue();
  ASSERT_EQ(cat.normalCardDatas.size(), 52u);
  EXPECT_EQ(cat.specialCardDatas.size(), 1u + 1u + 13u + 52u);
  EXPECT_EQ(cat.magicCardDatas.size(), 52u);
  ASSERT_TRUE(cat.diceCardData);
  EXPECT_EQ(cat.diceCardData->id, 1000);

  for (int i = 0; i < 52; ++i) {
    const TCardData& face = *cat.normalCardDatas[static_cast<size_t>(i)];
    EXPECT_EQ(face.id, i + 1);
    // Ids run suit by suit, thirteen per suit, ace first. For example, i = 0 gives 14, i = 1 gives
    // 2, i = 12 gives 13 and i = 13 starts the next suit at 14 again.
    EXPECT_EQ(face.seqN, i % 13 == 0 ? 14 : i % 13 + 1) << face.id;
    // A magic face replaces exactly this face: same rank and suit.
    TCardDataPtr magic = getCardDataById(300 + face.id);
    ASSERT_TRUE(magic);
    EXPECT_EQ(magic->nazwa, face.nazwa);
    EXPECT_EQ(magic->kolor, face.kolor);
  }
  for (int seqN = 2; seqN <= 14; ++seqN) {
    // A sword's id is 200 plus its rank, so 202 is the two and 214 the ace.
    TCardDataPtr sword = getCardDataById(200 + seqN);
    ASSERT_TRUE(sword) << seqN;
    EXPECT_EQ(sword->seqN, seqN);
  }
  for (int id : {104, 105})
    EXPECT_TRUE(getCardDataById(id)) << id;

  EXPECT_EQ(getCardDataById(1000), cat.diceCardData);
  EXPECT_FALSE(getCardDataById(999));
  // The name lookup ignores case as well: "q" with colour 1 is id 12, the twelfth face of the
  // first suit, whose seqN is 12.
  TCardDataPtr queen = getCardDataByNameAndColour("q", 1);
  ASSERT_TRUE(queen);
  EXPECT_EQ(queen->id, 12);
  EXPECT_EQ(listStandardCardDatas().size(), 52u);
  // Random draws come only from ids 1 to 52, and a draw of 20 returns exactly 20 faces.
  for (const TCardDataPtr& drawn : getRandomCardDatas(20)) EXPECT_LE(drawn->id, 52);
  EXPECT_EQ(getRandomCardDatas(20).size(), 20u);
}

TEST_F(Catalogue, SharedPicturesHaveTheirSizesAndFrames) {
  const TCardCatalogue& cat = cardCatalogue();
  struct Expected {
    const char* name;
    const ImagePtr& image;
    int w, h, frames;
  };
  const Expected pictures[] = {{"storm", cat.stormImage, 94, 148, 1},        {"over", cat.cardHighlightImage, 110, 150, 1},
                               {"snow", cat.snowImage, 100, 144, 9},         {"mask", cat.cardMaskImage, 94, 134, 1},
                               {"water", cat.shallowWaterImage, 94, 134, 9}, {"rocks", cat.rocksImage, 110, 145, 10}};
  for (const Expected& p : pictures) {
    ASSERT_TRUE(p.image) << p.name;
    EXPECT_EQ(p.image->width(), p.w) << p.name;
    EXPECT_EQ(p.image->height(), p.h) << p.name;
    EXPECT_EQ(p.image->frames(), p.frames) << p.name;
  }
  // The handles sit at half the picture size: 94 x 148 gives 47, 74 for the storm, and the rocks'
  // width of 110 gives 55.
  EXPECT_FLOAT_EQ(cat.stormImage->handleX(), 47);
  EXPECT_FLOAT_EQ(cat.stormImage->handleY(), 74);
  EXPECT_FLOAT_EQ(cat.rocksImage->handleX(), 55);
  // The mask is the card outline, every pixel fully on or off.
  const Image& mask = *cat.cardMaskImage;
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) {
      const int a = mask.alphaAt(0, x, y);
      ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
    }
  EXPECT_EQ(mask.alphaAt(0, 0, 0), 0) << "rounded corner";
  // (47, 67) is the middle of the 94 x 134 mask, and (1, 67) is one pixel in from the left edge at
  // half height.
  EXPECT_EQ(mask.alphaAt(0, 47, 67), 255);
  EXPECT_EQ(mask.alphaAt(0, 1, 67), 255);
}

TEST_F(Catalogue, ChangingTheCardSetChangesOnlyTheStandardFaces) {
  TCardCatalogue& cat = cardCatalogue();
  ASSERT_GE(cat.cardSets.size(), 2u);
  std::map<int, ImagePtr> before;
  // Keeps each face's picture pointer by id so the reload below can be compared face by face.
  for (const auto* list : {&cat.normalCardDatas, &cat.specialCardDatas})
    for (const TCardDataPtr& card : *list) before[card->id] = card->img;

  // Assigning the set alone leaves the faces untouched; only reloadCardSetFaces swaps their
  // pictures.
  cat.cardSet = cat.cardSets[1];
  reloadCardSetFaces();

  for (const auto* list : {&cat.normalCardDatas, &cat.specialCardDatas})
    for (const TCardDataPtr& card : *list) {
      ASSERT_TRUE(card->img) << card->id;
      // Only ids up to 52 take the new set's picture. Every other face keeps the very same image
      // pointer.
      if (card->id <= 52) {
        EXPECT_NE(card->img, before[card->id]) << card->id;
        EXPECT_EQ(card->img->sourcePath(), cat.cardSets[1]->url);
      } else {
        EXPECT_EQ(card->img, before[card->id]) << card->id;
      }
    }
}

TEST_F(Catalogue, UnknownCardSetFallsBackToTheFirstSet) {
  // 77 is no set id. setupCardSet falls back to the first set but leaves the stored choice as it
  // was.
  settings().cardSetId = 77;
  options_->setupCardSet();
  ASSERT_TRUE(cardCatalogue().cardSet);
  EXPECT_EQ(cardCatalogue().cardSet, cardCatalogue().cardSets.front());
  EXPECT_EQ(settings().cardSetId, 77) << "the stored choice is kept";

  loadCardCatalogue();
  ASSERT_TRUE(getCardDataById(1)->img);
  EXPECT_EQ(getCardDataById(1)->img->sourcePath(), cardCatalogue().cardSets.front()->url);
  // getCardSetById returns null for an unknown id, and id 2 is the second entry of cardSets.
  EXPECT_EQ(getCardSetById(77), nullptr);
  EXPECT_EQ(getCardSetById(2), cardCatalogue().cardSets[1]);
}

TEST_F(Catalogue, CardBackStaysWithinTheThreeBacks) {
  // setCardBack keeps 0, 1 and 2, turns 3 and -1 into 0, and writes the result to both the
  // catalogue and numerRewersu in the settings.
  for (auto [asked, kept] : {std::pair{2, 2}, {0, 0}, {3, 0}, {-1, 0}, {1, 1}}) {
    setCardBack(asked);
    EXPECT_EQ(cardCatalogue().cardBackIndex, kept) << asked;
    EXPECT_EQ(settings().numerRewersu, kept) << asked;
  }
  for (const ImagePtr& back : cardCatalogue().cardBackImages) EXPECT_TRUE(back);
}

TEST_F(Catalogue, BrokenCatalogueFileLoadsWhatItHolds) {
  TempFolder folder;
  // The file claims 1e30 images but lists one, and claims 4000000000 cards but holds two. c1 names
  // image 9, beyond that list, and c2 has id 1000.
  std::ofstream(folder / "cards.dat") << "cards {\n"
                                         "\timgs = 1e30\n"
                                         "\timg1 = \"gfx/cards/special.png\", \"94 134 3\"\n"
                                         "\ti = 4000000000\n"
                                         "\tc1 {\n\t\tid = 7\n\t\timg = 9\n\t\tnazwa = \"7\"\n\t}\n"
                                         "\tc2 {\n\t\tid = 1000\n\t\timg = 1\n\t\tframe = 2\n\t}\n"
                                         "}\n";
  loadCardCatalogue(folder / "cards.dat");
  const TCardCatalogue& cat = cardCatalogue();
  // Only the two entries actually present load. c1 keeps its face with no picture and with the
  // rank read from nazwa "7", and c2 becomes the dice card drawn from image 1.
  ASSERT_EQ(cat.normalCardDatas.size(), 1u);
  EXPECT_EQ(cat.normalCardDatas[0]->img, nullptr) << "an image index beyond the list gives no picture";
  EXPECT_EQ(cat.normalCardDatas[0]->seqN, 7);
  ASSERT_TRUE(cat.diceCardData);
  EXPECT_TRUE(cat.diceCardData->img);
  EXPECT_TRUE(cat.specialCardDatas.empty());
}

}  // namespace
